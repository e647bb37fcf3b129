// A song row in the free-play scene: unlocking by rewarded ads (each one
// watched also plays the song), the favourite mark and stars, and starting a
// song: the choices copied into the session, the interstitial gate, packs,
// the network check and taps that come while a start is on its way.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "foundation/network_connection_status.h"
#include "play/select_game_note_direction.h"
#include "tests/support/loopback_server.h"
#include "tests/ui/free_play_fixture.h"
#include "ui/free_play_controller.h"
#include "ui/kit/scene_loading.h"
#include "ui/kit/tab_header.h"
#include "ui/select_mode.h"
#include "ui/swap_character_select.h"

using engine::LogCapture;
using engine::LogLevel;

// Drives whole rows in the free-play scene by clicking their buttons. Several tests run a table of
// cases in one game: MakeGame is called while there is no session yet, and OpenFreePlay brings the
// list back for the next case.
class SongRowTest : public FreePlayTest {
protected:
    // Can be null when the list has no row for the index. Ask again after the list is rebuilt, as
    // a row from before may no longer be the one on show.
    static SongUI* Row(int i) { return List()->RowFor(i); }
    // Play sits under the group an unlocked row shows, Watch under the button a locked row shows,
    // so the press has to suit the row's state.
    void PressPlay(SongUI* row) { ClickOn(row->unlockGroup->Find("Play")); }
    void PressUnlock(SongUI* row) { ClickOn(row->unlockButton->Find("Watch")); }
    int Count(const std::string& design) const {
        return static_cast<int>(std::count(analytics->designs.begin(), analytics->designs.end(), design));
    }
    // Waits up to 300 steps, five seconds of play, and returns false if the scene has not come by
    // then. Tests also use that false to show that a level is being held back.
    bool LevelIn(const std::string& scene, int frames = 300) {
        return StepUntil([&] { return Active() == scene; }, frames);
    }
};

TEST_F(SongRowTest, ThreeAdsUnlockASongAndEveryOneWatchedPlaysIt) {
    MakeGame(Songs({{"open", "Open Road", "A"}, {"locked", "Locked Door", "B"}}));
    GameStatic::setSongStatus("open", 1);
    GameStatic::setTotalNumberSongUnlock(5);  // three ads a song from here
    UseAds(AdOutcome::Watched);
    for (int watched = 1; watched <= 3; ++watched) {
        SCOPED_TRACE(watched);
        // Each watched ad ends in the level, so the list is opened again for the next round and
        // the row fetched anew.
        OpenFreePlay();
        SongUI* row = Row(1);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->songID, "locked");
        // The label shows the ads still to watch: x3, x2 and x1 over the three rounds.
        EXPECT_EQ(row->numAdsRemainText->text, "x" + std::to_string(4 - watched));
        PressUnlock(row);
        // The event count grows over the rounds, so waiting for it to equal this round's number
        // shows that the new view was counted, once.
        FinishAd([&] { return Count("FreePlay:WatchAds:locked") == watched; });
        EXPECT_EQ(GameStatic::getNumberAdsOfSong("locked"), watched);
        const bool open = watched == 3;
        EXPECT_EQ(row->unlockGroup->activeSelf(), open);
        EXPECT_EQ(row->unlockButton->activeSelf(), !open);
        if (!open) {
            EXPECT_EQ(row->numAdsRemainText->text, "x" + std::to_string(3 - watched));
        }
        // Compares two truths: the unlocked toast must be there after the third ad and must not be
        // there after the first two.
        EXPECT_EQ(LastToast() == SongUI::kUnlockedText, open);
        // The song starts after every ad.
        ASSERT_TRUE(LevelIn("Game"));
        EXPECT_EQ(IdOf(Session()->GetCurrentSong()), "locked");
        EXPECT_EQ(Session()->gameMode, GameMode::FreePlay);
    }
    EXPECT_EQ(Pref("unlock_song_locked"), "1");
    // Started at five; three ads open one song, so the total rises by one and not by three.
    EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), 6);
    EXPECT_EQ(GameStatic::getListLastSongsUnlock().back(), "locked");
    EXPECT_EQ(Count("FreePlay:PlaySong:locked"), 3);
}

