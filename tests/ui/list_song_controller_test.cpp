// The free-play song list: search that folds diacritics and narrows, the
// notice row and the row numbers, the tabs and their bar, where the list
// jumps to, and what each row is told about its song.
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/ui/free_play_fixture.h"
#include "ui/free_play_tab_header.h"
#include "ui/free_play_tab_header_controller.h"
#include "ui/kit/tab_header.h"

namespace {

// Drives the free-play screen through a small catalogue built for each test, then compares the
// list controller's state with what its rows, slider and tab bar show. The usual order is to set
// preferences and song fields, open the screen, act through the search box, a tab or simulated
// input, and run frames before reading results. Preferences and the session live outside the
// controller, so a test that loops over cases has to clear or rebuild them itself between turns.
void Unlock(const std::string& id) { GameStatic::setSongStatus(id, 1); }

}  // namespace

class ListSongTest : public FreePlayTest {
protected:
    static engine::InputField* SearchField() { return List()->searchInputField.get(); }
    // Scrolls the tab bar until the object is in sight.
    void ShowInBar(engine::Object* o) {
        auto* bar = engine::World::FindObjectOfType<FreePlayTabHeaderController>();
        auto* scroll = bar->object()->GetComponent<engine::ScrollRect>();
        // Aims to leave 20 units of the bar in sight to the left of the object. The frame after it
        // lets the scroll settle before anything is clicked.
        scroll->ScrollTo({engine::RectTransform::Of(o)->rect().x - 20, 0});
        Step();
    }
    // Sets the field's text directly, without focus or key events, then runs one frame so that
    // callers can read the filtered list straight away.
    void Search(const std::string& text) {
        SearchField()->SetText(text);
        Step();
    }
};

TEST_F(ListSongTest, SearchFoldsDiacriticsBothWaysAndListsNamesBeforeSingers) {
    // "by-singer" stands before "plain" in the catalogue but after it in the expected results. The
    // order therefore comes from grouping name matches ahead of singer matches, not from the
    // catalogue.
    MakeGame(Songs({{"bong", "Bóng Đêm", "Lan"},
                    {"duong", "Đường Xa", "Minh"},
                    {"by-singer", "Night Bus", "Bông Hoa"},
                    {"plain", "Bong Bay", "Kim"},
                    {"other", "Sunrise", "Zed"}}));
    ListSongController* list = OpenFreePlay();
    struct Case {
        const char* query;
        std::vector<std::string> found;
    } cases[] = {
        {"Bóng", {"bong", "plain", "by-singer"}},
        {"bong", {"bong", "plain", "by-singer"}},
        {"BONG BAY", {"plain"}},
        {"ĐƯỜNG", {"duong"}},
        {"duong", {"duong"}},
        {"đường xa", {"duong"}},
        {"lan", {"bong"}},  // a singer
        {"xyz", {}},
    };
    for (const Case& c : cases) {
        // Called for its reset, not to limit the search to names: "by-singer" is found after the
        // first call and after the second, and "lan" still matches a singer after the seventh.
        list->onToggleSearchBySongName();  // each query searches everything
        Search(c.query);
        EXPECT_EQ(Ids(list->listSongs), c.found) << c.query;
        // The notice text is up exactly when nothing was found, which among these queries is "xyz"
        // alone.
        EXPECT_EQ(list->informText->activeSelf(), c.found.empty()) << c.query;
    }
}

TEST_F(ListSongTest, ALongerQueryNarrowsTheLastResultsAndAShorterOneSearchesAgain) {
    // The singers are single letters, so queries of two letters or more can match by name only.
    MakeGame(Songs({{"a1", "Abc Road", "X"}, {"a2", "Abd Lane", "Y"}, {"z", "Zulu", "Q"}}));
    ListSongController* list = OpenFreePlay();
    Search("ab");
    EXPECT_EQ(Ids(list->listSongs), (std::vector<std::string>{"a1", "a2"}));
    // A song that turns up between two keystrokes is not in the last results.
    auto late = std::make_shared<Song>("a3", "", "Abc Again", "W", false, false, true, true);
    // Goes straight into the session's catalogue without telling the list, so only a search that
    // starts from the whole catalogue can find it.
    Session()->listSong.push_back(late);
    // "abc" extends "ab", so only a1 and a2 are looked through. a3, "Abc Again", would match but
    // is not among them.
    Search("abc");
    EXPECT_EQ(Ids(list->listSongs), (std::vector<std::string>{"a1"}));
    // "ab" does not extend "abc", so the whole catalogue is searched again and a3 turns up. The
    // next "abc" then narrows a1, a2 and a3 down to a1 and a3.
    Search("ab");
    EXPECT_EQ(Ids(list->listSongs), (std::vector<std::string>{"a1", "a2", "a3"}));
    Search("abc");
    EXPECT_EQ(Ids(list->listSongs), (std::vector<std::string>{"a1", "a3"}));
    // The search-by toggles start the next search from everything.
    Session()->listSong.push_back(std::make_shared<Song>("a4", "", "Abc Four", "V", false, false, true, true));
    list->onToggleSearchBySinger();
    // The emptied query is what breaks the chain. "abc f" extends the earlier "abc", so with that
    // still remembered only a1 and a3 would be looked through and a4 would be missed.
    EXPECT_EQ(list->lastQuery, "");
    Search("abc f");
    EXPECT_EQ(Ids(list->listSongs), (std::vector<std::string>{"a4"}));
}

