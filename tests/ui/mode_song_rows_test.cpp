// The song lists of the ball-hop and shooting modes: each keeps its own lock
// and advertisement count per song, apart from free play and from the other
// mode; every advertisement watched plays the song once in the mode's level,
// and the last one needed opens it; the rows show the best scores the mode's
// level keeps.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/log.h"
#include "engine/ui/text.h"
#include "scenes/level_select_lumbo_scene.h"
#include "scenes/level_select_shotting_scene.h"
#include "scenes/lumbo_song_ui.h"
#include "scenes/shotting_game_song_ui.h"
#include "tests/ui/free_play_fixture.h"

namespace {

// Runs the same tests once for each mode, from a table holding what differs between them: scenes,
// key prefixes, event id and analytics name. SetUp registers the mode's list and level, a test
// writes saved locks, advertisement counts or scores, and OpenList then builds the rows from them,
// so that state has to be saved first. Locks and counts are keyed by lockPrefix and the song id,
// high scores by eventId and the song id. For ball hop those are two different prefixes,
// "-2dravik" and "lumbo-", while for shooting they are the same.
struct ModeCase {
    const char* name;
    const char* list;
    void (*setup)();
    const char* level;
    const char* lockPrefix;   // before the song id in the mode's unlock and advertisement keys
    const char* otherPrefix;  // the other mode's
    const char* eventId;      // the session's while the level runs; its high scores go under it
    GameMode mode;
    // The song id is added at the end, giving for example "LumboFreePlay:WatchAds:locked".
    const char* watchAdsEvent;
};

// Each entry's otherPrefix repeats the lockPrefix of the other entry, so the two must be changed
// together.
const ModeCase kModes[] = {
    {"BallHop", "LevelSelectLumbo", scenes::SetupLevelSelectLumboScene, "LumboGame", "-2dravik", "shotting-",
     "lumbo-", GameMode::LumboFreePlay, "LumboFreePlay:WatchAds:"},
    {"Shooting", "LevelSelectShottingGame", scenes::SetupLevelSelectShottingScene, "ShottingGame", "shotting-",
     "-2dravik", "shotting-", GameMode::FreePlayShottingGame, "ShottingGameFreePlay:WatchAds:"},
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of ModeCase;
// without it a failure would print the struct as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class ModeSongRowTest : public FreePlayTest, public testing::WithParamInterface<ModeCase> {
protected:
    void SetUp() override {
        FreePlayTest::SetUp();
        const ModeCase& m = GetParam();
        RegisterMenu(m.level);
        engine::SceneManager::Register(m.list, m.setup);
        registered_.push_back(m.list);
    }
    // Loads the scene afresh on each call and waits for the loading screen to go. Row pointers
    // from an earlier call belong to the old scene, so look them up again.
    ListSongController* OpenList() {
        engine::SceneManager::LoadSceneNow(GetParam().list);
        Step(2);
        StepUntil([] { return !SceneLoading::Current() || !SceneLoading::Current()->isVisible(); }, 120);
        return List();
    }
    // For ball hop, "locked" becomes "-2draviklocked", and its count is saved under
    // "ads_song_-2draviklocked".
    static std::string ModeKey(const std::string& id) { return GetParam().lockPrefix + id; }
    // Gives the first active row of the song, or null when there is none.
    static SongUI* Row(const std::string& id) {
        for (SongUI* row : engine::World::FindObjectsOfType<SongUI>())
            if (row->songID == id && row->object()->activeInHierarchy()) return row;
        return nullptr;
    }
    // The label has to be found even while hidden, since one test checks that it is switched off.
    static engine::Text* ScoreLabel(SongUI* row) {
        return row->object()->Find(SongUI::kHighScorePath)->GetComponentInChildren<engine::Text>(true);
    }
    int Count(const std::string& design) const {
        return static_cast<int>(std::count(analytics->designs.begin(), analytics->designs.end(), design));
    }
};

TEST_P(ModeSongRowTest, TheRowsAreOfTheModeAndTheListRunsInIt) {
    MakeGame(Songs({{"a", "A", "a"}}));
    OpenList();
    SongUI* row = Row("a");
    ASSERT_NE(row, nullptr);
    // Rows are found through the base type SongUI, so the casts tell which mode's row was built:
    // one must succeed and the other give null.
    const bool ballHop = GetParam().mode == GameMode::LumboFreePlay;
    EXPECT_EQ(dynamic_cast<LumboSongUI*>(row) != nullptr, ballHop);
    EXPECT_EQ(dynamic_cast<ShottingGameSongUI*>(row) != nullptr, !ballHop);
    EXPECT_EQ(Session()->gameMode, GetParam().mode);
}

TEST_P(ModeSongRowTest, TheRowsShowTheModesOwnLocks) {
    MakeGame(Songs({{"web", "Web", "w"}, {"plain", "Plain", "p"}, {"mine", "Mine", "m"}, {"elsewhere", "Else", "e"}}));
    catalogue->listSong[0]->IsOnline = true;  // free of ads
    // The saved status says locked, yet the row is expected open: IsOnline outranks it.
    GameStatic::setSongStatus(ModeKey("web"), 0);
    GameStatic::setSongStatus(ModeKey("mine"), 1);
    // One of three advertisements is counted in this mode, so the row shows x2. Reading free
    // play's count of 2 instead would show x1.
    GameStatic::setNumberAdsOfSong(ModeKey("plain"), 1);
    GameStatic::setNumberAdsOfSong("plain", 2);
    // Opened in free play and in the other mode but not in this one, so the row still asks for all
    // three.
    GameStatic::setSongStatus("elsewhere", 1);
    GameStatic::setSongStatus(GetParam().otherPrefix + std::string("elsewhere"), 1);
    GameStatic::setTotalNumberSongUnlock(5);  // three ads a song from here
    OpenList();
    struct Case {
        const char* id;
        bool unlocked;
        const char* remaining;
    } cases[] = {{"web", true, ""}, {"plain", false, "x2"}, {"mine", true, ""}, {"elsewhere", false, "x3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SongUI* row = Row(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->unlockGroup->activeSelf(), c.unlocked);
        EXPECT_EQ(row->unlockButton->activeSelf(), !c.unlocked);
        if (!c.unlocked) {
            EXPECT_EQ(row->numAdsRemainText->text, c.remaining);
        }
    }
}

TEST_P(ModeSongRowTest, EveryAdWatchedPlaysTheSongInTheModeAndTheLastOneOpensIt) {
    const ModeCase& m = GetParam();
    MakeGame(Songs({{"open", "Open Road", "A"}, {"locked", "Locked Door", "B"}}));
    GameStatic::setSongStatus(ModeKey("open"), 1);
    GameStatic::setTotalNumberSongUnlock(5);
    UseAds(AdOutcome::Watched);
    // Three advertisements are needed. The label reads x3, x2 and x1 at the start of the rounds,
    // and the third watch opens the song in place of showing x0.
    for (int watched = 1; watched <= 3; ++watched) {
        SCOPED_TRACE(watched);
        OpenList();
        // Clears the toast of an earlier round, so that the check below reads one from this round.
        ToastManager::Instance()->showToast("");
        SongUI* row = Row("locked");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->numAdsRemainText->text, "x" + std::to_string(4 - watched));
        ClickOn(row->unlockButton->Find("Watch"));
        FinishAd([&] { return Count(m.watchAdsEvent + std::string("locked")) == watched; });
        EXPECT_EQ(Pref("ads_song_" + ModeKey("locked")), std::to_string(watched));
        const bool open = watched == 3;
        EXPECT_EQ(row->unlockGroup->activeSelf(), open);
        if (!open) {
            EXPECT_EQ(row->numAdsRemainText->text, "x" + std::to_string(3 - watched));
        }
        EXPECT_EQ(LastToast() == SongUI::kUnlockedText, open);
        // The level starts after each watched advertisement, including the first two that leave
        // the song locked.
        ASSERT_TRUE(StepUntil([&] { return Active() == m.level; }, 300));
        EXPECT_EQ(IdOf(Session()->GetCurrentSong()), "locked");
        EXPECT_EQ(Session()->gameMode, m.mode);
        EXPECT_EQ(Session()->eventId, m.eventId);
        EXPECT_EQ(Session()->gameNoteDirection, NoteDirection::UP_TO_DOWN);
    }
    EXPECT_EQ(Pref("unlock_song_" + ModeKey("locked")), "1");
    // Free play's lock and count of the song are untouched.
    EXPECT_EQ(Pref("unlock_song_locked"), "absent");
    EXPECT_EQ(Pref("ads_song_locked"), "absent");
    // Up from 5 by one: three advertisements make a single unlock.
    EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), 6);
    EXPECT_EQ(GameStatic::getListLastSongsUnlock().back(), "locked") << "the song, not the mode's key";
    EXPECT_EQ(Count("FreePlay:PlaySong:locked"), 3);
}

