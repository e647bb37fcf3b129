// Trigger enter and exit, told once per change to both sides, and the same run twice.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

// Writes "<own object> enter <other collider's object>" lines into a shared list.
struct Listener : Component, ITriggerHandler {
    std::vector<std::string>* out = nullptr;
    void OnTriggerEnter(Collider& other) override { out->push_back(name() + " enter " + other.name()); }
    void OnTriggerExit(Collider& other) override { out->push_back(name() + " exit " + other.name()); }
};

class TriggersTest : public PhysicsTest {
protected:
    template <class C>
    C* Listen(C* collider) {
        Listen(collider->object());
        return collider;
    }
    void Listen(Object* o) { o->AddComponent<Listener>()->out = &events_; }
    std::vector<std::string> Take() { return std::exchange(events_, {}); }

    // A kinematic ball of radius 0.5, moved by code.
    SphereCollider* Ball(Vec3 at) {
        auto* s = Sphere("Ball", at, 0.5f);
        s->object()->AddComponent<Rigidbody>()->SetKinematic(true);
        return s;
    }
    // Moves an object and runs frames until one more fixed step has gone.
    void MoveAndStep(Object* o, Vec3 to) {
        o->transform().SetPosition(to);
        StepFixed();
    }
    void StepFixed() {
        const double before = Time::fixedTime;
        StepUntil([&] { return Time::fixedTime > before; }, 5);
    }

