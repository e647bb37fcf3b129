// Joystick movement inside a rectangle: the direction scaled to its larger
// axis, a step each frame, the bounds whichever way round, and the stop switch.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "music/lumbo/player_move_controller.h"
#include "tests/support/engine_fixture.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// Holds a target, two corner markers and a mover already wired together. Each test sets stick_ and
// the bounds, then calls Step to run frames.
class PlayerMoveControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        target_ = engine::Object::Create("Target");
        corner1_ = engine::Object::Create("Corner1");
        corner2_ = engine::Object::Create("Corner2");
        mover_ = engine::Object::Create("Mover")->AddComponent<PlayerMoveController>();
        mover_->target = target_;
        // The lambda reads stick_ at each call, so a test can change the stick between steps
        // without wiring the control again.
        mover_->inputControl = [this] { return stick_; };
    }
    // Corners given the other way round (top right first).
    void Bound(Vec3 low, Vec3 high) {
        corner1_->transform().SetPosition(high);
        corner2_->transform().SetPosition(low);
        mover_->boundaryTransform1 = corner1_;
        mover_->boundaryTransform2 = corner2_;
    }
    engine::Object* target_ = nullptr;
    engine::Object* corner1_ = nullptr;
    engine::Object* corner2_ = nullptr;
    PlayerMoveController* mover_ = nullptr;
    Vec2 stick_;
};

}  // namespace

// Both axes are divided by the larger absolute one, which keeps signs and proportion: (0.3, -0.6)
// over 0.6 gives (0.5, -1). A centred stick must give zero, not a division by zero.
TEST(PlayerMoveDirection, TheLargerAxisIsScaledToOne) {
    struct Case {
        Vec2 stick, direction;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}},          {{0.5f, 0.25f}, {1, 0.5f}}, {{0.3f, -0.6f}, {0.5f, -1}},
        {{-0.4f, 0.4f}, {-1, 1}},  // a tie goes to the horizontal rule
        {{0, -0.1f}, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stick.x << ", " << c.stick.y);
        const Vec2 d = PlayerMoveController::Direction(c.stick);
        EXPECT_FLOAT_EQ(d.x, c.direction.x);
        EXPECT_FLOAT_EQ(d.y, c.direction.y);
    }
}

// One frame moves the target 5 units along the larger axis, so direction (1, 0.5) adds (5, 2.5).
// Each axis is clamped alone: from (20, 10) the next step would reach (25, 12.5) and stops at (20,
// 12). Depth 7 lies outside the corners' z of 0 and must survive.
TEST_F(PlayerMoveControllerTest, TheTargetStepsEachFrameWithinTheBoundsAndKeepsItsDepth) {
    target_->transform().SetPosition({0, 0, 7});
    Bound({-20, -20, 0}, {20, 12, 0});
    stick_ = {0.5f, 0.25f};
    Step();
    EXPECT_EQ(target_->transform().position(), (Vec3{5, 2.5f, 7}));
    Step(2);
    EXPECT_EQ(target_->transform().position(), (Vec3{15, 7.5f, 7}));
    Step();  // both edges reached
    EXPECT_EQ(target_->transform().position(), (Vec3{20, 10, 7}));
    Step();
    EXPECT_EQ(target_->transform().position(), (Vec3{20, 12, 7}));

    // Direction (-0.5, -1) takes (2.5, 5) off the corner (20, 12), which shows that a clamped axis
    // moves away from its edge at once.
    stick_ = {-0.3f, -0.6f};
    Step();
    EXPECT_EQ(target_->transform().position(), (Vec3{17.5f, 7, 7}));

    mover_->canMove = false;
    Step(3);
    EXPECT_EQ(target_->transform().position(), (Vec3{17.5f, 7, 7}));
}