TEST_P(ModeSongRowTest, NoAdToShowCountsNothingAndStartsNothing) {
    MakeGame(Songs({{"locked", "Locked Door", "B"}}));
    GameStatic::setTotalNumberSongUnlock(5);
    UseAds(AdOutcome::Failed);
    OpenList();
    // Starts capturing after the list is built, so the awaited message can come only from the
    // click.
    engine::LogCapture log;
    SongUI* row = Row("locked");
    ASSERT_NE(row, nullptr);
    ClickOn(row->unlockButton->Find("Watch"));
    ASSERT_TRUE(StepUntil([&] { return log.Contains("No ads avaiable now"); }, 300));
    // Gives a start or a late count time to happen before the checks that nothing did.
    Step(120);
    EXPECT_EQ(LastToast(), SongUI::kNoAdsText);
    // The key must not have been written at all, not even with a count of 0.
    EXPECT_EQ(Pref("ads_song_" + ModeKey("locked")), "absent");
    EXPECT_EQ(row->numAdsRemainText->text, "x3");
    EXPECT_EQ(Active(), GetParam().list);
    EXPECT_EQ(Count(GetParam().watchAdsEvent + std::string("locked")), 0);
    EXPECT_EQ(Count("FreePlay:PlaySong:locked"), 0);
}

