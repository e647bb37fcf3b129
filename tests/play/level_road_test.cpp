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

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "foundation/game_constants.h"
#include "foundation/player_counters.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "foundation/string_utils.h"
#include "music/map_data.h"
#include "music/music_controller.h"
#include "music/song.h"
#include "play/auto_play.h"
#include "play/box_base.h"
#include "play/game_controller.h"
#include "play/game_over_controller.h"
#include "play/game_ui.h"
#include "play/health_bar.h"
#include "play/record/game_play_record.h"
#include "play/replay_game.h"
#include "play/vorn_game_result.h"
#include "scenes/level_start.h"
#include "scenes/scenes.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/prefs_on_disk.h"
#include "tests/support_game/ads_helper.h"
#include "tests/support_game/game_scene_test.h"
#include "tests/support_game/level_scene_test.h"
#include "ui/kit/dialog.h"

namespace {

const std::vector<std::string> kWeek1 = {"week1-porch-lights", "week1-paper-boats", "week1-night-drive"};
constexpr int kMinute = 60 * 60;

bool Shown(const engine::Handle<engine::Object>& o) { return o && o->activeInHierarchy(); }

float MusicTimeOf() {
    GameController* level = GameController::THIS.get();
    return level && level->musicController ? level->musicController->GetCurrentTimePlay() : -1;
}

class LevelRoadTest : public testing_support::LevelSceneTest {
protected:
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
            // On the result, before any button: the song's best is on disk, as a killed game would leave it.
            EXPECT_TRUE(Shown(level->gameUI->gGameResult)) << level->songID;
            EXPECT_EQ(testing_support::OnDisk(engine::Prefs::path(), "high_score_" + level->songID), level->scoreKeeper.score)
                << level->songID;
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
    // Each song's score reaches the session once, as its result comes up; the clear opens week 2 there too.
    EXPECT_EQ(session->currentScore, records[0]->Score + records[1]->Score + records[2]->Score);
    for (size_t i = 0; i < kWeek1.size(); ++i) EXPECT_EQ(GameStatic::getHighScore(kWeek1[i]), records[i]->Score);
    EXPECT_EQ(GameStatic::getHighScore("week-1"), session->currentScore);
    EXPECT_EQ(testing_support::OnDisk(engine::Prefs::path(), "current-week-unlock"), 2);
    EXPECT_TRUE(records[2]->IsClearWeek);
    EXPECT_EQ(Level()->songID, kWeek1.back());
    EXPECT_FALSE(Shown(Level()->gameUI->gGameResult));

