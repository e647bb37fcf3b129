// Bodies moved by code or by the fixed step, run through the engine's own frame loop.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/task/task.h"
#include "engine/time/time.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

// Counts the fixed steps the loop runs and keeps the body's place before each.
struct StepLog : Component {
    Rigidbody* body = nullptr;
    std::vector<Vec3> before;
    void FixedUpdate() override { before.push_back(body->transform().position()); }
    int steps() const { return static_cast<int>(before.size()); }
};

class BodiesTest : public PhysicsTest {
protected:
    Rigidbody* MakeBody(Vec3 at) {
        Object* o = Object::Create("Ball");
        o->transform().SetLocalPosition(at);
        o->AddComponent<SphereCollider>();
        auto* b = o->AddComponent<Rigidbody>();
        log_ = Object::Create("Log")->AddComponent<StepLog>();
        log_->body = b;
        return b;
    }
    StepLog* log_ = nullptr;
};

// Semi-implicit Euler from p0 and v0 over n steps of dt: v_k = v0 + k g dt, p_n = p0 + sum of v_k dt.
Vec3 Expected(Vec3 p0, Vec3 v0, Vec3 g, float dt, int n) {
    const float fn = static_cast<float>(n);
    return p0 + v0 * (fn * dt) + g * (dt * dt * fn * (fn + 1) / 2);
}