TEST_P(ModeSongRowTest, TheRowsShowTheBestScoresOfTheModesLevel) {
    const ModeCase& m = GetParam();
    MakeGame(Songs({{"a", "A", "a"}, {"b", "B", "b"}}));
    for (const char* id : {"a", "b"}) GameStatic::setSongStatus(ModeKey(id), 1);
    // What the level saves: under the session's event id before the song id.
    GameStatic::saveHighScore(m.eventId + std::string("a"), 12345);
    // Free play's and the other mode's scores are not this mode's.
    GameStatic::saveHighScore("b", 700);
    GameStatic::saveHighScore(m.otherPrefix + std::string("b"), 800);
    OpenList();
    ASSERT_NE(Row("a"), nullptr);
    ASSERT_NE(Row("b"), nullptr);
    EXPECT_EQ(ScoreLabel(Row("a"))->text, "Highscore: 12,345");
    EXPECT_TRUE(ScoreLabel(Row("a"))->object()->activeInHierarchy());
    // Song b has scores saved, but under other keys, so its label stays hidden and shows no
    // borrowed number.
    EXPECT_FALSE(ScoreLabel(Row("b"))->object()->activeSelf());
}

// The interstitial a start asks for once the game has been launched often
// enough, except on the way to a level that is not in the game yet.
TEST_P(ModeSongRowTest, TheInterstitialIsAskedForOnlyOnTheWayToALevelInTheGame) {
    const ModeCase& m = GetParam();
    MakeGame(Songs({{"a", "A", "a"}}));
    GameStatic::setSongStatus(ModeKey("a"), 1);
    SetLaunches(5);
    for (bool inGame : {true, false}) {
        SCOPED_TRACE(inGame ? "in the game" : "not in the game");
        // Registers the level again under the same name as a placeholder. The registration stays
        // in force, so the round with the real level has to come first.
        if (!inGame) engine::SceneManager::RegisterPlaceholder(m.level, [] {});
        // Each round has its own count and its own network, so requests from the first cannot make
        // the second look as if it asked.
        int asks = 0;
        engine::AdNetwork::Set(std::make_unique<InterstitialCounter>(&asks));
        testing_support::OpenAdPacing();
        OpenList();
        ClickOn(Row("a")->unlockGroup->Find("Play"));
        ASSERT_TRUE(StepUntil([&] { return Active() == m.level; }, 300));
        // How many requests are made is left open; what matters is whether there was one.
        EXPECT_EQ(asks > 0, inGame);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeSongRowTest, testing::ValuesIn(kModes),
                         [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

}  // namespace