TEST_F(ListSongTest, AnEmptySearchShowsTheCurrentTab) {
    // The number after the singer is the song's week: s0 is in week 0, s1 and s2 are in week 1.
    MakeGame(Songs({{"s0", "One", "A", 0}, {"s1", "Two", "B", 1}, {"s2", "Three", "C", 1}}));
    ListSongController* list = OpenFreePlay();
    list->LoadListSongWeek(1);
    Search("one");
    // s0 is not in week 1, so a search covers the whole catalogue whichever tab is open.
    EXPECT_EQ(Ids(list->listSongs), (std::vector<std::string>{"s0"}));
    EXPECT_EQ(list->currentTab, ListSongController::WEEK_SONGS);  // a search keeps the tab
    // Clearing the text reloads the current tab, which works only because the search before it
    // left currentTab alone.
    Search("");
    EXPECT_EQ(Ids(list->listSongs), (std::vector<std::string>{"s1", "s2"}));
    EXPECT_FALSE(list->informText->activeSelf());
}

TEST_F(ListSongTest, TypingIntoTheSearchBoxFiltersAsTheKeysComeIn) {
    MakeGame(Songs({{"bong", "Bóng Đêm", "Lan"}, {"other", "Sunrise", "Zed"}}));
    ListSongController* list = OpenFreePlay();
    // Typed text goes to a field that is being edited, so the click has to give it the focus
    // first.
    ClickOn(SearchField()->object());
    ASSERT_TRUE(SearchField()->isEditing());
    engine::SimulatedInput::Text("bon");
    Step(2);
    EXPECT_EQ(Ids(list->listSongs), (std::vector<std::string>{"bong"}));
    // One backspace for each letter of "bon". The last one empties the query, which brings back
    // the full tab rather than a search result.
    for (int i = 0; i < 3; ++i) {
        engine::SimulatedInput::KeyPress(SDLK_BACKSPACE);
        Step(2);
    }
    EXPECT_EQ(SearchField()->text(), "");
    EXPECT_EQ(Ids(list->listSongs), (std::vector<std::string>{"bong", "other"}));
}

