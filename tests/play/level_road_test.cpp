// A level's road after play, in the real Game scene, headless on the virtual
// clock with the real week 1 content: the result screen and the next song
// through a story week to its week-clear screen, losses with the revival
// offer until the revivals are used up, pauses and focus loss in the middle
// of a song with the music and notes still meeting, and a replay.
#include <gtest/gtest.h>

#include "engine/ui/button.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene_manager.h"
#include "foundation/game_constants.h"
#include "foundation/level_controller.h"
#include "music/health_bar.h"
#include "music/music_controller.h"
#include "music/song.h"
#include "play/auto_play.h"
#include "play/box_base.h"
#include "play/game_controller.h"
#include "play/game_over_controller.h"
#include "play/game_play_record.h"
#include "play/game_ui.h"
#include "play/replay_game.h"
#include "scenes/level_start.h"
#include "scenes/scenes.h"
#include "tests/support/engine_fixture.h"
#include "tests/support_game/ads_helper.h"
#include "tests/support_game/game_scene_test.h"
#include "ui/dialog.h"
#include "ui/player_counters.h"

namespace {

const std::vector<std::string> kWeek1 = {"week1-porch-lights", "week1-paper-boats", "week1-night-drive"};
constexpr int kMinute = 60 * 60;

bool Shown(const engine::Handle<engine::Object>& o) { return o && o->activeInHierarchy(); }

float MusicTimeOf() {
    GameController* level = GameController::THIS.get();
    return level && level->musicController ? level->musicController->GetCurrentTimePlay() : -1;
}

class LevelRoadTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // Nobody is at the keys: the week's story boxes move on by themselves, as in a headless run.
        Dialog::advanceByItself = true;
        engine::HouseAdNetwork::Settings ads;
        ads.adSeconds = 1;
        ads.closesItself = true;
        testing_support::StartHouseAds(ads);
    }

    void TearDown() override {
        Dialog::advanceByItself = false;
        GameSceneTest::TearDown();
    }

    AutoPlay* AddAutoPlay() {
        engine::Object* o = engine::Object::Create("AutoPlay");
        o->DontDestroyOnLoad();
        return o->AddComponent<AutoPlay>();
    }

    // Story week 1 on one of its songs (0 is the week's first).
    void StartWeek1At(int songInWeek) {
        std::string error;
        ASSERT_TRUE(scenes::StartStoryWeek(1, DifficultMode::normal, error)) << error;
        session = LevelController::ins.get();
        ASSERT_NE(session, nullptr);
        if (songInWeek > 0) {
            session->currentSongId += songInWeek;
            engine::SceneManager::LoadScene(LevelController::GetSceneGameName());
        }
        Step(2);
        ASSERT_NE(GameController::THIS.get(), nullptr);
        ASSERT_EQ(Level()->songID, kWeek1[static_cast<size_t>(songInWeek)]);
    }

    void StartFreePlay(const std::string& id) {
        std::string error;
        ASSERT_TRUE(scenes::StartFreePlay(id, DifficultMode::normal, error)) << error;
        session = LevelController::ins.get();
        Step();
    }

    static GameController* Level() { return GameController::THIS.get(); }
    static float MusicTime() { return MusicTimeOf(); }

    LevelController* session = nullptr;
};