    std::vector<std::string> events_;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(TriggersTest, ABallPassingThroughAGateIsToldOnceInAndOnceOut) {
    auto* gate = Listen(Box("Gate", {0, 0, 5}, {4, 4, 1}));
    gate->isTrigger = true;
    auto* ball = Listen(Ball({0, 0, 0}));
    // The gate spans z 4.5 to 5.5: the ball touches it from z = 4 and still touches at z = 6.
    std::vector<std::pair<float, Lines>> path = {
        {3.5f, {}},
        {4.0f, {"Gate enter Ball", "Ball enter Gate"}},
        {4.5f, {}},
        {5.0f, {}},
        {6.0f, {}},
        {6.5f, {"Gate exit Ball", "Ball exit Gate"}},
        {7.0f, {}},
    };
    for (auto& [z, expected] : path) {
        SCOPED_TRACE(z);
        MoveAndStep(ball->object(), {0, 0, z});
        EXPECT_EQ(Take(), expected);
    }
    // Back in and straight through within one step: the pair changed twice but no step saw it.
    ball->object()->transform().SetPosition({0, 0, 5});
    ball->object()->transform().SetPosition({0, 0, 9});
    StepFixed();
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(TriggersTest, APairNeedsATriggerAndABodyThatIsNotShared) {
    struct Case {
        const char* what;
        bool gateIsTrigger, ballIsTrigger, gateHasBody, ballHasBody, oneBody;
        bool told;
    };
    const Case cases[] = {
        {"trigger gate, ball with a body", true, false, false, true, false, true},
        {"trigger ball with a body, solid gate", false, true, false, true, false, true},
        {"trigger gate with a body, ball without", true, false, true, false, false, true},
        {"two triggers, one body", true, true, false, true, false, true},
        {"no trigger", false, false, true, true, false, false},
        {"no body", true, true, false, false, false, false},
        {"both parts of one body", true, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object* root = Object::Create("Root");
        auto* gate = Listen(Box("Gate", {0, 0, 0}, {2, 2, 2}));
        auto* ball = Listen(Sphere("Ball", {5, 0, 0}, 0.5f));
        gate->isTrigger = c.gateIsTrigger;
        ball->isTrigger = c.ballIsTrigger;
        if (c.oneBody) {
            root->AddComponent<Rigidbody>()->SetKinematic(true);
            gate->object()->SetParent(root);
            ball->object()->SetParent(root);
        }
        if (c.gateHasBody) gate->object()->AddComponent<Rigidbody>()->SetKinematic(true);
        if (c.ballHasBody) ball->object()->AddComponent<Rigidbody>()->SetKinematic(true);
        StepFixed();
        MoveAndStep(ball->object(), {0.5f, 0, 0});
        MoveAndStep(ball->object(), {5, 0, 0});
        EXPECT_EQ(Take(), c.told ? (Lines{"Gate enter Ball", "Ball enter Gate", "Gate exit Ball", "Ball exit Gate"})
                                 : Lines{});
        World::DestroyImmediate(gate->object());
        World::DestroyImmediate(ball->object());
        World::DestroyImmediate(root);
    }
}

TEST_F(TriggersTest, TheBodysObjectHearsForAColliderOnItsChild) {
    // The ball's body sits on the runner; the sphere on its child.
    Object* runner = Object::Create("Runner");
    Listen(runner);
    runner->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* ball = Listen(Sphere("Ball", {0, 0, 0}, 0.5f));
    ball->object()->SetParent(runner);
    auto* star = Listen(Sphere("Star", {0, 0, 3}, 0.5f));
    star->isTrigger = true;
    MoveAndStep(runner, {0, 0, 2.5f});
    EXPECT_EQ(Take(), (Lines{"Ball enter Star", "Runner enter Star", "Star enter Ball"}));
}

TEST_F(TriggersTest, SwitchingAColliderOffEndsItsPairsAndOnStartsThemAgain) {
    auto* gate = Listen(Box("Gate", {0, 0, 0}, {2, 2, 2}));
    gate->isTrigger = true;
    auto* ball = Listen(Ball({0, 0, 0}));
    StepFixed();
    EXPECT_EQ(Take(), (Lines{"Gate enter Ball", "Ball enter Gate"}));
    // Disabled: the ball's object still hears the end; the gate's own listener too, as its object is active.
    gate->SetEnabled(false);
    StepFixed();
    EXPECT_EQ(Take(), (Lines{"Gate exit Ball", "Ball exit Gate"}));
    gate->SetEnabled(true);
    StepFixed();
    EXPECT_EQ(Take(), (Lines{"Gate enter Ball", "Ball enter Gate"}));
    // Deactivated: only the side still active hears it.
    ball->object()->SetActive(false);
    StepFixed();
    EXPECT_EQ(Take(), (Lines{"Gate exit Ball"}));
    ball->object()->SetActive(true);
    StepFixed();
    EXPECT_EQ(Take(), (Lines{"Gate enter Ball", "Ball enter Gate"}));
    // Letting the body go (or catching it) is no change to the pair.
    ball->attachedRigidbody()->SetKinematic(false);
    ball->attachedRigidbody()->useGravity = false;
    StepFixed();
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(TriggersTest, ADestroyedColliderEndsItsPairsWithoutAWord) {
    auto* gate = Listen(Box("Gate", {0, 0, 0}, {2, 2, 2}));
    gate->isTrigger = true;
    auto* ball = Listen(Ball({0, 0, 0}));
    StepFixed();
    Take();
    World::Destroy(gate->object());  // at the end of the frame
    StepFixed();
    StepFixed();
    EXPECT_EQ(Take(), Lines{});
    // A new gate in the same place is a new pair.
    Listen(Box("Gate2", {0, 0, 0}, {2, 2, 2}))->isTrigger = true;
    StepFixed();
    // Each pair is told from the side made first.
    EXPECT_EQ(Take(), (Lines{"Ball enter Gate2", "Gate2 enter Ball"}));
    (void)ball;
}

// A collectible that removes itself when a ball arrives, and a listener that destroys the other side at once.
struct Collectible : Component, ITriggerHandler {
    int* taken = nullptr;
    void OnTriggerEnter(Collider&) override {
        ++*taken;
        World::Destroy(object());
    }
    void OnTriggerExit(Collider&) override {}
};
struct Crusher : Component, ITriggerHandler {
    void OnTriggerEnter(Collider& other) override { World::DestroyImmediate(other.object()); }
    void OnTriggerExit(Collider&) override {}
};

TEST_F(TriggersTest, HandlersMayDestroyEitherSide) {
    auto* crusher = Box("Crusher", {0, 0, 20}, {2, 2, 2});
    crusher->isTrigger = true;
    crusher->object()->AddComponent<Crusher>();
    int taken = 0;
    for (int i = 0; i < 3; ++i) {
        auto* star = Sphere("Star" + std::to_string(i), {0, 0, 2.0f + 2.0f * static_cast<float>(i)}, 0.5f);
        star->isTrigger = true;
        star->object()->AddComponent<Collectible>()->taken = &taken;
    }
    auto* ball = Listen(Ball({0, 0, 0}));
    for (int z = 1; z <= 8; ++z) MoveAndStep(ball->object(), {0, 0, static_cast<float>(z)});
    EXPECT_EQ(taken, 3);
    EXPECT_EQ(Take(), (Lines{"Ball enter Star0", "Ball enter Star1", "Ball enter Star2"}));

    // The crusher, made first, is told first and removes the ball on the spot: the ball hears nothing.
    Handle<Object> gone(ball->object());
    MoveAndStep(ball->object(), {0, 0, 20});
    EXPECT_FALSE(gone);
    EXPECT_EQ(Take(), Lines{});
    StepFixed();
}

namespace {

// One scripted run: code carries a kinematic ball forward each fixed step, then
// lets it go and it falls on through a row of gates. Every fixed step's ball
// place and every event are kept.
struct Trace {
    std::vector<Vec3> places;
    std::vector<std::string> events;
};

struct Driver : Component {
    Rigidbody* ball = nullptr;
    Trace* run = nullptr;
    int steps = 0;
    void FixedUpdate() override {
        run->places.push_back(ball->transform().position());
        if (!ball->isKinematic()) return;
        ball->transform().Translate(Vec3{0.3f, 0, 15} * Time::fixedDeltaTime());
        if (++steps == 30) {
            ball->SetKinematic(false);
            ball->SetVelocity({0, 3, 15});
        }
    }
};

}  // namespace

TEST_F(TriggersTest, TheSameRunGivesTheSamePlacesAndEventsWhateverTheFrameRate) {
    auto play = [this](int fps) {
        Restart();
        Time::SetTargetFrameRate(fps);
        Trace run;
        events_.clear();
        for (int i = 0; i < 6; ++i) {
            const float z = 4.0f + 3.0f * static_cast<float>(i);
            Listen(Box("Gate" + std::to_string(i), {0, 0, z}, {8, 8, 1}))->isTrigger = true;
        }
        auto* ball = Listen(Ball({0, 1, 0}));
        auto* driver = Object::Create("Driver")->AddComponent<Driver>();
        driver->ball = ball->attachedRigidbody();
        driver->run = &run;
        Step(fps * 2);
        run.events = events_;
        return run;
    };
    const Trace a = play(60);
    ASSERT_EQ(a.places.size(), 100u);
    EXPECT_EQ(a.events.size(), 24u);  // in and out of all six gates, both sides told
    EXPECT_LT(a.places.back().y, 0);  // it did fall
    // Again, and at half the frame rate: bit for bit the same.
    for (int fps : {60, 30}) {
        SCOPED_TRACE(fps);
        const Trace b = play(fps);
        EXPECT_EQ(b.places, a.places);
        EXPECT_EQ(b.events, a.events);
    }
}