TEST_F(ListSongTest, OneNoticeRowAtMostNeverFirstAndTheRowNumbersSkipIt) {
    // The notice goes in front of the first locked song. With s0 and s1 unlocked that is index 2;
    // with all locked it would be index 0, which is not allowed, so it moves to 1. With story
    // unlocking off there is no notice and noticeIndex is kNoNotice.
    struct Case {
        int canUnlockInStory;
        bool firstTwoUnlocked;
        std::vector<std::string> ids;
        int noticeIndex;
    } cases[] = {
        {1, true, {"s0", "s1", "text_notice", "s2", "s3"}, 2},
        {0, true, {"s0", "s1", "s2", "s3"}, ListSongController::kNoNotice},
        // Every song locked: still not before the first.
        {1, false, {"s0", "text_notice", "s1", "s2", "s3"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noticeIndex);
        // Preferences last from one turn to the next. Without this the unlocks and stars of the
        // second case would still be there in the third, which needs every song locked.
        engine::Prefs::DeleteAll();
        GameStatic::setupStatusListSong(GameConstants::SONG_STATUS_SETUP_VERSION);
        GameConstants::CAN_UNLOCK_SONG_IN_STORY_MODE = c.canUnlockInStory;
        // The session is built on the first turn and kept, so the cases differ only in preferences
        // and in the story unlock setting.
        if (!Session()) MakeGame(Songs({{"s0", "A", "a"}, {"s1", "B", "b"}, {"s2", "C", "c"}, {"s3", "D", "d"}}));
        if (c.firstTwoUnlocked) {
            Unlock("s0");
            Unlock("s1");
            GameStatic::saveHighScoreStar("s0", 3);
            GameStatic::saveHighScoreStar("s1", 1);
        }
        ListSongController* list = OpenFreePlay();
        EXPECT_EQ(Ids(list->listSongs), c.ids);
        EXPECT_EQ(list->noticeIndex, c.noticeIndex);
        // Counts song rows only, apart from the cell index. With the notice at cell 2, s2 sits in
        // cell 3 and must show "3".
        int number = 0;
        // The list shows a few rows at a time: each is scrolled to the top first.
        auto* scroll = list->object()->GetComponent<engine::ScrollRect>();
        // With inertia on, the view could keep gliding after ScrollTo and the wanted row might not
        // be the one in sight.
        scroll->inertia = false;
        float top = 0;
        for (int i = 0; i < static_cast<int>(c.ids.size()); ++i) {
            const bool notice = c.ids[i] == ListSongController::kNoticeId;
            EXPECT_FLOAT_EQ(list->GetCellViewSize(i), notice ? 120 : 300) << i;
            scroll->ScrollTo({0, top});
            Step();
            // Adds up the real cell heights, as the notice is lower than a song row. In the first
            // case the cells start at 0, 300, 600, 720 and 1020.
            top += list->GetCellViewSize(i);
            if (notice) {
                // The notice cell is not a song row, so RowFor gives null for it even while it is
                // in sight.
                EXPECT_EQ(list->RowFor(i), nullptr);
                continue;
            }
            SongUI* row = list->RowFor(i);
            ASSERT_NE(row, nullptr) << i;
            EXPECT_EQ(row->indexTxt->text, std::to_string(++number)) << i;
            EXPECT_EQ(row->songID, c.ids[i]);
        }
    }
}

TEST_F(ListSongTest, AllSongsJumpsTwoRowsAboveTheFirstLockedSong) {
    // The first visible row is the number of unlocked songs less 3, but not below 0: six unlocked
    // give 3, while three, two and none all give 0.
    struct Case {
        int unlockedFromTheTop;  // the first locked song sits right below them
        int firstShown;
    } cases[] = {{6, 3}, {2, 0}, {0, 0}, {3, 0}};
    for (const Case& c : cases) {
        // The first case unlocks six songs. If they stayed unlocked, the next case, with two,
        // would find its first locked song too far down.
        engine::Prefs::DeleteAll();
        GameStatic::setupStatusListSong(GameConstants::SONG_STATUS_SETUP_VERSION);
        if (!Session()) {
            MakeGame(Songs({{"s0", "A", "a"}, {"s1", "B", "b"}, {"s2", "C", "c"}, {"s3", "D", "d"},
                            {"s4", "E", "e"}, {"s5", "F", "f"}, {"s6", "G", "g"}, {"s7", "H", "h"}}));
        }
        for (int i = 0; i < c.unlockedFromTheTop; ++i) Unlock("s" + std::to_string(i));
        ListSongController* list = OpenFreePlay();
        EXPECT_EQ(list->VisibleRows().first, c.firstShown) << c.unlockedFromTheTop;
        // Without the jump flag the list starts at the top.
        list->loadListSong(ListSongController::ALL_SONGS, false);
        Step();
        EXPECT_EQ(list->VisibleRows().first, 0) << c.unlockedFromTheTop;
    }
}

TEST_F(ListSongTest, NewlyAddedSongsSendAllSongsToTheTopWithAToastOnce) {
    MakeGame(Songs({{"s0", "A", "a"}, {"s1", "B", "b"}, {"s2", "C", "c"}, {"s3", "D", "d"}, {"s4", "E", "e"},
                    {"s5", "F", "f"}, {"s6", "G", "g"}}));
    // Leaves s6 as the only locked song, so the usual jump has somewhere to go and can be told
    // from a list standing at the top.
    for (int i = 0; i < 6; ++i) Unlock("s" + std::to_string(i));
    // Has to be set before the screen opens, because the list uses up the flag while it starts.
    engine::Prefs::SetInt(ListSongController::kRecentNewSongsKey, 1);
    ListSongController* list = OpenFreePlay();
    EXPECT_EQ(Pref(ListSongController::kRecentNewSongsKey), "absent");
    EXPECT_EQ(LastToast(), ListSongController::kNewSongsToast);
    // The flag went with the list's own start; the controller's tab then jumps as usual.
    EXPECT_EQ(list->VisibleRows().first, 3);

    // On another tab the flag is only cleared.
    engine::Prefs::SetInt(ListSongController::kRecentNewSongsKey, 1);
    // Puts a marker in place of the last toast. If it is still there after the week tab loads, no
    // new toast was shown.
    ToastManager::Instance()->showToast("-");
    list->LoadListSongWeek(1);
    EXPECT_EQ(Pref(ListSongController::kRecentNewSongsKey), "absent");
    EXPECT_EQ(LastToast(), "-");
}

TEST_F(ListSongTest, TabsListFavouritesNewSongsWeeksAndOnlineSongs) {
    // The second list names the new songs. The NEW tab keeps its order, c before a, and drops
    // "missing", which the catalogue does not have.
    MakeGame(Songs({{"t", "Tutorial", "Guide", 0}, {"a", "A", "Otto", 1}, {"b", "B", "Otto", 1},
                    {"c", "C", "Rex", 2}},
                   {"c", "missing", "a"}));
    // c is marked before a, yet the favourites come out as a, c: that tab follows the catalogue
    // order, not the order of marking.
    GameStatic::setFavoriteSong("c", 1);
    GameStatic::setFavoriteSong("a", 1);
    ListSongController* list = OpenFreePlay();
    // The order of the cases matters at the end: tab 42 empties the list but leaves currentTab as
    // it was, so it expects the ALL_SONGS set by the case before it.
    struct Case {
        int tab;
        int week;
        std::vector<std::string> ids;
        int currentTab;
    } cases[] = {
        {ListSongController::FAVOURITE_SONGS, 0, {"a", "c"}, ListSongController::FAVOURITE_SONGS},
        {ListSongController::NEWS_SONGS, 0, {"c", "a"}, ListSongController::NEWS_SONGS},
        {ListSongController::WEEK_SONGS, 1, {"a", "b"}, ListSongController::WEEK_SONGS},
        {ListSongController::WEEK_SONGS, 7, {}, ListSongController::WEEK_SONGS},
        {ListSongController::ONLINE_SONGS, 0, {}, ListSongController::ONLINE_SONGS},
        {ListSongController::ALL_SONGS, 0, {"t", "a", "b", "c"}, ListSongController::ALL_SONGS},
        {42, 0, {}, ListSongController::ALL_SONGS},  // no such tab: nothing, and the tab stays
    };
    for (const Case& c : cases) {
        if (c.tab == ListSongController::WEEK_SONGS)
            list->LoadListSongWeek(c.week);
        else
            list->loadListSong(c.tab, true);
        Step();
        EXPECT_EQ(Ids(list->listSongs), c.ids) << c.tab << " " << c.week;
        EXPECT_EQ(list->currentTab, c.currentTab) << c.tab;
        EXPECT_EQ(list->GetNumberOfCells(), static_cast<int>(c.ids.size()));
    }
    // Loaded once more because other tabs came after it in the loop. The online tab lists nothing
    // and answers with a toast instead.
    list->loadListSong(ListSongController::ONLINE_SONGS, true);
    EXPECT_EQ(LastToast(), ListSongController::kOnlineToast);
}

TEST_F(ListSongTest, TheBarHasNewAndFavouriteTabsOnlyWhenThereAreSuch) {
    // Each week gets one tab, labelled with a singer's name: the two Otto songs of week 1 share a
    // single "Otto". NEW and Favorite, when present, stand between ALL and the weeks.
    struct Case {
        std::vector<std::string> newIds;
        bool favourite;
        std::vector<std::string> labels;
    } cases[] = {
        {{}, false, {"ALL", "Guide", "Otto", "Rex"}},
        {{"c"}, false, {"ALL", "NEW", "Guide", "Otto", "Rex"}},
        {{}, true, {"ALL", "Favorite", "Guide", "Otto", "Rex"}},
        {{"c"}, true, {"ALL", "NEW", "Favorite", "Guide", "Otto", "Rex"}},
    };
    for (const Case& c : cases) {
        engine::Prefs::DeleteAll();
        GameStatic::setupStatusListSong(GameConstants::SONG_STATUS_SETUP_VERSION);
        // Set before the screen opens, since the bar's tabs are compared as they stand after
        // opening.
        if (c.favourite) GameStatic::setFavoriteSong("b", 1);
        // Each case needs its own list of new songs, so the session is rebuilt. The old one goes
        // at once, not at the end of a frame, so that the two never exist side by side.
        if (LevelController* old = Session()) engine::World::DestroyImmediate(old->object());
        MakeGame(Songs({{"t", "Tutorial", "Guide", 0}, {"a", "A", "Otto", 1}, {"b", "B", "Otto", 1},
                        {"c", "C", "Rex", 2}},
                       c.newIds));
        OpenFreePlay();
        auto* bar = engine::World::FindObjectOfType<FreePlayTabHeaderController>();
        ASSERT_NE(bar, nullptr);
        std::vector<std::string> labels;
        for (auto& tab : bar->tabs) labels.push_back(tab->text->text);
        EXPECT_EQ(labels, c.labels);
        // The search box keeps a row of its own in sight, not the far end of the scrolling tabs,
        // and only the first tab is lit.
        for (const engine::Object* child : bar->content->children()) EXPECT_NE(child->name(), "SearchBox");
        engine::Object* box = engine::World::FindObject("SearchBox");
        ASSERT_NE(box, nullptr);
        const engine::Rect r = engine::RectTransform::Of(box)->screenRect();
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.x + r.w, 540);
        EXPECT_GE(r.w, 400) << "its hint shows whole";
        for (size_t i = 0; i < bar->tabs.size(); ++i) EXPECT_EQ(bar->tabs[i]->active, i == 0) << labels[i];
    }
}