TEST_F(LevelRoadTest, AutoplayGoesThroughEachResultToTheWeekClearAndOnToTheNextWeek) {
    StartWeek1At(0);
    AddAutoPlay()->pressResultNext = true;
    std::vector<std::string> played;
    std::vector<std::shared_ptr<GamePlayRecord>> records;
    engine::Handle<GameController> seen;
    auto watch = [&] {
        GameController* level = Level();
        if (level && level->isLevelFinished() && seen.get() != level) {
            seen = level;
            played.push_back(level->songID);
            records.push_back(level->PlayRecord());
        }
        return level && Shown(level->gameUI->gWeekClear);
    };
    ASSERT_TRUE(StepUntil(watch, 6 * kMinute));
    EXPECT_EQ(played, kWeek1);
    for (const auto& record : records) {
        ASSERT_TRUE(record);
        EXPECT_TRUE(record->IsWin);
        EXPECT_EQ(record->MissCount, 0);
        EXPECT_GT(record->Score, 0);
    }
    ASSERT_EQ(records.size(), 3u);
    // Each song's score reaches the session once, when the player moves on from it.
    EXPECT_EQ(session->currentScore, records[0]->Score + records[1]->Score);
    EXPECT_TRUE(records[2]->IsClearWeek);
    EXPECT_EQ(Level()->songID, kWeek1.back());
    EXPECT_FALSE(Shown(Level()->gameUI->gGameResult));

    // The week-clear button opens week 2 and starts its first song.
    engine::Handle<GameController> last(Level());
    Level()->OnBtnClearWeekClick();
    ASSERT_TRUE(StepUntil([&] { return Level() && Level() != last.get() && Level()->isStarted; }, 20 * 60));
    EXPECT_EQ(Level()->songID, session->GetWeekSong(2).front()->id);
    EXPECT_GE(LevelController::GetCurrentWeekUnlock("", NoteDirection::UP_TO_DOWN), 2);
    EXPECT_EQ(session->currentScore, records[0]->Score + records[1]->Score + records[2]->Score);
    EXPECT_EQ(session->numRevival, 0);
}

TEST_F(LevelRoadTest, SkippingTheTutorialGoesOnToTheFirstWeekOnce) {
    std::string error;
    ASSERT_TRUE(scenes::StartStoryWeek(0, DifficultMode::normal, error)) << error;
    session = LevelController::ins.get();
    ASSERT_TRUE(StepUntil([] { return Level() && Level()->isPlaying(); }, 60 * 20));
    ASSERT_EQ(Level()->songID, "tutorial");
    engine::Object* skip = Level()->gameUI->gButtonSkipTutorial.get();
    ASSERT_TRUE(skip && skip->activeInHierarchy()) << "offered in the story's tutorial";
    auto* button = skip->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    engine::Handle<GameController> tutorial(Level());
    button->onClick.Invoke();
    button->onClick.Invoke();  // a second press is not a second skip
    ASSERT_TRUE(StepUntil([&] { return Level() && Level() != tutorial.get() && Level()->isStarted; }, 60 * 30));
    EXPECT_EQ(Level()->songID, kWeek1.front());
    EXPECT_GE(LevelController::GetCurrentWeekUnlock("", NoteDirection::UP_TO_DOWN), 1);
    EXPECT_FALSE(Shown(Level()->gameUI->gButtonSkipTutorial)) << "not offered past the tutorial";
}

TEST_F(LevelRoadTest, FreePlayNextGoesToTheFollowingSongOfTheList) {
    StartFreePlay(Song::TutorialId);
    AddAutoPlay()->pressResultNext = true;
    engine::Handle<GameController> first(Level());
    ASSERT_TRUE(StepUntil([&] { return first && first->isLevelFinished(); }, kMinute));
    const int score = first->score;
    ASSERT_TRUE(StepUntil([&] { return Level() && Level() != first.get() && Level()->isStarted; }, 20 * 60));
    EXPECT_EQ(session->currentSongId, 1);
    EXPECT_EQ(Level()->songID, session->listSong[1]->id);
    EXPECT_EQ(session->currentScore, score);
    EXPECT_EQ(session->gameMode, GameMode::FreePlay);
}

