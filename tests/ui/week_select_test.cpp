// The story week browser on the real mode list, driven by clicks and keys:
// where it opens, stepping round past empty weeks and onto banner weeks,
// what each week shows, starting an open week and refusing a locked one
// unless a rewarded ad buys one try.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/services/analytics_sink.h"
#include "engine/ui/text.h"
#include "foundation/session/game_static.h"
#include "tests/support_game/recording_analytics.h"
#include "tests/ui/scene_flow_fixture.h"
#include "ui/kit/toast_manager.h"
#include "ui/mode_select_controller.h"
#include "ui/week_select.h"
#include "ui/week_select_item.h"

namespace {

using testing_support::RecordingAnalytics;

}  // namespace

class WeekSelectTest : public SceneFlowTest {
protected:
    void SetUp() override {
        SceneFlowTest::SetUp();
        session = MakeStorySession();
        // The sink writes into the test's own list, so a test can clear it and then read exactly
        // the events that followed.
        engine::AnalyticsSink::Set(std::make_unique<RecordingAnalytics>(&designs));
    }
    // The unlocked week is stored before the scene is entered, because the browser picks its
    // opening week from it. A failed ASSERT in here leaves only this helper, not the test that
    // called it.
    void OpenStory(int unlocked) {
        engine::Prefs::SetInt("current-week-unlock", unlocked);
        Enter("ModeSelect2");
        ASSERT_TRUE(UntilLoaded());
        Click("StoryMode");
        ASSERT_TRUE(Weeks());
    }
    // Gives null for a browser that exists but is hidden, so a plain truth check means "open on
    // screen". The helpers below use the result unchecked and need the browser open.
    static WeekSelect* Weeks() {
        WeekSelect* w = WeekSelect::ins.get();
        return w && w->object()->activeInHierarchy() ? w : nullptr;
    }
    static ModeSelectController* Modes() { return engine::World::FindObjectOfType<ModeSelectController>(); }
    static std::string Title() { return Weeks()->currentWeek->text; }
    // An empty handle counts as not shown, and so does an object whose parent is off.
    static bool Shown(const engine::Handle<engine::Object>& o) { return o && o->activeInHierarchy(); }
    // Leaves out the inactive lines, so a title left over from a longer week shows up as an extra
    // entry if its line was not hidden.
    std::vector<std::string> ShownTracks() {
        std::vector<std::string> out;
        for (auto& t : Weeks()->listTracks)
            if (t && t->object()->activeInHierarchy()) out.push_back(t->text);
        return out;
    }

    LevelController* session = nullptr;
    std::vector<std::string> designs;
};

// The list's last week is 2, so a stored 7 is lowered to it. Each case enters the scene afresh.
TEST_F(WeekSelectTest, ItOpensOnTheStoredWeekNeverPastTheLastOne) {
    struct Case {
        int unlocked;
        int shown;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {7, 2}};
    for (const Case& c : cases) {
        OpenStory(c.unlocked);
        EXPECT_EQ(session->currentWeek, c.shown) << c.unlocked;
    }
}

TEST_F(WeekSelectTest, EachWeekShowsItsSongsSingerBestScoreAndPicture) {
    // Saved under the week's own key before the browser opens. The label later shows it with a
    // thousands separator.
    GameStatic::saveHighScore("week-1", 12345);
    OpenStory(2);
    // The browser opened on week 2, so one step left reaches week 1, which has three songs; the
    // next step down to the tutorial has to hide two of the three lines.
    Key(SDLK_LEFT);
    ASSERT_EQ(session->currentWeek, 1);
    EXPECT_EQ(Title(), "OTTO");
    EXPECT_EQ(ShownTracks(), (std::vector<std::string>{"w1-a title", "w1-b title", "w1-c title"}));
    engine::Object* score = Find("HighScore");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->GetComponentInChildren<engine::Text>()->text, "Highscore: 12,345");
    ASSERT_TRUE(Weeks()->currentItem);
    EXPECT_EQ(Weeks()->currentItem->weekLabel->text, "WEEK 1");

    Key(SDLK_LEFT);
    EXPECT_EQ(Title(), "MAESTRO");
    EXPECT_EQ(ShownTracks(), (std::vector<std::string>{"tutorial title"}));
    // No best score yet: the label hides.
    EXPECT_EQ(Find("HighScore")->GetComponentInChildren<engine::Text>(), nullptr);
    EXPECT_EQ(Weeks()->currentItem->weekLabel->text, "TUTORIAL");
    // Only the last picture stays.
    EXPECT_EQ(engine::World::FindObjectsOfType<WeekSelectItem>().size(), 1u);
}