TEST_F(ListSongTest, ClickingATabLightsItAloneAndLoadsItsSongs) {
    MakeGame(Songs({{"t", "Tutorial", "Guide", 0}, {"a", "A", "Otto", 1}, {"b", "B", "Otto", 1},
                    {"c", "C", "Rex", 2}},
                   {"b"}));
    GameStatic::setFavoriteSong("c", 1);
    ListSongController* list = OpenFreePlay();
    auto* bar = engine::World::FindObjectOfType<FreePlayTabHeaderController>();
    struct Case {
        const char* label;
        std::vector<std::string> ids;
    } cases[] = {{"Otto", {"a", "b"}}, {"NEW", {"b"}}, {"Favorite", {"c"}}, {"Rex", {"c"}}, {"ALL", {"t", "a", "b", "c"}}};
    for (const Case& c : cases) {
        TabHeader* clicked = nullptr;
        for (auto& tab : bar->tabs)
            if (tab->text->text == c.label) clicked = tab.get();
        ASSERT_NE(clicked, nullptr) << c.label;
        // A click lands at a place on the screen, so a tab scrolled out of the bar has to be
        // brought into sight first.
        ShowInBar(clicked->object());
        ClickOn(clicked->object());
        EXPECT_EQ(Ids(list->listSongs), c.ids) << c.label;
        for (auto& tab : bar->tabs) EXPECT_EQ(tab->active, tab.get() == clicked) << c.label;
    }
    // With both optional tabs present the bar reads ALL, NEW, Favorite, Guide, Otto, Rex. Index 5
    // is Rex, and the tab holds the catalogue's week number, 2, not its place in the bar.
    auto* week = dynamic_cast<FreePlayTabHeader*>(bar->tabs[5].get());
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(week->week, 2);
}