TEST_F(LevelRoadTest, LossesOfferRevivalsUntilTheyAreUsedThenTheGameIsOver) {
    // An old player (past the free-revival launches) losing late in the song gets the ad offer.
    engine::Prefs::SetInt(PlayerCounters::kLaunchCountKey, GameConstants::MAX_LAUNCHES_FOR_FREE_REVIVAL + 1);
    StartWeek1At(1);
    // Some notes hit, for a score, then none.
    int hits = 0;
    AddAutoPlay()->filter = [&](const BoxBase&) { return ++hits <= 12; };

    int offers = 0;
    int gameOvers = 0;
    std::vector<float> lossAt;
    GameController* level = Level();
    const int startRevivals = session->numRevival;
    ASSERT_EQ(startRevivals, 0);
    while (true) {
        ASSERT_TRUE(StepUntil([&] { return level->isRevivalOffered() || level->isLevelFinished(); }, 3 * kMinute));
        if (level->isLevelFinished()) {
            ++gameOvers;
            break;
        }
        ++offers;
        const float before = MusicTime();
        lossAt.push_back(before);
        EXPECT_GT(before, static_cast<float>(GameConstants::MAX_SONG_TIME_FOR_FREE_REVIVAL));
        GameUI* ui = level->gameUI.get();
        engine::Object* panel = Shown(ui->gReplayAutoScreen) ? ui->gReplayAutoScreen.get() : ui->gReplayScreen.get();
        ASSERT_TRUE(panel && panel->activeInHierarchy());
        const int score = level->score;
        panel->GetComponent<ReplayGame>()->ShowAdsRewardToRevival();
        ASSERT_TRUE(StepUntil([&] { return level->gameState == GameState::PLAYING; }, 20 * 60));
        // Two seconds back, full health, and no loss in the first three seconds after.
        EXPECT_NEAR(MusicTime(), before - GameConstants::TIME_MUSIC_REWIND_ON_REVIVAL, 0.05f);
        EXPECT_FLOAT_EQ(level->healthBar->currentHealth, level->healthBar->MAX_HEALTH);
        EXPECT_EQ(level->score, score);
        const float health = level->healthBar->currentHealth;
        StepUntil([&] { return MusicTime() > before - 2 + GameConstants::TIME_UNDEAD_AFTER_REVIVAL - 0.1f; }, 10 * 60);
        EXPECT_FLOAT_EQ(level->healthBar->currentHealth, health);
        EXPECT_EQ(session->numRevival, offers);
    }
    EXPECT_EQ(offers, GameConstants::MAX_REVIVAL);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_TRUE(Shown(level->gameUI->gGameOver));
    const auto record = level->PlayRecord();
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->IsWin);
    EXPECT_FALSE(record->IsClearWeek);
    EXPECT_GT(level->score, 0);
    // The score counts once, however many revivals came between.
    EXPECT_EQ(session->currentScore, level->score);
}

// Where in the song the pause comes, and how.
struct PauseCase {
    const char* name;
    std::function<bool(GameController*)> when;
    bool byFocus;
    bool twice;  // paused again during the resume's countdown
};

class PauseTest : public LevelRoadTest, public testing::WithParamInterface<int> {};

const std::vector<PauseCase>& PauseCases() {
    static const std::vector<PauseCase> cases = {
        {"first countdown", [](GameController* l) { return l->isStarted && l->gameState == GameState::PREPARING; },
         false, false},
        {"boxes' first travel",
         [](GameController* l) { return l->gameState == GameState::PLAYING && l->generationTime > 0.3f; }, false,
         true},
        {"mid-song", [](GameController*) { return MusicTimeOf() > 12; }, false, true},
        {"mid-song, focus lost", [](GameController*) { return MusicTimeOf() > 20; }, true, false},
    };
    return cases;
}