TEST_F(WeekSelectTest, SteppingWrapsRoundAndSkipsEmptyWeeks) {
    // Weeks 0, 1, 3 and 4: week 2 has no songs.
    const int weeks[] = {0, 1, 1, 1, 3, 4};
    // One entry of the table for each song, by index: the list may not hold more songs than the
    // table has numbers, or this reads past its end.
    for (size_t i = 0; i < session->listSong.size(); ++i) session->listSong[i]->sessionWeek = weeks[i];
    // Going right from 1 passes over the empty 2 to 3; going right from 4 wraps to 0, and left
    // from 0 back to 4.
    struct Case {
        int from;
        SDL_Keycode key;
        int to;
    } cases[] = {{1, SDLK_RIGHT, 3}, {3, SDLK_LEFT, 1}, {4, SDLK_RIGHT, 0}, {0, SDLK_LEFT, 4}, {0, SDLK_RIGHT, 1}};
    OpenStory(9);
    for (const Case& c : cases) {
        // Setting the week alone does not redraw the browser; ShowWeek brings it in line before
        // the key is sent.
        session->currentWeek = c.from;
        Weeks()->ShowWeek();
        Key(c.key);
        EXPECT_EQ(session->currentWeek, c.to) << c.from;
    }
    // The buttons step the same way.
    session->currentWeek = 1;
    Click("NextWeek");
    EXPECT_EQ(session->currentWeek, 3);
    Click("PrevWeek");
    EXPECT_EQ(session->currentWeek, 1);
}

TEST_F(WeekSelectTest, ABannerWeekFollowsTheLastWeekAndOffersNothingToPlay) {
    // Added before the browser opens so that it is counted: the song weeks are 0 to 2, which makes
    // the banner week number 3.
    BannerAds::listWeekBanner.push_back(BannerData::ForWeek("Summer Fest"));
    OpenStory(9);
    ASSERT_EQ(session->currentWeek, 3);  // lowered to the last week, banners counted
    EXPECT_EQ(Title(), "SUMMER FEST");
    EXPECT_TRUE(Shown(Weeks()->bannerAds->object()));
    EXPECT_EQ(Weeks()->bannerAds->data.week, "Summer Fest");
    EXPECT_FALSE(Shown(Weeks()->gStartGame));
    EXPECT_FALSE(Shown(Weeks()->gLockWeek));
    // The buttons are hidden, so both actions are called directly. Neither may start anything on a
    // banner week, and the 30 steps give a wrong scene change time to appear.
    Modes()->OnClickStartStoryMode();
    Modes()->OnClickTryWeekWithAds();
    Step(30);
    EXPECT_FALSE(Modes()->isStarting);
    EXPECT_EQ(Active(), "ModeSelect2");

    // The banner week is part of the round: right from 3 wraps to 0 and left from 0 comes back to
    // it.
    Key(SDLK_RIGHT);
    EXPECT_EQ(session->currentWeek, 0);
    EXPECT_FALSE(Shown(Weeks()->bannerAds->object()));
    Key(SDLK_LEFT);
    EXPECT_EQ(session->currentWeek, 3);
    Key(SDLK_LEFT);
    EXPECT_EQ(session->currentWeek, 2);
    EXPECT_TRUE(Shown(Weeks()->gStartGame));
}

TEST_F(WeekSelectTest, AnOpenWeekStartsItsFirstSongOnceWithThePickedDifficulty) {
    OpenStory(1);
    // The browser is closed to reach the difficulty arrows of the mode list; the click on
    // StoryMode below opens it again.
    Weeks()->object()->SetActive(false);
    engine::EventSystem::SetKeyboardNavigation(true);
    Click("Next");  // normal -> hard
    Click("StoryMode");
    ASSERT_EQ(session->currentWeek, 1);
    ASSERT_TRUE(Shown(Weeks()->gStartGame));
    EXPECT_FALSE(Shown(Weeks()->gLockWeek));
    Click("StartGame");
    EXPECT_TRUE(Modes()->isStarting);
    EXPECT_TRUE(LoadingShown());
    // The start is already under way, so a second start and a try by ad both have to be ignored.
    // Otherwise the level could be loaded twice or the week marked as a try.
    Modes()->OnClickStartStoryMode();
    Modes()->OnClickTryWeekWithAds();
    ASSERT_TRUE(UntilScene("Game"));
    EXPECT_EQ(IdOf(session->GetCurrentSong()), "w1-a");
    EXPECT_EQ(session->gameMode, GameMode::StoryMode);
    EXPECT_EQ(session->gameDifficultMode, DifficultMode::hard);
    EXPECT_FALSE(session->isTryWeek);
}

