// A challenge goal played in the real GameChallenge scene, headless on the
// virtual clock with our road map and songs: a goal broken mid-song freezes
// the level a frame or two after the miss and opens the broken panel, whose
// Enter plays the goal again; a goal
// met is stored as got over before the win panel reads the store; a song
// played to its end without the goal shows LOSE and stores nothing; and the
// live goal text follows the play from before the first note.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/simulated_input.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/analytics_sink.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "foundation/session/challenge_storage.h"
#include "music/music_controller.h"
#include "play/auto_play.h"
#include "play/game_ui.h"
#include "play/record/game_play_record.h"
#include "progress/activity/play_record_condition.h"
#include "progress/challenge.h"
#include "progress/challenge_play.h"
#include "progress/challenge_result.h"
#include "scenes/level_start.h"
#include "tests/support_game/level_scene_test.h"
#include "tests/support_game/recording_analytics.h"

namespace {

constexpr int kMinute = 60 * 60;

bool Shown(const engine::Object* o) { return o && o->activeInHierarchy(); }
bool Shown(const engine::Handle<engine::Object>& o) { return Shown(o.get()); }

class ChallengePlayTest : public testing_support::LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        engine::AnalyticsSink::Set(std::make_unique<testing_support::RecordingAnalytics>(&designEvents));
    }
    void TearDown() override {
        GameController::notDie = false;
        BaseChallenge::PlayingChallenge = nullptr;
        BaseChallenge::PlayingChallengeAchievement = nullptr;
        engine::AnalyticsSink::Set(nullptr);
        LevelSceneTest::TearDown();
    }

    static ChallengeGameController* Level() { return dynamic_cast<ChallengeGameController*>(GameController::THIS.get()); }

    // The goal's level, up to its first frame of play.
    ChallengeGameController* Play(const std::string& challenge, const std::string& goal) {
        std::string error;
        EXPECT_TRUE(scenes::StartChallengeGoal(challenge, goal, error)) << error;
        EXPECT_TRUE(StepUntil([] { return Level() && Level()->isStarted; }, 20 * 60));
        return Level();
    }

    static void AddAutoPlay() {
        engine::Object* o = engine::Object::Create("AutoPlay");
        o->DontDestroyOnLoad();
        o->AddComponent<AutoPlay>();
    }

    int Count(const std::string& id) const { return static_cast<int>(std::count(designEvents.begin(), designEvents.end(), id)); }
    static int Stored(const char* prefix, const std::string& c, const std::string& g) {
        return engine::Prefs::GetInt(ChallengeStorage::Key(prefix, c, g), 0);
    }
    static std::string LiveText() {
        const auto* live = engine::World::FindObjectOfType<ChallengeGameLiveUpdate>();
        return live && live->txtChallengeGameInformation ? live->txtChallengeGameInformation->text : "<none>";
    }
    static std::string Focused() {
        engine::Selectable* s = engine::EventSystem::selected();
        return s ? s->name() : "";
    }

    std::vector<std::string> designEvents;
};

TEST_F(ChallengePlayTest, TheFirstMissOfANoMissGoalFreezesPlayAndOpensTheBrokenPanel) {
    ChallengeGameController* level = Play("first", "");
    ASSERT_NE(level, nullptr);
    const BaseChallenge::GoalPtr goal = BaseChallenge::PlayingChallengeAchievement;
    ASSERT_TRUE(goal);
    ASSERT_EQ(goal->id, "clean");
    // The goal's lines show before the first note, from an empty record.
    EXPECT_EQ(LiveText(), goal->LiveUpdate(GamePlayRecord()));
    EXPECT_FALSE(LiveText().empty());

    // Nobody touches a note: the first one passes the line as a miss.
    int frame = 0, missFrame = -1;
    ASSERT_TRUE(StepUntil(
        [&] {
            ++frame;
            if (missFrame < 0 && level->scoreKeeper.missCount > 0) missFrame = frame;
            return level->gameState == GameState::PAUSE;
        },
        kMinute));
    ASSERT_GT(missFrame, 0);
    // The break test runs on the hub's next dispatch, the freeze on the one after: never the same frame.
    EXPECT_GE(frame - missFrame, 1);
    EXPECT_LE(frame - missFrame, 2);
    EXPECT_TRUE(level->isChallengeBroken());

    const std::shared_ptr<GamePlayRecord> record = level->PlayRecord();
    ASSERT_TRUE(record);
    EXPECT_GE(record->MissCount, 1);
    ChallengeBrokenGameResult* panel = level->challengeBrokenGameResult.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel->object()));
    EXPECT_EQ(panel->txtContent->text, goal->LiveUpdate(*record));
    EXPECT_EQ(LiveText(), goal->LiveUpdate(*record)) << "the live text caught the miss too";
    EXPECT_TRUE(Shown(panel->btnUnlockWithAds)) << "never got over";
    EXPECT_TRUE(Shown(panel->btnReplay));
    EXPECT_FALSE(Shown(level->challengeGameResult->object()));
    EXPECT_FALSE(Shown(level->gameUI->gGameOver));

    // Frozen: the song and the record stand where the goal broke, well short of the song's end.
    MusicController* music = level->musicController.get();
    const float at = music->GetCurrentTimePlay();
    const int misses = record->MissCount;
    Step(120);
    EXPECT_EQ(level->gameState, GameState::PAUSE);
    EXPECT_FLOAT_EQ(music->GetCurrentTimePlay(), at);
    EXPECT_EQ(record->MissCount, misses);
    EXPECT_LT(at, music->songLength - 10);
    EXPECT_FALSE(level->isLevelFinished());

    EXPECT_GE(Count("IChallengeEvent:OnBrokeChallenge:first-light:clean:playing"), 1);
    EXPECT_EQ(Count("IChallengeEvent:OnBrokeChallenge:first-light:clean:endGame"), 0);
    EXPECT_EQ(Count("IChallengeEvent:OnChallengeCollected:first-light:clean"), 0);
    EXPECT_EQ(Stored(ChallengeStorage::kGetOverPrefix, "first-light", "clean"), 0);
    EXPECT_EQ(Focused(), "Replay") << "Enter replays";

    // Enter: the same goal again, in a new challenge level that plays from the start.
    engine::Handle<GameController> broken(level);
    engine::SimulatedInput::KeyPress(SDLK_RETURN);
    // The stage's story box comes again before the countdown.
    ASSERT_TRUE(StepUntil([&] { return Level() && Level() != broken.get() && Level()->isStarted; }, 40 * 60));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneController::SCENE_GAME_CHALLENGE);
    EXPECT_FALSE(Level()->isChallengeBroken());
    EXPECT_EQ(BaseChallenge::PlayingChallengeAchievement, goal);
    EXPECT_EQ(LiveText(), goal->LiveUpdate(GamePlayRecord()));
}