TEST_P(PauseTest, ThePauseHoldsEverythingAndAfterItEveryNoteStillMeetsItsBeat) {
    const PauseCase& c = PauseCases()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(c.name);
    StartFreePlay(Song::TutorialId);
    AddAutoPlay();
    GameController* level = Level();
    ASSERT_NE(level, nullptr);
    std::vector<float> offsets;
    level->onTouchBox.AddListener([&](BoxBase* b) {
        if (b && !b->isOpponent) offsets.push_back(level->lastHitOffsetMs);
    });
    ASSERT_TRUE(StepUntil([&] { return c.when(level); }, kMinute));

    engine::Object* panel = engine::Object::Create("PausePanel");
    panel->SetActive(false);
    auto pause = [&] {
        if (c.byFocus) {
            level->gameUI->OnPauseButtonClick(panel);  // the panel is open when the app goes away
            engine::Application::SetFocus(false);
        } else {
            level->PauseGame();
        }
    };
    auto resume = [&] {
        if (c.byFocus) engine::Application::SetFocus(true);
        else level->ResumeGame();
    };
    pause();
    ASSERT_EQ(level->gameState, GameState::PAUSE);
    const float music = MusicTime();
    const float generation = level->generationTime;
    const float container = level->boxsContainer->transform().position().y;
    Step(120);
    EXPECT_FLOAT_EQ(MusicTime(), music);
    EXPECT_FLOAT_EQ(level->generationTime, generation);
    EXPECT_FLOAT_EQ(level->boxsContainer->transform().position().y, container);
    resume();
    EXPECT_EQ(level->gameState, GameState::PREPARING);
    if (c.byFocus) {
        EXPECT_FALSE(panel->activeInHierarchy());
    }
    if (c.twice) {
        Step(60);
        level->PauseGame();
        Step(30);
        EXPECT_EQ(level->gameState, GameState::PAUSE);
        EXPECT_FLOAT_EQ(MusicTime(), music);
        level->ResumeGame();
        // Only the last resume's countdown runs: the one it cut short does not start play early.
        const float countdown = level->generationTime > 0 && MusicTime() > 0 ? 3.0f : std::fabs(3 - level->timeMoving);
        Step(static_cast<int>(countdown * 60) - 5);
        EXPECT_EQ(level->gameState, GameState::PREPARING);
        EXPECT_FLOAT_EQ(MusicTime(), music);
    }
    ASSERT_TRUE(StepUntil([&] { return level->isLevelFinished(); }, 2 * kMinute));
    const auto record = level->PlayRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->MissCount, 0);
    EXPECT_EQ(record->GoodCount + record->CoolCount, 0);
    EXPECT_GT(record->PerfectCount, 10);
    for (size_t i = 0; i < offsets.size(); ++i) EXPECT_LE(std::fabs(offsets[i]), 1000.0f / 60) << "note " << i;
}

INSTANTIATE_TEST_SUITE_P(Moments, PauseTest, testing::Range(0, 4));

TEST_F(LevelRoadTest, ASongWithAStartTimeBeginsThereWithItsNotesOnTheBeat) {
    std::string error;
    ASSERT_TRUE(scenes::StartFreePlay(Song::TutorialId, DifficultMode::normal, error)) << error;
    session = LevelController::ins.get();
    session->GetCurrentSong()->startTime = 20;
    engine::SceneManager::LoadScene(LevelController::GetSceneGameName());
    Step(2);
    AddAutoPlay();
    GameController* level = Level();
    std::vector<float> offsets;
    std::vector<float> times;
    level->onTouchBox.AddListener([&](BoxBase* b) {
        if (b && !b->isOpponent) {
            offsets.push_back(level->lastHitOffsetMs);
            times.push_back(b->noteStartTime);
        }
    });
    ASSERT_TRUE(StepUntil([&] { return level->isLevelFinished(); }, kMinute));
    session->GetCurrentSong()->startTime = 0;
    const auto record = level->PlayRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->MissCount, 0);
    ASSERT_FALSE(times.empty());
    // Nothing before the start time is played.
    EXPECT_GE(*std::min_element(times.begin(), times.end()), 20 - 0.5f);
    for (size_t i = 0; i < offsets.size(); ++i) EXPECT_LE(std::fabs(offsets[i]), 1000.0f / 60) << "note " << i;
}