TEST_F(SongRowTest, NoAdOrASkippedAdCountsNothingAndStartsNothing) {
    struct Case {
        AdOutcome outcome;
        std::string toast;
        bool logged;
    } cases[] = {{AdOutcome::Failed, SongUI::kNoAdsText, true}, {AdOutcome::Skipped, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        // The game is made in the first case and kept for the second, which also shows that the
        // first left no count behind.
        if (!Session()) MakeGame(Songs({{"open", "Open Road", "A"}, {"locked", "Locked Door", "B"}}));
        GameStatic::setTotalNumberSongUnlock(5);
        UseAds(c.outcome);
        OpenFreePlay();
        // Blanked so that a skipped ad, which expects no message, is not judged by an older one.
        ToastManager::Instance()->showToast("");
        LogCapture log;
        SongUI* row = Row(1);
        PressUnlock(row);
        // A skipped ad does get shown and has to be run to its end. A failed one never shows, so
        // the log line is the sign that the row has given up.
        if (c.outcome == AdOutcome::Skipped) {
            FinishAd([this] { return !ads->isShowing(); });
        } else {
            ASSERT_TRUE(StepUntil([&] { return log.Contains("No ads avaiable now"); }, 300));
        }
        // The loading screen lasts about a second, so two seconds are enough for a wrongly started
        // song to have left the list.
        Step(120);
        EXPECT_EQ(LastToast(), c.toast);
        EXPECT_EQ(GameStatic::getNumberAdsOfSong("locked"), 0);
        EXPECT_EQ(row->numAdsRemainText->text, "x3");
        EXPECT_EQ(Active(), "LevelSelect2");
        EXPECT_EQ(Count("FreePlay:PlaySong:locked"), 0);
        // Current may be null when no loading screen was ever made, which counts as not loading.
        EXPECT_FALSE(SceneLoading::Current() && SceneLoading::Current()->isLoading());
    }
}

TEST_F(SongRowTest, InTestModeAViewCountsWithoutAnyAd) {
    struct Case {
        int unlockedBefore;  // sets the price: 1 ad for the first unlock, 3 later
        bool unlocks;
    } cases[] = {{0, true}, {5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlockedBefore);
        // Wipes the counts and unlocks the first case stored, then sets up the song statuses
        // again. Without this, "b" would already be open and have no Watch button to press.
        engine::Prefs::DeleteAll();
        GameStatic::setupStatusListSong(GameConstants::SONG_STATUS_SETUP_VERSION);
        if (!Session()) MakeGame(Songs({{"a", "A", "a"}, {"b", "B", "b"}}));
        GameConstants::IS_TEST_MODE = true;
        int asks = 0;
        engine::AdNetwork::Set(std::make_unique<InterstitialCounter>(&asks));
        // Set before the scene opens, since it decides the price the row shows. From 0, one view
        // unlocks the song; from 5, it is one view of three.
        GameStatic::setTotalNumberSongUnlock(c.unlockedBefore);
        OpenFreePlay();
        PressUnlock(Row(1));
        EXPECT_EQ(GameStatic::getNumberAdsOfSong("b"), 1);
        EXPECT_EQ(GameStatic::isSongUnlock("b"), c.unlocks);
        if (c.unlocks) {
            // The list is built again with the song open, and nothing plays.
            EXPECT_TRUE(Row(1)->unlockGroup->activeSelf());
            // Two seconds outlast the loading screen, so still being in the list shows that no
            // start was under way.
            Step(120);
            EXPECT_EQ(Active(), "LevelSelect2");
        } else {
            // Three ads less the one just counted. The song stays locked, yet the view still plays
            // it, as a watched ad would.
            EXPECT_EQ(Row(1)->numAdsRemainText->text, "x2");
            EXPECT_TRUE(LevelIn("Game"));
        }
    }
}

TEST_F(SongRowTest, PlayCopiesTheRowsChoicesIntoTheSessionAndOpensTheirLevel) {
    MakeGame(Songs({{"tutorial", "First Steps", "Guide", 0}, {"b", "Second", "Otto", 1}}));
    // Opens upward notes for the songs, so that the TabUp press below can take effect.
    for (const auto& song : catalogue->listSong) song->UnlockNoteUp();
    GameStatic::setSongStatus("tutorial", 1);
    OpenFreePlay();
    SongUI* row = Row(0);
    ASSERT_EQ(row->songID, "tutorial");
    ASSERT_TRUE(row->unlockGroup->activeSelf());
    // One step on lands on hard, so the picker starts from normal here. The choices differ from a
    // plain start, which makes a copy that was skipped show up.
    ClickOn(row->gSelectMode->Find("Next"));
    ClickOn(row->swapCharacterSelect->object()->Find("Side2"));
    ClickOn(row->selectGameNoteDirection->object()->Find("TabUp"));
    ASSERT_EQ(row->selectMode->currentDifficultMode, DifficultMode::hard);
    ASSERT_TRUE(row->swapCharacterSelect->isSwapCharacter);
    ASSERT_EQ(row->selectGameNoteDirection->noteDirection, NoteDirection::DOWN_TO_UP);

    // Drops the sounds made by the choices above, so the list compared below holds just what Play
    // caused, in order: the music stops, then the confirm sound.
    sounds.clear();
    PressPlay(row);
    // Checked while the loading screen is still up: the choices must be in the session before the
    // level is built, as the level's scene depends on the note direction.
    LevelController* session = Session();
    EXPECT_EQ(session->gameDifficultMode, DifficultMode::hard);
    EXPECT_TRUE(session->isSwapCharacter);
    EXPECT_EQ(session->gameNoteDirection, NoteDirection::DOWN_TO_UP);
    EXPECT_EQ(session->gameMode, GameMode::FreePlay);
    EXPECT_EQ(IdOf(session->GetCurrentSong()), "tutorial");
    EXPECT_EQ(sounds, (std::vector<std::string>{"stop music", "confirmMenu"}));
    EXPECT_TRUE(SceneLoading::Instance()->isLoading());
    EXPECT_EQ(Count("FreePlay:PlaySong:tutorial"), 1);

    // A second of loading screen, then the level of upward notes, the screen showing the load's percentage.
    bool loadPercent = false;
    int frames = 0;
    // Steps one frame at a time until the active scene's id changes, because the percentage is on
    // show only during the load and a look afterwards would miss it. The limit of 300 keeps a
    // stuck load from hanging the test.
    for (const int id = engine::SceneManager::ActiveSceneId(); frames < 300 && engine::SceneManager::ActiveSceneId() == id;) {
        Step();
        ++frames;
        const SceneLoading* loading = SceneLoading::Current();
        if (loading && loading->isCustomText && loading->shownText().back() == '%') loadPercent = true;
    }
    EXPECT_TRUE(loadPercent);
    // Sixty steps are the one second the loading screen must stay, however fast the load is.
    EXPECT_GE(frames, 60);
    EXPECT_EQ(Active(), "GameDownToUp");
}

TEST_F(SongRowTest, TheLevelLoadsAtOnceForNewPlayersAndAfterAnInterstitialLater) {
    // The limit lies between one launch and two: at 0 and 1 nothing is asked, from 2 on an
    // interstitial is.
    struct Case {
        int launches;
        bool asks;
    } cases[] = {{0, false}, {1, false}, {2, true}, {5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.launches);
        if (!Session()) MakeGame(Songs({{"a", "A", "a"}}));
        GameStatic::setSongStatus("a", 1);
        SetLaunches(c.launches);
        int asks = 0;
        // The counter writes to this round's variable, so a new network is installed for each case
        // before anything can ask.
        engine::AdNetwork::Set(std::make_unique<InterstitialCounter>(&asks));
        // Only the launch count may keep the ask away, not the pacing.
        testing_support::OpenAdPacing();
        OpenFreePlay();
        LogCapture log;
        PressPlay(Row(0));
        // When none can be shown, the level still comes; a song in the build waits for no pack.
        EXPECT_TRUE(LevelIn("Game"));
        // Whether it was asked matters, not how many times.
        EXPECT_EQ(asks > 0, c.asks);
        EXPECT_FALSE(log.Contains("This song is load from server"));
    }
}

// A row set to a level that is not in the game yet goes to its stand-in without an ad first.
TEST_F(SongRowTest, NoInterstitialIsAskedForOnTheWayToALevelNotInTheGame) {
    MakeGame(Songs({{"a", "A", "a"}}));
    for (const auto& song : catalogue->listSong) song->UnlockNoteUp();
    GameStatic::setSongStatus("a", 1);
    // Registered before the row is used, so the scene can be opened but counts as not in the game.
    engine::SceneManager::RegisterPlaceholder(SceneController::SCENE_GAME_NOTE_UP, [] {});
    // With five launches an ordinary level would ask, as the test above shows, so the zero at the
    // end can come only from the kind of level.
    SetLaunches(5);
    int asks = 0;
    engine::AdNetwork::Set(std::make_unique<InterstitialCounter>(&asks));
    testing_support::OpenAdPacing();
    OpenFreePlay();
    ClickOn(Row(0)->selectGameNoteDirection->object()->Find("TabUp"));
    ASSERT_EQ(Row(0)->selectGameNoteDirection->noteDirection, NoteDirection::DOWN_TO_UP);
    // Drops whatever was asked on the way here, so the count covers the Play press alone.
    asks = 0;
    PressPlay(Row(0));
    EXPECT_TRUE(LevelIn(SceneController::SCENE_GAME_NOTE_UP));
    EXPECT_EQ(asks, 0);
}

TEST_F(SongRowTest, AShownInterstitialHoldsTheLevelUntilItCloses) {
    MakeGame(Songs({{"a", "A", "a"}}));
    GameStatic::setSongStatus("a", 1);
    SetLaunches(3);
    engine::HouseAdNetwork::Settings s;
    // The ad is ready at once and stays open until Close is called, which puts its end in the
    // test's hands.
    s.loadDelaySeconds = 0;
    s.closesItself = false;
    engine::HouseAdNetwork& house = testing_support::StartHouseAds(s);
    testing_support::OpenAdPacing();
    OpenFreePlay();
    PressPlay(Row(0));
    ASSERT_TRUE(StepUntil([&] { return house.isShowing(); }, 120));
    // 200 steps are well past the second of loading, so the level is missing because the ad holds
    // it and not because it is slow.
    EXPECT_FALSE(LevelIn("Game", 200));
    house.Close();
    EXPECT_TRUE(LevelIn("Game"));
}

TEST_F(SongRowTest, ASongOutsideTheBuildWhosePackFailsStaysWithAToast) {
    MakeGame(Songs({{"packed", "Far Away", "a", 1, true, false}}));
    GameStatic::setSongStatus("packed", 1);
    OpenFreePlay();
    // Two rounds in the same scene: a failed start must free the row, or the second press would be
    // ignored and no new toast would come.
    for (int attempt = 0; attempt < 2; ++attempt) {
        LogCapture log;
        PressPlay(Row(0));
        ASSERT_TRUE(StepUntil([] { return LastToast() == SongUI::kLoadAssetFailText; }, 600));
        EXPECT_TRUE(log.Contains("This song is load from server"));
        // The toast may come before the loading screen has gone, so half a second passes before
        // that is checked.
        Step(30);
        EXPECT_FALSE(SceneLoading::Instance()->isLoading());
        EXPECT_EQ(Active(), "LevelSelect2");
        // Counts how often the level's scene was built; zero shows that it was not opened and left
        // again between checks.
        EXPECT_EQ(builds["Game"], 0);
        // The next tap tries again.
        ToastManager::Instance()->showToast("");
    }
}

TEST_F(SongRowTest, ARowWithoutASongOnlyLogs) {
    MakeGame(Songs({{"a", "A", "a"}}));
    OpenFreePlay();
    LogCapture log;
    // The controller's own unlock card is a song row too, so it can be given an id the catalogue
    // does not hold without disturbing the list.
    SongUI* card = engine::World::FindObjectOfType<FreePlayController>()->unlockSongUI.get();
    card->songID = "ghost";
    card->Play();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Song :: ghost undefined!!!"));
    // The lookup fails before anything starts, so no loading screen may be left covering the list.
    EXPECT_FALSE(SceneLoading::Instance()->isLoading());
    Step(120);
    EXPECT_EQ(Active(), "LevelSelect2");
}

TEST_F(SongRowTest, TapsAndTheBackButtonDuringAStartAreIgnored) {
    MakeGame(Songs({{"a", "A", "a"}, {"b", "B", "b"}}));
    GameStatic::setSongStatus("a", 1);
    GameStatic::setSongStatus("b", 1);
    OpenFreePlay();
    PressPlay(Row(0));
    // Comes while the first start is on its way. The first press wins: "a" stays the session's
    // song and no play event is logged for "b".
    PressPlay(Row(1));
    // Called directly, so the controller itself must refuse to leave; a loading screen that merely
    // blocks clicks would not be enough.
    engine::World::FindObjectOfType<FreePlayController>()->OnBackButtonClick();
    ASSERT_TRUE(LevelIn("Game"));
    EXPECT_EQ(IdOf(Session()->GetCurrentSong()), "a");
    EXPECT_EQ(Count("FreePlay:PlaySong:b"), 0);
    EXPECT_EQ(builds["ModeSelect2"], 0);
}

TEST_F(SongRowTest, WithTheNetworkRequiredPlayWaitsForTheCheck) {
    testing_support::LoopbackServer server;
    // Just this path is served, so "/missing" gets an error answer from a server that is up, while
    // the empty address covers having nothing to ask.
    server.server().Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    server.Start();
    struct Case {
        std::string url;
        bool plays;
    } cases[] = {{"", false}, {server.Url("/missing"), false}, {server.Url("/ping"), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        if (!Session()) MakeGame(Songs({{"a", "A", "a"}}));
        GameStatic::setSongStatus("a", 1);
        GameConstants::IS_REQUIRE_NETWORK_TO_PLAY = 1;
        OpenFreePlay();
        // Set once the scene is open and before the press, so the check that Play starts uses this
        // case's address.
        NetworkConnectionStatus::ins->checkNetworkURL = c.url;
        ToastManager::Instance()->showToast("");
        PressPlay(Row(0));
        if (c.plays) {
            // The answer comes through a real socket, so the wait goes by real time; counted
            // frames could run out before it arrives.
            EXPECT_TRUE(StepUntilReal([] { return Active() == "Game"; }));
        } else {
            ASSERT_TRUE(StepUntilReal([] { return LastToast() == SongUI::kNoNetworkText; }));
            // A refused start must take its loading screen away, so that the player can use the
            // list again.
            EXPECT_FALSE(SceneLoading::Instance()->isLoading());
        }
    }
}

TEST_F(SongRowTest, TheFavouriteMarkFlipsAndIsKeptAndTheStarsAndScoreShowTheBest) {
    MakeGame(Songs({{"a", "A", "a"}, {"b", "B", "b"}, {"c", "C", "c"}}));
    GameStatic::setSongStatus("a", 1);
    GameStatic::setSongStatus("c", 1);
    // Saved before the scene opens, so the rows already find the best result when they are filled.
    GameStatic::saveHighScoreStar("a", 2);
    GameStatic::saveHighScore("a", 48250);
    OpenFreePlay();
    SongUI* row = Row(0);
    // Two stars saved light the markers 0 and 1 and leave 2 dark.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(row->Stars[i]->activeSelf(), i < 2) << i;
    // Passing true takes in inactive children, which is needed to reach the label of a song
    // without a score, hidden as it is.
    auto scoreLabel = [](SongUI* r) { return r->object()->Find(SongUI::kHighScorePath)->GetComponentInChildren<engine::Text>(true); };
    EXPECT_EQ(scoreLabel(row)->text, "Highscore: 48,250");
    EXPECT_TRUE(scoreLabel(row)->object()->activeInHierarchy());
    EXPECT_FALSE(scoreLabel(Row(2))->object()->activeSelf());  // no score yet
    engine::Object* heart = row->favoriteStar->object();
    // Three presses end on marked, which the new visit below relies on. Taking the mark off stores
    // "0" and does not remove the preference.
    for (bool on : {true, false, true}) {
        ClickOn(heart);
        EXPECT_EQ(row->favoriteStar->active, on);
        EXPECT_EQ(Pref("favorite_song_a"), on ? "1" : "0");
    }
    // A locked song has no favourite mark to press.
    EXPECT_FALSE(Row(1)->favoriteStar->object()->activeSelf());
    // The mark survives a new visit.
    OpenFreePlay();
    EXPECT_TRUE(Row(0)->favoriteStar->active);
}