// The three rows are the ways an ad request can end. Only the ad watched to its end starts the
// week; the other two leave the player in the browser with a toast that gives the reason.
TEST_F(WeekSelectTest, ALockedWeekRefusesToStartButARewardedAdBuysOneTry) {
    struct Case {
        const char* what;
        float fillRate;
        bool skip;
        const char* toast;
        bool starts;
    } cases[] = {
        {"watched", 1, false, "", true},
        {"no ad", 0, false, "No ads! Please try again later!", false},
        {"skipped", 1, true, "You skip ads! Finish ads to unlock character!", false},
    };
    for (const Case& c : cases) {
        engine::HouseAdNetwork& ads = StartAds(0.2f, c.fillRate, 2);
        // Cleared after the ads have started, so that their start-up events do not count as the
        // week's.
        designs.clear();
        OpenStory(0);
        Key(SDLK_RIGHT);
        ASSERT_EQ(session->currentWeek, 1) << c.what;
        EXPECT_TRUE(Shown(Weeks()->gLockWeek)) << c.what;
        EXPECT_FALSE(Shown(Weeks()->gStartGame)) << c.what;
        // The plain start is called directly, its button being hidden, and has to be refused.
        // Seventy steps, over a second, leave room for a load to show itself.
        Modes()->OnClickStartStoryMode();
        Step(70);
        EXPECT_FALSE(Modes()->isStarting) << c.what;
        EXPECT_EQ(Active(), "ModeSelect2") << c.what;

        Key(SDLK_RETURN);  // the try on the locked week
        // With nothing loaded the manager answers at once.
        EXPECT_EQ(Modes()->isWatchingAd(), c.fillRate > 0) << c.what;
        if (c.skip) {
            // The ad has to be on screen before it can be closed early, which is what makes it a
            // skipped one.
            ASSERT_TRUE(StepUntil([&] { return ads.isShowing(); }, 60)) << c.what;
            ads.Close();
        }
        if (c.starts) {
            ASSERT_TRUE(UntilScene("Game")) << c.what;
            // The session remembers that this is a try, and the event carries the week's number,
            // 1.
            EXPECT_TRUE(session->isTryWeek);
            EXPECT_EQ(IdOf(session->GetCurrentSong()), "w1-a");
            EXPECT_EQ(designs, (std::vector<std::string>{"WeekSelect:TryWeek:1"}));
        } else {
            ASSERT_TRUE(StepUntil([&] { return !Modes()->isWatchingAd(); }, 300)) << c.what;
            Step(5);
            EXPECT_EQ(ToastManager::Instance()->lastToast(), c.toast) << c.what;
            EXPECT_EQ(Active(), "ModeSelect2") << c.what;
            EXPECT_FALSE(Modes()->isStarting) << c.what;
            // Once the ad system's own events are filtered out nothing may be left: a try that did
            // not happen is not counted.
            EXPECT_TRUE(testing_support::WithoutAdEvents(designs).empty()) << c.what;
            // The failed show is reported once when there was no ad to show, and not at all when
            // one was shown and skipped.
            EXPECT_EQ(std::count(designs.begin(), designs.end(), "Ads:FailedShow:RewardedVideo"), c.fillRate > 0 ? 0 : 1)
                << c.what;
        }
    }
}

// The rising-notes story leaves the tutorial out: its cards carry their own week numbers and
// their own best scores, not those of the falling-notes weeks that share the numbers.
TEST_F(WeekSelectTest, TheRisingNotesWeeksShowTheirOwnNumbersAndBestScores) {
    session->songData->listSong[0]->hasNoteUpMode = false;  // as in the game: the tutorial only falls
    // Three different scores, so that the number on a card tells which key it was read from.
    GameStatic::saveHighScore("week-0", 111);
    GameStatic::saveHighScore("week-1", 222);
    GameStatic::saveHighScore("week-0_note-up", 333);
    // With 0 stored, the first rising-notes week is open and the second locked.
    engine::Prefs::SetInt("current-week-unlock_note-up", 0);
    Enter("ModeSelect2");
    ASSERT_TRUE(UntilLoaded());
    Modes()->OnClickStoryModeNoteUp();
    ASSERT_TRUE(Weeks());
    // With the tutorial left out, OTTO's week moves to index 0 but is labelled "WEEK 1" and reads
    // "week-0_note-up", hence 333. The second card has index 1 and no score of its own; a 222
    // there would have come from the falling notes' "week-1".
    struct Card {
        const char* label;
        const char* title;
        const char* best;  // empty: no best yet, the label hides
        bool locked;
    } cards[] = {{"WEEK 1", "OTTO", "Highscore: 333", false}, {"WEEK 2", "LUMA", "", true}};
    for (const Card& c : cards) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Weeks()->currentItem->weekLabel->text, c.label);
        EXPECT_EQ(Title(), c.title);
        const engine::Text* best = Find("HighScore")->GetComponentInChildren<engine::Text>();
        EXPECT_EQ(best ? best->text : "", c.best);
        EXPECT_EQ(Shown(Weeks()->gLockWeek), c.locked);
        Key(SDLK_RIGHT);
    }
    // Back on the falling notes the numbers and scores are the story's own again.
    Modes()->CloseWeekSelect();
    Click("StoryMode");
    // The same index 1 now has to read the falling notes' key again, and its label equals the
    // index because the tutorial takes 0.
    session->currentWeek = 1;
    Weeks()->ShowWeek();
    EXPECT_EQ(Weeks()->currentItem->weekLabel->text, "WEEK 1");
    EXPECT_EQ(Find("HighScore")->GetComponentInChildren<engine::Text>()->text, "Highscore: 222");
}