TEST_F(LevelRoadTest, FocusLossPausesOnlyDuringPlay) {
    StartFreePlay(Song::TutorialId);
    GameController* level = Level();
    ASSERT_TRUE(StepUntil([&] { return MusicTime() > 5; }, kMinute));
    engine::Application::SetFocus(false);
    EXPECT_EQ(level->gameState, GameState::PAUSE);
    const float music = MusicTime();
    Step(60);
    EXPECT_FLOAT_EQ(MusicTime(), music);
    engine::Application::SetFocus(true);
    EXPECT_EQ(level->gameState, GameState::PREPARING);
    // A resume counts down three seconds, then the music goes on where it stopped.
    Step(3 * 60 - 5);
    EXPECT_EQ(level->gameState, GameState::PREPARING);
    ASSERT_TRUE(StepUntil([&] { return level->gameState == GameState::PLAYING; }, 30));
    Step(2);
    EXPECT_NEAR(MusicTime(), music, 0.05f);
    // At the result the level stays where it is.
    ASSERT_TRUE(StepUntil([&] { return level->isLevelFinished(); }, kMinute));
    engine::Application::SetFocus(false);
    engine::Application::SetFocus(true);
    EXPECT_EQ(level->gameState, GameState::PRE_GAME_OVER);
}

TEST_F(LevelRoadTest, ReplayFromTheGameOverRestartsTheWeekCleanly) {
    StartWeek1At(1);
    int hits = 0;
    AddAutoPlay()->filter = [&](const BoxBase&) { return ++hits <= 8; };
    GameController* lost = Level();
    ASSERT_TRUE(StepUntil([&] { return lost->isRevivalOffered(); }, 3 * kMinute));
    GameUI* ui = lost->gameUI.get();
    engine::Object* panel = Shown(ui->gReplayAutoScreen) ? ui->gReplayAutoScreen.get() : ui->gReplayScreen.get();
    panel->GetComponent<ReplayGame>()->Skip();
    ASSERT_TRUE(lost->isLevelFinished());
    ASSERT_TRUE(Shown(ui->gGameOver));
    EXPECT_GT(session->currentScore, 0);
    ui->OnBtnReplayClick();
    ui->OnBtnReplayClick();  // a second press does nothing more
    EXPECT_TRUE(ui->gGameOver->GetComponent<GameOverController>()->isReplayPress);
    engine::Handle<GameController> old(lost);
    // The week's first song talks before it starts.
    ASSERT_TRUE(StepUntil([&] { return Level() && Level() != old.get() && Level()->isStarted; }, 45 * 60));
    hits = 0;
    GameController* level = Level();
    // A story week replays from its first song, scores and revivals cleared.
    EXPECT_EQ(level->songID, kWeek1.front());
    EXPECT_EQ(session->currentScore, 0);
    EXPECT_EQ(session->numRevival, 0);
    EXPECT_EQ(level->score, 0);
    // It plays and scores like a first start.
    EXPECT_TRUE(StepUntil([&] { return level->score > 0; }, kMinute));
    EXPECT_EQ(level->gameState, GameState::PLAYING);
    EXPECT_FALSE(Shown(level->gameUI->gGameOver));
}

TEST_F(LevelRoadTest, GoingHomeWhileTheNextLevelLoadsHeldStillLeaves) {
    StartWeek1At(1);
    GameController* level = Level();
    ASSERT_TRUE(StepUntil([&] { return level->isRevivalOffered(); }, 3 * kMinute));
    level->gameOver();
    // The replay's load starts first, then the player goes home instead.
    level->StartLoadNextLevel();
    level->GoToHome();
    level->NextLevel();  // ignored: the level is already being left
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::ActiveSceneName() == "Home"; }, 20 * 60));
    EXPECT_EQ(session->currentSongId, 2);
}

}  // namespace
