// Stages that ask for it: the front layer follows the stage's pans by a factor,
// and the camera shakes on the player's hits and comes back to rest.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "music/map_data.h"
#include "play/auto_play.h"
#include "play/camera_shake.h"
#include "play/game_controller.h"
#include "play/scene_motion.h"
#include "scenes/level_start.h"
#include "tests/support_game/level_scene_test.h"

namespace {

// Both tests need real hits, so the fixture lets AutoPlay play the song and each test steps frames
// until the perfect count rises.
class StageMotionTest : public testing_support::LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        engine::Object* o = engine::Object::Create("AutoPlay");
        // Made before Play starts the song, so the object has to outlive the change to the level's
        // scene.
        o->DontDestroyOnLoad();
        o->AddComponent<AutoPlay>();
    }
    static GameController* Level() { return GameController::THIS.get(); }
    void Play(const std::string& song) {
        std::string error;
        ASSERT_TRUE(scenes::StartFreePlay(song, DifficultMode::normal, error)) << error;
        // Level() is null until the level is up, so it is tested first; waiting for mapData as
        // well lets the tests use the stage at once. Gives up after 3600 steps.
        ASSERT_TRUE(StepUntil([] { return Level() && Level()->isPlaying() && Level()->mapData; }, 60 * 60));
    }
};

TEST_F(StageMotionTest, AStageAskingForItShakesOnHitsAndItsFrontLayerFollowsThePans) {
    Play("week8-full-throttle");
    MapData* stage = Level()->mapData.get();
    EXPECT_FLOAT_EQ(stage->shakeOnHit, 0.12f);
    engine::Object* front = stage->object()->Find("front");
    ASSERT_NE(front, nullptr);
    const ParallaxBackground* parallax = front->GetComponent<ParallaxBackground>();
    ASSERT_NE(parallax, nullptr);
    EXPECT_FLOAT_EQ(parallax->parallaxEffectMultiplier, 0.25f);
    EXPECT_EQ(stage->object()->Find("background")->GetComponent<ParallaxBackground>(), nullptr);

    // Counted from here, so a perfect hit made earlier cannot end the wait below.
    const int before = Level()->scoreKeeper.perfectCount;
    // Stops in the step where the count rises, so the duration is read before the shake can run
    // out.
    ASSERT_TRUE(StepUntil([&] { return Level()->scoreKeeper.perfectCount > before; }, 60 * 30));
    CameraShake* shake = CameraShake::Instance();
    EXPECT_GT(shake->shakeDuration, 0) << "a hit shakes the camera";
    // Between hits the camera comes back to where the level keeps it.
    engine::Camera* camera = Level()->mainCamera.get();
    // Waits for exactly zero, so a shake that never quite ends fails after 60 steps.
    ASSERT_TRUE(StepUntil([&] { return shake->shakeDuration == 0; }, 60));
    EXPECT_FLOAT_EQ(camera->transform().localPosition().z, -10);
}

TEST_F(StageMotionTest, AStageThatAsksNothingStaysStill) {
    Play("week1-porch-lights");
    MapData* stage = Level()->mapData.get();
    EXPECT_EQ(stage->shakeOnHit, 0);
    EXPECT_TRUE(stage->layerMotions.empty());
    const int before = Level()->scoreKeeper.perfectCount;
    // Without a hit first, a zero duration would prove nothing.
    ASSERT_TRUE(StepUntil([&] { return Level()->scoreKeeper.perfectCount > before; }, 60 * 30));
    EXPECT_EQ(CameraShake::Instance()->shakeDuration, 0);
}

}  // namespace