void ExpectNear(Vec3 a, Vec3 b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST_F(BodiesTest, ASimulatedBodyFliesOffUnderGravityOneIntegratorStepPerFixedStep) {
    Rigidbody* b = MakeBody({0, 2, 0});
    b->SetVelocity({0, 0, 15});
    Step(60);  // one second: fifty fixed steps of 0.02 s
    ASSERT_EQ(log_->steps(), 50);
    const Vec3 expected = Expected({0, 2, 0}, {0, 0, 15}, Physics::gravity(), Time::fixedDeltaTime(), 50);
    ExpectNear(b->transform().position(), expected, 1e-4f);
    ExpectNear(b->velocity(), Vec3{0, -9.81f, 15}, 1e-4f);
    // Not the exact parabola: the integrator's own path, a little lower.
    EXPECT_LT(b->transform().position().y, 2 - 9.81f / 2);
}

TEST_F(BodiesTest, GravityOffOrChangedMovesTheBodyByItsOwnRule) {
    struct Case {
        const char* what;
        bool useGravity;
        Vec3 gravity;
        Vec3 velocity;
    };
    const Case cases[] = {
        {"no gravity: a straight line", false, {0, -9.81f, 0}, {1, 2, 3}},
        {"sideways gravity", true, {4, 0, 0}, {0, 0, -2}},
        {"no gravity and no velocity: it stays", false, {0, -9.81f, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Physics::SetGravity(c.gravity);
        Rigidbody* b = MakeBody({1, 1, 1});
        b->useGravity = c.useGravity;
        b->SetVelocity(c.velocity);
        Step(30);
        const Vec3 g = c.useGravity ? c.gravity : Vec3{};
        ExpectNear(b->transform().position(), Expected({1, 1, 1}, c.velocity, g, 0.02f, log_->steps()), 1e-4f);
        World::DestroyImmediate(b->object());
        World::DestroyImmediate(log_->object());
    }
}

TEST_F(BodiesTest, AKinematicBodyGoesWhereCodePutsItUntilItIsLetGo) {
    Rigidbody* b = MakeBody({0, 1, 0});
    b->SetKinematic(true);
    b->SetVelocity({0, 0, 15});  // kept, not acted on
    Step(10);
    EXPECT_EQ(b->transform().position(), (Vec3{0, 1, 0}));
    b->transform().SetPosition({0, 1, 5});
    Step(10);
    EXPECT_EQ(b->transform().position(), (Vec3{0, 1, 5}));

    // Let go: it flies with the velocity it was given, from where code left it.
    b->SetKinematic(false);
    const int from = log_->steps();
    Step(12);
    const int n = log_->steps() - from;
    ASSERT_GT(n, 0);
    ExpectNear(b->transform().position(), Expected({0, 1, 5}, {0, 0, 15}, Physics::gravity(), 0.02f, n), 1e-4f);

    // Caught again: it stops at once and forgets its speed, so letting it go drops it from rest.
    b->SetKinematic(true);
    EXPECT_EQ(b->velocity(), Vec3{});
    const Vec3 caught = b->transform().position();
    Step(5);
    EXPECT_EQ(b->transform().position(), caught);
    b->SetKinematic(false);
    const int from2 = log_->steps();
    Step(6);
    ExpectNear(b->transform().position(),
               Expected(caught, {}, Physics::gravity(), 0.02f, log_->steps() - from2), 1e-4f);
}

TEST_F(BodiesTest, TheVelocityMayBeGivenBeforeOrAfterLettingGo) {
    for (bool velocityFirst : {true, false}) {
        SCOPED_TRACE(velocityFirst ? "velocity first" : "let go first");
        Rigidbody* b = MakeBody({0, 0, 0});
        b->SetKinematic(true);
        Step(3);
        if (velocityFirst) b->SetVelocity({0, 0, 10});
        b->SetKinematic(false);
        if (!velocityFirst) b->SetVelocity({0, 0, 10});
        const int from = log_->steps();
        Step(9);
        ExpectNear(b->transform().position(),
                   Expected({}, {0, 0, 10}, Physics::gravity(), 0.02f, log_->steps() - from), 1e-4f);
        World::DestroyImmediate(b->object());
        World::DestroyImmediate(log_->object());
    }
}

TEST_F(BodiesTest, ABodyOnAChildMovesInTheWorldUnderAMovingParent) {
    // The visible ball is a child; its runner moves forward each frame until the ball is let go.
    Object* runner = Object::Create("Runner");
    runner->transform().SetLocalPosition({0, 0, 10});
    Object* ball = Object::Create("Ball", runner);
    ball->transform().SetLocalPosition({1, 2, 0});
    auto* body = ball->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    Step(5);
    runner->transform().Translate({0, 0, 3});
    EXPECT_EQ(ball->transform().position(), (Vec3{1, 2, 13}));
    Step(5);
    EXPECT_EQ(ball->transform().position(), (Vec3{1, 2, 13}));
    body->SetKinematic(false);
    body->SetVelocity({0, 0, 15});
    log_ = Object::Create("Log")->AddComponent<StepLog>();
    log_->body = body;
    Step(20);
    ExpectNear(ball->transform().position(),
               Expected({1, 2, 13}, {0, 0, 15}, Physics::gravity(), 0.02f, log_->steps()), 1e-3f);
}

TEST_F(BodiesTest, ADisabledBodyOrOneOnAnInactiveObjectStandsStill) {
    Rigidbody* b = MakeBody({0, 5, 0});
    b->SetEnabled(false);
    Step(10);
    EXPECT_EQ(b->transform().position(), (Vec3{0, 5, 0}));
    b->SetEnabled(true);
    b->object()->SetActive(false);
    Step(10);
    EXPECT_EQ(b->transform().position(), (Vec3{0, 5, 0}));
    b->object()->SetActive(true);
    Step(10);
    EXPECT_LT(b->transform().position().y, 5);
}

TEST_F(BodiesTest, ATaskWaitingForTheNextFixedStepSeesTheBodyMoved) {
    Rigidbody* b = MakeBody({0, 0, 0});
    b->useGravity = false;
    b->SetVelocity({0, 0, 10});
    std::vector<Vec3> seen;
    log_->StartTask([](Rigidbody* body, std::vector<Vec3>* out) -> Task {
        for (int i = 0; i < 3; ++i) {
            co_await NextFixedStep();
            out->push_back(body->transform().position());
        }
    }(b, &seen));
    Step(4);
    ASSERT_EQ(seen.size(), 3u);
    // FixedUpdate saw the place before each step; the task, the place after it.
    for (size_t i = 0; i < seen.size(); ++i) {
        ExpectNear(seen[i], log_->before[i] + Vec3{0, 0, 0.2f}, 1e-5f);
        ExpectNear(seen[i], Vec3{0, 0, 0.2f * static_cast<float>(i + 1)}, 1e-5f);
    }
}

TEST_F(BodiesTest, NoFixedStepRunsWhileTimeStandsStill) {
    Rigidbody* b = MakeBody({0, 5, 0});
    Time::SetTimeScale(0);
    Step(30);
    EXPECT_EQ(log_->steps(), 0);
    EXPECT_EQ(b->transform().position(), (Vec3{0, 5, 0}));
    // At half speed, half as many steps in the same frames.
    Time::SetTimeScale(0.5f);
    Step(60);
    EXPECT_EQ(log_->steps(), 25);
}
