// The tutorial played end to end in the real Game scene, headless: its
// stage, characters, note skin, chart and both tracks from the assets, the
// countdown, every note, the play record at the end and the result screen
// that tells it, with its replay bringing the level in again.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"
#include "foundation/game_constants.h"
#include "foundation/player_counters.h"
#include "foundation/session/level_controller.h"
#include "music/character.h"
#include "music/map_data.h"
#include "music/music_controller.h"
#include "music/song.h"
#include "play/auto_play.h"
#include "play/box_base.h"
#include "play/game_controller.h"
#include "play/game_ui.h"
#include "play/record/game_play_record.h"
#include "play/vorn_game_result.h"
#include "scenes/level_start.h"
#include "scenes/scenes.h"
#include "tests/support/engine_fixture.h"
#include "tests/support_game/game_scene_test.h"

namespace {

class TutorialLevelTest : public testing_support::GameSceneTest {
protected:

    // Starts the tutorial in free play and plays it to its record.
    void Play(bool autoplay) {
        std::string error;
        ASSERT_TRUE(scenes::StartFreePlay(Song::TutorialId, DifficultMode::normal, error)) << error;
        if (autoplay) engine::Object::Create("AutoPlay")->AddComponent<AutoPlay>();
        Step();
        level = GameController::THIS.get();
        ASSERT_NE(level, nullptr);
        level->onTouchBox.AddListener([this](BoxBase* b) {
            if (b && !b->isOpponent) offsets.push_back(level->lastHitOffsetMs);
        });
        ASSERT_TRUE(StepUntil([&] { return level->isLevelFinished() || level->isLoadFailed(); }, 60 * 70));
        ASSERT_FALSE(level->isLoadFailed());
        for (const ChartSegment& segment : level->musicController->levelData.tracks)
            for (const ChartGroup& group : segment.notes)
                for (const ChartRow& row : group) playerNotes += row.mustHitSection ? 1 : 0;
    }

    GameController* level = nullptr;
    std::vector<float> offsets;
    int playerNotes = 0;
};

TEST_F(TutorialLevelTest, AutoplayHitsEveryPlayerNotePerfectlyOnItsBeat) {
    Play(true);
    ASSERT_GT(playerNotes, 10);
    const auto record = level->PlayRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->SongId, "tutorial");
    EXPECT_EQ(record->PerfectCount, playerNotes);
    EXPECT_EQ(record->GoodCount + record->CoolCount + record->MissCount, 0);
    EXPECT_FLOAT_EQ(record->Accuracy, 100);
    EXPECT_EQ(record->TopPercent, 1);
    EXPECT_TRUE(record->IsWin);
    EXPECT_GT(record->Score, 0);
    EXPECT_EQ(record->GetPressedLaneCount(), 4);
    ASSERT_EQ(offsets.size(), static_cast<size_t>(playerNotes));
    // The first notes travel before the music starts, to within a frame; after that exactly on the beat.
    for (size_t i = 0; i < offsets.size(); ++i) EXPECT_LE(std::fabs(offsets[i]), 1000.0f / 60) << "note " << i;
    // The stage, its three singers and the skin's lanes were there.
    MapData* stage = level->mapData.get();
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->myPlayer && stage->opPlayer && stage->girlFriendPlayer);
    EXPECT_EQ(level->listTouchEffect.size(), 4u);
}

TEST_F(TutorialLevelTest, WithoutTouchesEveryPlayerNoteIsMissed) {
    Play(false);
    const auto record = level->PlayRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->MissCount, playerNotes);
    EXPECT_EQ(record->PerfectCount + record->GoodCount + record->CoolCount, 0);
    EXPECT_EQ(record->Score, 0);
    // The first song of the list is the one a loss does not end: it plays to its last note.
    EXPECT_TRUE(record->IsWin);
}

TEST_F(TutorialLevelTest, TheResultTellsTheRecordAndItsReplayBringsTheLevelInAgain) {
    Play(true);
    ASSERT_TRUE(level->gameUI->gGameResult->activeSelf());
    auto* result = level->gameUI->gGameResult->GetComponent<VornGameResult>();
    ASSERT_TRUE(StepUntil([&] { return result->isInfoShown; }, 60 * 8));
    const auto record = level->PlayRecord();
    ASSERT_TRUE(record);
    const std::string text = result->txtResult->text;
    EXPECT_NE(text.find("<color=#43FFED>Sick:" + std::to_string(record->PerfectCount) + "</color>"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Accuracy:100%"), std::string::npos) << text;
    EXPECT_NE(text.find("Top 1% player"), std::string::npos) << text;
    EXPECT_TRUE(result->btnHome->activeSelf()) << "free play offers home";

    const engine::Handle<GameController> played(level);
    result->OnClickBtnReplay();
    ASSERT_TRUE(StepUntilReal([&] {
        return !played && GameController::THIS && engine::SceneManager::ActiveSceneName() == "Game";
    }));
}

}  // namespace