// A locked week whose level is not in the game yet asks for no ad: the try goes straight to the
// card that says the screen is coming. Once the level is there, an ad buys the try, counted
// under the rising notes' own name.
TEST_F(WeekSelectTest, ALockedRisingNotesWeekAsksAnAdOnlyForALevelThatIsThere) {
    for (bool levelThere : {false, true}) {
        SCOPED_TRACE(levelThere);
        constexpr const char* kLevel = SceneController::SCENE_GAME_NOTE_UP;
        // Whatever is registered under the name is removed first, so each round has exactly the
        // real level or the placeholder it sets up.
        engine::SceneManager::Unregister(kLevel);
        if (levelThere)
            engine::SceneManager::Register(kLevel, [] { engine::Object::Create("RisingLevel"); });
        else
            engine::SceneManager::RegisterPlaceholder(kLevel, [] { engine::Object::Create("NotInTheGame"); });
        engine::HouseAdNetwork& ads = StartAds(0.2f, 1, 1);
        designs.clear();  // the manager's own start-up events
        engine::Prefs::SetInt("current-week-unlock_note-up", 0);
        Enter("ModeSelect2");
        ASSERT_TRUE(UntilLoaded());
        Modes()->OnClickStoryModeNoteUp();
        ASSERT_TRUE(Weeks());
        Key(SDLK_RIGHT);
        ASSERT_EQ(session->currentWeek, 1);
        ASSERT_TRUE(Shown(Weeks()->gLockWeek));
        Key(SDLK_RETURN);  // the try on the locked week
        // The ad is asked for right on the key press when the level is there, and not at all for a
        // placeholder.
        EXPECT_EQ(Modes()->isWatchingAd(), levelThere);
        // Remembered from step to step, since the ad is no longer showing once the level is active
        // and a single look at the end would miss it.
        bool adShown = false;
        ASSERT_TRUE(StepUntil([&] {
            adShown = adShown || ads.isShowing();
            return Active() == SceneController::SCENE_GAME_NOTE_UP;
        }));
        EXPECT_EQ(adShown, levelThere);
        // The object built by the placeholder tells which of the two registrations was really
        // opened, as both use the same scene name.
        EXPECT_EQ(Find("NotInTheGame") != nullptr, !levelThere);
        EXPECT_EQ(testing_support::WithoutAdEvents(designs),
                  levelThere ? std::vector<std::string>{"WeekSelect:NoteUpTryWeek:1"} : std::vector<std::string>{});
    }
    // The game's own level back for the tests that follow.
    engine::SceneManager::Unregister(SceneController::SCENE_GAME_NOTE_UP);
    scenes::RegisterAll();
}

// Escape goes back one layer at a time: the first press only closes the browser and stays in the
// scene, the second leaves it.
TEST_F(WeekSelectTest, EscapeClosesTheBrowserThenLeavesForHome) {
    OpenStory(1);
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(Weeks());
    EXPECT_EQ(Active(), "ModeSelect2");
    Key(SDLK_ESCAPE);
    EXPECT_TRUE(UntilScene("Home"));
}

TEST_F(WeekSelectTest, WithoutSongsTheBrowserShowsNothingToPlayAndStepsSafely) {
    session->songData = std::make_shared<SongData>();
    // The session's list is built from its song data, so it has to be updated after the data is
    // replaced and before the browser reads it.
    session->UpdateListSong();
    OpenStory(0);
    EXPECT_EQ(Title(), "NO SONGS HERE YET");
    EXPECT_FALSE(Shown(Weeks()->gStartGame));
    EXPECT_FALSE(Shown(Weeks()->gLockWeek));
    // With no week to land on, a search for the next one with songs has to give up instead of
    // going round for ever, and Return must start nothing.
    for (SDL_Keycode key : {SDLK_RIGHT, SDLK_LEFT, SDLK_RETURN}) Key(key);
    EXPECT_FALSE(Modes()->isStarting);
    EXPECT_EQ(Active(), "ModeSelect2");
}
