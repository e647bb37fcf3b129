// The shooting level in the real scenes, headless: the keys and the mouse
// steer the sight and hold the trigger, and home leads back to the mode's list.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/lane_keys.h"
#include "engine/input/simulated_input.h"
#include "modes/shotting_game/gun_controller.h"
#include "modes/shotting_game/shotting_game_controller.h"
#include "scenes/level_start.h"
#include "tests/ui/scene_flow_fixture.h"

namespace {

// Runs against the level built from the real song "tutorial"; sixty steps make one second of play.
class ShootingFlowTest : public SceneFlowTest {
protected:
    // Null while no controller, or one of another kind, is current, so the waits below test the
    // pointer before they use it.
    static ShottingGameController* Level() {
        return dynamic_cast<ShottingGameController*>(GameController::THIS.get());
    }
    void StartLevel() {
        std::string error;
        ASSERT_TRUE(scenes::StartShootingPlay("tutorial", DifficultMode::normal, error)) << error;
        // A failed load ends the wait too, so it is reported on the next line and not as a timeout
        // after 1200 steps.
        ASSERT_TRUE(StepUntil([] { return Level() && (Level()->isPlaying() || Level()->isLoadFailed()); }, 60 * 20));
        ASSERT_FALSE(Level()->isLoadFailed());
        // The gun is waited for separately, because playing alone does not promise that its object
        // is active.
        ASSERT_TRUE(StepUntil([] { return Level()->gun() && Level()->gun()->object()->activeInHierarchy(); }, 10));
    }
};

TEST_F(ShootingFlowTest, TheKeysSteerTheSightAndSpaceHoldsTheTrigger) {
    StartLevel();
    ShottingGameController* level = Level();
    GunController* gun = level->gun();
    EXPECT_NEAR(level->SightPoint().y, level->PerfectLineY(false), 1e-4f) << "the sight stands on the line";
    EXPECT_EQ(engine::LaneKeys::Bindings(0).size(), 0u) << "no key plays a lane here";
    engine::SimulatedInput::KeyDown(SDLK_RIGHT);
    Step(30);
    engine::SimulatedInput::KeyUp(SDLK_RIGHT);
    Step();
    EXPECT_FLOAT_EQ(gun->sightX(), gun->maxX()) << "half a second takes it from the middle to the right end";
    EXPECT_FLOAT_EQ(gun->gunRotation().y, 23);
    // The A key steers left as well. Five steps need only take the sight off the right end, so no
    // exact place is asked for.
    engine::SimulatedInput::KeyDown(SDLK_a);
    Step(5);
    engine::SimulatedInput::KeyUp(SDLK_a);
    Step();
    EXPECT_LT(gun->sightX(), gun->maxX());
    // Steering by key must not hold the trigger.
    EXPECT_FALSE(level->triggerHeld());
    engine::SimulatedInput::KeyDown(SDLK_SPACE);
    Step(2);
    EXPECT_TRUE(level->triggerHeld());
    engine::SimulatedInput::KeyUp(SDLK_SPACE);
    Step(2);
    EXPECT_FALSE(level->triggerHeld());
}

TEST_F(ShootingFlowTest, TheMouseDragsTheSightAndFiresWhileHeld) {
    StartLevel();
    ShottingGameController* level = Level();
    GunController* gun = level->gun();
    // The drag is relative, so the expected place is worked out from where the sight stood before
    // the press.
    const float before = gun->sightX();
    // Down low on the screen, clear of the buttons, then a drag of a tenth of its width to the left.
    const engine::Vec2 at{270, 300};
    engine::SimulatedInput::MouseDown(engine::Input::kMouseLeft, at);
    Step(2);
    EXPECT_TRUE(level->triggerHeld());
    engine::SimulatedInput::MouseMove({216, 300});
    Step(2);
    const float range = gun->maxX() - gun->minX();
    // From 270 to 216 is 54 of 540, a tenth of the width. Doubled, it moves the sight a fifth of
    // its range to the left.
    EXPECT_NEAR(gun->sightX(), before - 54.0f / 540 * range * 2, 1e-3f);
    // Released where the drag ended, so letting go adds no further movement.
    engine::SimulatedInput::MouseUp(engine::Input::kMouseLeft, {216, 300});
    Step(2);
    EXPECT_FALSE(level->triggerHeld());
}

TEST_F(ShootingFlowTest, HomeLeadsBackToTheShootingList) {
    StartLevel();
    Level()->GoToHome();
    ASSERT_TRUE(UntilScene("LevelSelectShottingGame", 60 * 10));
    // The first test finds this list empty inside the level, so leaving has to bind the keys
    // again.
    EXPECT_FALSE(engine::LaneKeys::Bindings(0).empty()) << "the lane keys are back";
}

}  // namespace