TEST_F(ListSongTest, RowsAreToldTheirLockPriceAndState) {
    MakeGame(Songs({{"local", "Local", "a"}, {"free-online", "Free", "b"}, {"paid-online", "Paid", "c"},
                    {"flagged", "Flagged", "d"}}));
    // The fields are changed before the screen opens, so the rows are filled from the changed
    // songs.
    for (const auto& song : catalogue->listSong) {
        if (song->id == "free-online" || song->id == "paid-online") song->IsOnline = true;
        if (song->id == "paid-online") song->costAds = 2;
        if (song->id == "flagged") song->unlock = true;
    }
    GameStatic::setNumberAdsOfSong("local", 1);
    GameStatic::setNumberAdsOfSong("paid-online", 1);
    GameStatic::setTotalNumberSongUnlock(5);  // past the cheap first unlocks: 3 ads a song
    ListSongController* list = OpenFreePlay();
    // Asks the game for the price instead of fixing it here. At 3 ads, "local" with one watched
    // has 2 left and shows "x2".
    const int price = GameStatic::getNumberAdsNeedToUnLock(GameStatic::getTotalNumberSongUnlock());
    // An online song goes by its own costAds, not by the common price: without a cost it is open,
    // and with a cost of 2 and one ad watched it shows "x1". The flagged song still shows its
    // unlock button and the full price, but with "x0" remaining.
    struct Case {
        const char* id;
        bool unlocked;
        int needed;
        std::string remainText;
    } cases[] = {
        {"local", false, price, "x" + std::to_string(price - 1)},
        {"free-online", true, 0, ""},
        {"paid-online", false, 2, "x1"},
        {"flagged", false, price, "x0"},  // unlocked from the start: nothing left to watch
    };
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        SongUI* row = list->RowFor(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->songID, c.id);
        EXPECT_EQ(row->unlockGroup->activeSelf(), c.unlocked) << c.id;
        EXPECT_EQ(row->unlockButton->activeSelf(), !c.unlocked) << c.id;
        EXPECT_EQ(row->totalNumAdsToUnlock, c.needed) << c.id;
        // An open song's row has no count to check, so the empty remainText of "free-online" is
        // never compared.
        if (!c.unlocked) {
            EXPECT_EQ(row->numAdsRemainText->text, c.remainText) << c.id;
        }
    }
}