    // The week-clear button opens week 2 and starts its first song.
    engine::Handle<GameController> last(Level());
    Level()->OnBtnClearWeekClick();
    ASSERT_TRUE(StepUntil([&] { return Level() && Level() != last.get() && Level()->isStarted; }, 20 * 60));
    EXPECT_EQ(Level()->songID, session->GetWeekSong(2).front()->id);
    EXPECT_EQ(LevelController::GetCurrentWeekUnlock("", NoteDirection::UP_TO_DOWN), 2);
    EXPECT_EQ(session->currentScore, records[0]->Score + records[1]->Score + records[2]->Score);
    EXPECT_EQ(session->numRevival, 0);
}

TEST_F(LevelRoadTest, AfterTheTutorialWeekTheFirstWeekCountsItsScoreFromZero) {
    std::string error;
    ASSERT_TRUE(scenes::StartStoryWeek(0, DifficultMode::normal, error)) << error;
    session = LevelController::ins.get();
    AddAutoPlay()->pressResultNext = true;
    ASSERT_TRUE(StepUntil([] { return Level() && Shown(Level()->gameUI->gWeekClear); }, 3 * kMinute));
    const int tutorialScore = Level()->scoreKeeper.score;
    ASSERT_GT(tutorialScore, 0);
    engine::Handle<GameController> tutorial(Level());
    Level()->OnBtnClearWeekClick();
    ASSERT_TRUE(StepUntil([&] { return Level() && Level() != tutorial.get() && Level()->isStarted; }, 20 * 60));
    GameController* level = Level();
    EXPECT_EQ(level->songID, kWeek1.front());
    auto hudScore = [&] {
        const std::string& text = level->gameUI->textInfo->text;
        const size_t at = text.find("Score:");
        return at == std::string::npos ? std::string() : text.substr(at, text.find(" |", at) - at);
    };
    EXPECT_EQ(hudScore(), "Score:0");
    // Within the week it runs with the level's points alone, then with the songs before.
    ASSERT_TRUE(StepUntil([&] { return level->scoreKeeper.score > 100; }, kMinute));
    EXPECT_EQ(hudScore(), "Score:" + StringUtils::getNumberDot(level->scoreKeeper.score));
    // The story's total keeps every song since the start.
    EXPECT_EQ(session->currentScore, tutorialScore);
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
    const int score = first->scoreKeeper.score;
    ASSERT_TRUE(StepUntil([&] { return Level() && Level() != first.get() && Level()->isStarted; }, 20 * 60));
    EXPECT_EQ(session->currentSongId, 1);
    EXPECT_EQ(Level()->songID, session->listSong[1]->id);
    EXPECT_EQ(session->currentScore, score);
    EXPECT_EQ(session->gameMode, GameMode::FreePlay);
}

TEST_F(LevelRoadTest, TheResultKeepsTheScoreOnceWhicheverWayThePlayerLeaves) {
    struct Case {
        const char* button;
        bool scoreStaysInTheSession;  // a replay starts the session's score again
    };
    const Case cases[] = {{"next", true}, {"replay", false}, {"home", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TearDown();
        SetUp();
        engine::Prefs::DeleteAll();  // nothing kept from the case before
        StartFreePlay(Song::TutorialId);
        AddAutoPlay();
        engine::Handle<GameController> level(Level());
        ASSERT_TRUE(StepUntil([&] { return level->isLevelFinished(); }, kMinute));
        const int score = level->scoreKeeper.score;
        ASSERT_GT(score, 0);
        EXPECT_EQ(session->currentScore, score);
        auto* result = level->gameUI->gGameResult->GetComponent<VornGameResult>();
        const std::string button = c.button;
        if (button == "next") result->OnClickBtnNext();
        else if (button == "replay") result->OnClickBtnReplay();
        else result->OnClickBtnHome();
        ASSERT_TRUE(StepUntil([&] { return !level; }, 20 * 60)) << "the level is left";
        EXPECT_EQ(GameStatic::getHighScore(Song::TutorialId), score);
        EXPECT_EQ(session->currentScore, c.scoreStaysInTheSession ? score : 0);
    }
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
        const int score = level->scoreKeeper.score;
        panel->GetComponent<ReplayGame>()->ShowAdsRewardToRevival();
        ASSERT_TRUE(StepUntil([&] { return level->gameState == GameState::PLAYING; }, 20 * 60));
        // Two seconds back, full health, and no loss in the first three seconds after.
        EXPECT_NEAR(MusicTime(), before - GameConstants::TIME_MUSIC_REWIND_ON_REVIVAL, 0.05f);
        EXPECT_FLOAT_EQ(level->healthBar->currentHealth, level->healthBar->MAX_HEALTH);
        EXPECT_EQ(level->scoreKeeper.score, score);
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
    EXPECT_GT(level->scoreKeeper.score, 0);
    // The score counts once, however many revivals came between, and a lost song is no one's best.
    EXPECT_EQ(session->currentScore, level->scoreKeeper.score);
    for (const std::string& key : {kWeek1[1], std::string("week-1"), std::string("mode-story")})
        EXPECT_FALSE(engine::Prefs::HasKey("high_score_" + key)) << key;
}

// What the level went through before the pause.
enum class Road {
    Play,        // the tutorial, every note played
    Revived,     // a song lost with no note played, revived by the offer's ad, then every note played
    EndAnimated  // the tutorial, every note played, with a closing animation on its stage
};

// How far the road has come, for the moment's test.
struct RoadSoFar {
    bool revived = false;
    float playingGeneration = -1;  // generationTime when play went on after the revival
};

// How the level is paused and let go on.
enum class How {
    Button,         // the level's pause and resume
    FocusOverPanel, // the pause button's panel is open when the app goes away, and back
    Focus           // the app goes away and comes back
};

// Where in the song the pause comes, and how.
struct PauseCase {
    const char* name;
    std::function<bool(GameController*, const RoadSoFar&)> when;
    How how;
    bool twice;  // paused again during the resume's countdown
    Road road = Road::Play;
};

class PauseTest : public LevelRoadTest, public testing::WithParamInterface<int> {};

const std::vector<PauseCase>& PauseCases() {
    using S = GameState;
    static const std::vector<PauseCase> cases = {
        {"first countdown", [](GameController* l, auto&) { return l->isStarted && l->gameState == S::PREPARING; },
         How::Button, false},
        {"boxes' first travel",
         [](GameController* l, auto&) { return l->gameState == S::PLAYING && l->generationTime > 0.3f; },
         How::Button, true},
        {"mid-song", [](GameController*, auto&) { return MusicTimeOf() > 12; }, How::Button, true},
        {"mid-song, focus lost", [](GameController*, auto&) { return MusicTimeOf() > 20; }, How::FocusOverPanel,
         false},
        {"first countdown, focus lost",
         [](GameController* l, auto&) { return l->isStarted && l->gameState == S::PREPARING; }, How::Focus, false},
        {"boxes' first travel, focus lost",
         [](GameController* l, auto&) { return l->gameState == S::PLAYING && l->generationTime > 0.3f; },
         How::Focus, false},
        {"mid-song, focus lost without the panel", [](GameController*, auto&) { return MusicTimeOf() > 20; },
         How::Focus, false},
        {"revival's half second, focus lost",
         [](GameController* l, const RoadSoFar& r) {
             return r.revived && l->gameState == S::GAME_OVER && !l->gameUI->isCountingDown();
         },
         How::Focus, false, Road::Revived},
        {"revival countdown, focus lost",
         [](GameController* l, const RoadSoFar& r) {
             return r.revived && l->gameState == S::GAME_OVER && l->gameUI->isCountingDown();
         },
         How::Focus, false, Road::Revived},
        {"revival countdown, paused",
         [](GameController* l, const RoadSoFar& r) {
             return r.revived && l->gameState == S::GAME_OVER && l->gameUI->isCountingDown();
         },
         How::Button, true, Road::Revived},
        {"boxes' travel after the revival, focus lost",
         [](GameController* l, const RoadSoFar& r) {
             return r.playingGeneration >= 0 && l->generationTime > r.playingGeneration + 0.3f;
         },
         How::Focus, false, Road::Revived},
        {"closing animation, focus lost",
         [](GameController* l, auto&) { return l->gameState == S::PRE_GAME_OVER && l->animationTask.IsRunning(); },
         How::Focus, false, Road::EndAnimated},
    };
    return cases;
}

// A stage object that plays for two seconds.
engine::Object* TwoSecondAnimation() {
    std::string error;
    auto controller = engine::AnimatorController::Parse(
        R"({"states":[{"name":"bow","clip":{"frames":["enginetest/spinner.png","enginetest/spinner.png","enginetest/spinner.png","enginetest/spinner.png"],"fps":2}}]})", &error);
    engine::Object* o = engine::Object::Create("Bow");
    o->AddComponent<engine::SpriteRenderer>();
    o->AddComponent<engine::Animator>()->SetController(controller);
    o->SetActive(false);
    return o;
}

TEST_P(PauseTest, ThePauseHoldsEverythingAndAfterItEveryNoteStillMeetsItsBeat) {
    const PauseCase& c = PauseCases()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(c.name);
    // A level that can be lost is any but the first of the list.
    StartFreePlay(c.road == Road::Revived ? kWeek1.front() : Song::TutorialId);
    RoadSoFar road;
    AddAutoPlay()->filter = [&](const BoxBase&) { return c.road != Road::Revived || road.revived; };
    GameController* level = Level();
    ASSERT_NE(level, nullptr);
    std::vector<float> offsets;
    level->onTouchBox.AddListener([&](BoxBase* b) {
        if (b && !b->isOpponent) offsets.push_back(level->lastHitOffsetMs);
    });
    if (c.road == Road::EndAnimated) {
        ASSERT_TRUE(StepUntil([&] { return level->mapData.get() != nullptr; }, kMinute));
        level->mapData->listEndAnimation.emplace_back(TwoSecondAnimation());
    }
    if (c.road == Road::Revived) {
        ASSERT_TRUE(StepUntil([&] { return level->isRevivalOffered(); }, 3 * kMinute));
        GameUI* ui = level->gameUI.get();
        engine::Object* offer = Shown(ui->gReplayAutoScreen) ? ui->gReplayAutoScreen.get() : ui->gReplayScreen.get();
        offer->GetComponent<ReplayGame>()->ShowAdsRewardToRevival();
        ASSERT_TRUE(StepUntil([&] { return !level->isRevivalOffered(); }, 10 * 60));
        road.revived = true;
    }
    ASSERT_TRUE(StepUntil(
        [&] {
            if (road.revived && road.playingGeneration < 0 && level->gameState == GameState::PLAYING)
                road.playingGeneration = level->generationTime;
            return c.when(level, road);
        },
        kMinute));
    const int missesBefore = level->scoreKeeper.missCount;
    // The closing animation stands still where it is; the rest of a level waits in its pause.
    const GameState held = c.road == Road::EndAnimated ? GameState::PRE_GAME_OVER : GameState::PAUSE;

    engine::Object* panel = engine::Object::Create("PausePanel");
    panel->SetActive(false);
    auto pause = [&] {
        if (c.how == How::Button) {
            level->PauseGame();
            return;
        }
        if (c.how == How::FocusOverPanel) level->gameUI->OnPauseButtonClick(panel);
        engine::Application::SetFocus(false);
    };
    auto resume = [&] {
        if (c.how == How::Button) level->ResumeGame();
        else engine::Application::SetFocus(true);
    };
    pause();
    ASSERT_EQ(level->gameState, held);
    const float music = MusicTime();
    const float generation = level->generationTime;
    const float container = level->boxsContainer->transform().position().y;
    // Longer than the closing animation and the revival's countdown with its travel.
    Step(5 * 60);
    EXPECT_EQ(level->gameState, held);
    EXPECT_FLOAT_EQ(MusicTime(), music);
    EXPECT_FLOAT_EQ(level->generationTime, generation);
    EXPECT_FLOAT_EQ(level->boxsContainer->transform().position().y, container);
    EXPECT_FALSE(level->isLevelFinished());
    EXPECT_FALSE(level->gameUI->isCountingDown());
    resume();
    EXPECT_EQ(level->gameState, held == GameState::PAUSE ? GameState::PREPARING : held);
    if (c.how == How::FocusOverPanel) {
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
        const float countdown =
            !road.revived && level->generationTime > 0 && MusicTime() > 0 ? 3.0f : std::fabs(3 - level->timeMoving);
        Step(static_cast<int>(countdown * 60) - 5);
        EXPECT_EQ(level->gameState, GameState::PREPARING);
        EXPECT_FLOAT_EQ(MusicTime(), music);
    }
    ASSERT_TRUE(StepUntil([&] { return level->isLevelFinished(); }, 3 * kMinute));
    const auto record = level->PlayRecord();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->IsWin);
    EXPECT_EQ(level->scoreKeeper.missCount, missesBefore) << "no note missed after the pause";
    EXPECT_EQ(record->GoodCount + record->CoolCount, 0);
    EXPECT_GT(record->PerfectCount, 10);
    ASSERT_FALSE(offsets.empty());
    for (size_t i = 0; i < offsets.size(); ++i) EXPECT_LE(std::fabs(offsets[i]), 1000.0f / 60) << "note " << i;
}

INSTANTIATE_TEST_SUITE_P(Moments, PauseTest, testing::Range(0, static_cast<int>(PauseCases().size())));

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
    EXPECT_EQ(level->scoreKeeper.score, 0);
    // It plays and scores like a first start.
    EXPECT_TRUE(StepUntil([&] { return level->scoreKeeper.score > 0; }, kMinute));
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