TEST_F(ChallengePlayTest, AGoalMetIsStoredBeforeTheWinPanelReadsTheStore) {
    ChallengeGameController* level = Play("first", "clean");
    ASSERT_NE(level, nullptr);
    AddAutoPlay();
    ChallengeGameResult* panel = level->challengeGameResult.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Shown(panel->object()); }, 3 * kMinute));
    EXPECT_FALSE(level->isChallengeBroken());
    EXPECT_TRUE(level->isLevelFinished());
    EXPECT_FALSE(Shown(level->gameUI->gGameResult)) << "the base result never shows in a challenge";

    EXPECT_TRUE(panel->isWin());
    EXPECT_EQ(panel->txtGameResult->text, ChallengeGameResult::kWin);
    const auto record = level->PlayRecord();
    EXPECT_EQ(record->MissCount, 0);
    EXPECT_EQ(panel->txtResult->text, panel->goal->EndUpdate(PlayRecordCondition(record)));
    EXPECT_TRUE(Shown(panel->btnNext));
    EXPECT_FALSE(Shown(panel->btnReplay));
    EXPECT_FALSE(Shown(panel->btnUnlockAndNext)) << "the goal was stored as got over first";
    EXPECT_TRUE(Shown(panel->btnHome));

    EXPECT_EQ(Stored(ChallengeStorage::kGetOverPrefix, "first-light", "clean"), 1);
    EXPECT_EQ(Stored(ChallengeStorage::kGetOverByAdsPrefix, "first-light", "clean"), 0);
    EXPECT_EQ(Count("IChallengeEvent:OnChallengeCollected:first-light:clean"), 1);
    EXPECT_EQ(Count("IChallengeEvent:OnBrokeChallenge:first-light:clean:playing"), 0);
    EXPECT_EQ(Count("IChallengeEvent:OnBrokeChallenge:first-light:clean:endGame"), 0);
    EXPECT_EQ(Count("IChallengeEvent:OnStartedChallenge:first-light:clean"), 1);

    // Enter would take Next; Escape goes back to the road map.
    Step(2);
    EXPECT_EQ(Focused(), "Next");
    engine::SimulatedInput::KeyPress(SDLK_ESCAPE);
    EXPECT_TRUE(StepUntil([] { return engine::SceneManager::ActiveSceneName() == SceneController::SCENE_CHALLENGE; },
                          10 * 60));
}

TEST_F(ChallengePlayTest, ASongPlayedToItsEndWithoutTheGoalLosesAndStoresNothing) {
    // A score goal cannot break mid-song; with health kept, the untouched song runs to its end.
    GameController::notDie = true;
    ChallengeGameController* level = Play("paper-trail", "score");
    ASSERT_NE(level, nullptr);
    ChallengeGameResult* panel = level->challengeGameResult.get();
    ASSERT_TRUE(StepUntil([&] { return Shown(panel->object()); }, 3 * kMinute));
    EXPECT_FALSE(level->isChallengeBroken());
    EXPECT_FALSE(panel->isWin());
    EXPECT_EQ(panel->txtGameResult->text, ChallengeGameResult::kLose);
    EXPECT_FALSE(Shown(panel->btnNext));
    EXPECT_TRUE(Shown(panel->btnReplay));
    EXPECT_TRUE(Shown(panel->btnUnlockAndNext));
    EXPECT_EQ(Count("IChallengeEvent:OnBrokeChallenge:paper-trail:score:endGame"), 1);
    EXPECT_EQ(Count("IChallengeEvent:OnBrokeChallenge:paper-trail:score:playing"), 0);
    EXPECT_EQ(Stored(ChallengeStorage::kGetOverPrefix, "paper-trail", "score"), 0);
    Step(2);
    EXPECT_EQ(Focused(), "Replay");
}

}  // namespace