TEST_F(ListSongTest, AnUnlockRedrawsTheRowsAndUnlockAllOpensEverySong) {
    MakeGame(Songs({{"s0", "A", "a"}, {"s1", "B", "b"}}));
    ListSongController* list = OpenFreePlay();
    // Makes sure the row starts out locked; otherwise the check after the unlock would prove
    // nothing.
    ASSERT_FALSE(list->RowFor(1)->unlockGroup->activeSelf());
    GameStatic::UnlockSong("s1");  // the preferences layer asks the list to redraw
    Step();
    EXPECT_TRUE(list->RowFor(1)->unlockGroup->activeSelf());
    list->unlockAllSong();
    Step();
    // Unlocking everything is also written to the preferences, under a key made from the song's
    // id, and not just drawn on the rows.
    EXPECT_EQ(Pref("unlock_song_s0"), "1");
    EXPECT_TRUE(list->RowFor(0)->unlockGroup->activeSelf());

    engine::LogCapture cap;
    // Without song data the call has to log an error and return, not fail on the null pointer.
    list->songData = nullptr;
    list->unlockAllSong();
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "Song Data is null"));
}

TEST_F(ListSongTest, TheWheelDragAndSliderScrollTheList) {
    MakeGame(Songs({{"s0", "A", "a"}, {"s1", "B", "b"}, {"s2", "C", "c"}, {"s3", "D", "d"}, {"s4", "E", "e"},
                    {"s5", "F", "f"}, {"s6", "G", "g"}, {"s7", "H", "h"}}));
    ListSongController* list = OpenFreePlay();
    engine::Object* area = list->object();
    engine::ScrollRect* scroll = area->GetComponent<engine::ScrollRect>();
    // Inertia would carry the view on after the wheel and the drag, and the exact offsets below
    // would not hold.
    scroll->inertia = false;
    const engine::Vec2 middle = Centre(area);
    engine::SimulatedInput::MouseMove(middle);
    for (int i = 0; i < 5; ++i) engine::SimulatedInput::Wheel({0, -1});
    Step(2);
    EXPECT_NEAR(scroll->scrollOffset().y, 5 * scroll->scrollSensitivity, 0.5f);
    // The slider follows the list here, and further down the list follows the slider, so both
    // directions of the link are covered.
    EXPECT_NEAR(list->verticalSlider->value(), scroll->normalizedPosition().y, 1e-4f);

    engine::SimulatedInput::TouchDown(1, middle);
    Step();
    // This first short move starts the drag. The finger ends 320 above the press, and less these
    // 20 the list moves by 300.
    engine::SimulatedInput::TouchMove(1, {middle.x, middle.y - 20});
    Step();
    engine::SimulatedInput::TouchMove(1, {middle.x, middle.y - 320});
    engine::SimulatedInput::TouchUp(1, {middle.x, middle.y - 320});
    Step(2);
    // The drag counts from where it began, 20 below the press.
    EXPECT_NEAR(scroll->scrollOffset().y, 5 * scroll->scrollSensitivity + 300, 0.5f);
    EXPECT_EQ(list->VisibleRows().first, 2);

    // A value of 1 is the bottom end, where the last of the eight songs, index 7, comes into
    // sight.
    list->verticalSlider->SetValue(1);
    Step(2);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4f);
    EXPECT_EQ(list->VisibleRows().second, 7);

    // Keys scroll the view under the mouse.
    engine::SimulatedInput::KeyPress(SDLK_UP);
    Step(2);
    EXPECT_LT(scroll->normalizedPosition().y, 1);
}
