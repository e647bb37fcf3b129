// The small scene components: shakes that end exactly at rest, contact
// triggers that only answer listed detectors, swings out of step, a spin, a
// follower, and the one-line helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "foundation/do_trigger.h"
#include "foundation/random_util.h"
#include "play/camera_shake.h"
#include "play/scene_contacts.h"
#include "play/scene_helpers.h"
#include "play/scene_motion.h"
#include "tests/support/engine_fixture.h"

namespace {

// Gives the shake tests a camera and a way to measure how far it has moved from its rest place.
class SceneComponentsTest : public testing_support::EngineTest {
protected:
    // The position passed in is the rest place a shake has to return to. The camera must exist
    // before CameraShake::Instance() is called, since the shake picks it up as its camTransform.
    engine::Object* MainCamera(engine::Vec3 at) {
        engine::Object* o = engine::Object::Create("Main Camera");
        o->tag = "MainCamera";
        o->AddComponent<engine::Camera>();
        o->transform().SetLocalPosition(at);
        return o;
    }
    static float Distance(engine::Vec3 a, engine::Vec3 b) { return (a - b).Length(); }
};

TEST_F(SceneComponentsTest, AShakeByDurationShrinksAwayAndLeavesTheCameraAtRest) {
    const engine::Vec3 rest{1, 2, -10};
    engine::Object* cam = MainCamera(rest);
    CameraShake* shake = CameraShake::Instance();
    ASSERT_EQ(shake->camTransform.get(), cam) << "it takes the main camera when given none";
    shake->Shake(0.5f);
    // The largest offset within a span of frames is compared, not a single frame, because one
    // frame of a shake may happen to land near rest. Frames 1 to 6 stand for the start and 22 to
    // 29 for the last moments before the end at frame 30; running to 40 leaves time to settle.
    float early = 0, late = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        Step();
        const float off = Distance(cam->transform().localPosition(), rest);
        if (frame <= 6) early = std::max(early, off);
        if (frame >= 22 && frame <= 29) late = std::max(late, off);
    }
    EXPECT_GT(early, 0.05f);
    EXPECT_LT(late, early) << "it shrinks as its time runs out";
    EXPECT_EQ(shake->shakeDuration, 0);
    EXPECT_EQ(cam->transform().localPosition(), rest) << "exactly at rest once over (0.5 s is 30 frames)";
}

TEST_F(SceneComponentsTest, ASpawnedCallerShakesBrieflyThenEverythingSettles) {
    const engine::Vec3 rest{0, 0, -10};
    engine::Object* cam = MainCamera(rest);
    cam->AddComponent<ECCameraShake>();
    // The amount is static, shared by every ECCameraShake and kept from one test to the next, so
    // it is cleared before the first step.
    ECCameraShake::shakeAmount = 0;  // nothing shaking before
    Step();
    // Nothing calls the shake here: creating the caller and letting frames run must be enough to
    // start it.
    engine::Object::Create("Shot")->AddComponent<ECCameraShakeCaller>();
    bool moved = false;
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        // Remembers movement in any of the four frames, since the camera could be back at rest by
        // the last one.
        moved = moved || Distance(cam->transform().localPosition(), rest) > 0;
    }
    EXPECT_TRUE(moved);
    Step(6);  // 0.1 s of decay and a little more
    EXPECT_EQ(ECCameraShake::shakeAmount, 0);
    EXPECT_EQ(ECCameraShake::shakeDuration, 0);
    EXPECT_EQ(cam->transform().localPosition(), rest);
}

// Counts its calls, so that a trigger fired twice for one contact is told apart from one fired
// once.
struct CountingTrigger : DoTrigger {
    int fired = 0;
    void Trigger() override { ++fired; }
};

TEST_F(SceneComponentsTest, ContactTriggersFireOnlyForListedDetectors) {
    engine::Object* gate = engine::Object::Create("Gate");
    auto* box = gate->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 2, 2};
    auto* detector = gate->AddComponent<ColliderDetector>();
    detector->myID = "gate";
    detector->otherIDs = {"ball"};
    auto* first = gate->AddComponent<CountingTrigger>();
    auto* second = gate->AddComponent<CountingTrigger>();
    // Both triggers hang on one detector, and a single accepted contact must fire each of them
    // once.
    detector->triggers = {first, second};

    // Comers from far away, one at a time, through the gate.
    auto comer = [](const char* name, const char* id) {
        engine::Object* o = engine::Object::Create(name);
        // Starts 50 units off, well outside the gate's box, which reaches 1 unit from its centre.
        // The contact therefore begins with the later move and not on creation.
        o->transform().SetLocalPosition({0, 0, 50});
        o->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        // Kinematic, so gravity and collisions leave it where the test puts it.
        o->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        // Without an id there is no detector at all, which is a different case from a detector
        // whose id is not listed.
        if (id) o->AddComponent<ColliderDetector>()->myID = id;
        return o;
    };
    // The last value is the running total, since the counters are not reset between comers. Ball
    // has to come last: anyone after it would already find a count of 1.
    for (auto [name, id, fires] : {std::tuple{"Plain", (const char*)nullptr, 0}, std::tuple{"Stranger", "bird", 0},
                                   std::tuple{"Ball", "ball", 1}}) {
        engine::Object* o = comer(name, id);
        Step(2);
        o->transform().SetLocalPosition({0, 0, 0});
        Step(3);
        EXPECT_EQ(first->fired, fires) << name;
        EXPECT_EQ(second->fired, fires) << name;
        // Removed at once, so the next comer meets the gate alone.
        engine::World::DestroyImmediate(o);
    }
}

TEST_F(SceneComponentsTest, SwingsShownTogetherGoOutOfStepAndBothWays) {
    // A fixed seed makes the random phases and directions repeat on each run, so the counts below
    // cannot fail by chance.
    RandomUtil::Seed(7);
    std::set<float> phases;
    std::set<bool> directions;
    for (int i = 0; i < 8; ++i) {
        auto* swing = engine::Object::Create("Swing")->AddComponent<MovingLoop>();
        phases.insert(swing->phase());
        directions.insert(swing->speed > 0);
    }
    // Of eight swings at least seven must differ in phase, which leaves room for one repeat.
    EXPECT_GT(phases.size(), 6u);
    EXPECT_EQ(directions.size(), 2u);
    // The swing keeps within its range and reaches both ends.
    float lo = 1e9f, hi = -1e9f;
    // Samples four seconds every 0.01 s. The extremes must land within 0.01 of -3 and 3, which
    // catches a swing that falls short as well as one that overshoots.
    for (float t = 0; t < 4; t += 0.01f) {
        const float x = MovingLoop::XAt(t, 0.1f, 2, 3);
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    EXPECT_NEAR(lo, -3, 0.01f);
    EXPECT_NEAR(hi, 3, 0.01f);
}

TEST_F(SceneComponentsTest, ASpinTurnsOnceEachLoopAndAFollowerCatchesUp) {
    engine::Object* wheel = engine::Object::Create("Wheel");
    wheel->AddComponent<RotationLoop>()->timePerLoop = 1;
    Step(30);
    // Thirty frames are half of the one-second loop, and half a turn reads 180 whichever way the
    // wheel goes. A frame is worth 6 degrees, so the tolerance of 15 forgives about two frames.
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, 180, 15);

    engine::Object* target = engine::Object::Create("Target");
    engine::Object* follower = engine::Object::Create("Follower");
    follower->transform().SetPosition({0, 2, 0});
    auto* follow = follower->AddComponent<CameraFollow>();
    follow->target = target;
    follow->smoothDamp = 0.2f;
    // Lets the follower take its offset of 2 units up while the target is still at the origin.
    // Moving the target first would change that offset.
    Step();
    target->transform().SetPosition({10, 0, 0});
    Step(5);
    const float x = follower->transform().position().x;
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 10) << "damped, not a jump";
    // Two seconds, ten times the damping time, for the rest of the way.
    Step(120);
    EXPECT_NEAR(follower->transform().position().x, 10, 0.01f);
    EXPECT_NEAR(follower->transform().position().y, 2, 0.01f) << "the offset it started with";
}

TEST_F(SceneComponentsTest, HelpersDestroyPickAndHide) {
    // A handle turns false once its object is destroyed, where a raw pointer would be left
    // dangling.
    engine::Handle<engine::Object> doomed(engine::Object::Create("Doomed"));
    doomed->AddComponent<ECdestroyMe>()->deathtimer = 0.5f;
    // The timer of 0.5 s is 30 frames: still there at 25, gone by 35, with five frames to spare on
    // either side.
    Step(25);
    EXPECT_TRUE(doomed);
    Step(10);
    EXPECT_FALSE(doomed);

    engine::Object* parent = engine::Object::Create("Parent");
    // The parent stays inactive while its list is filled, so the pick happens on activation with
    // all three effects in place.
    parent->SetActive(false);
    std::vector<engine::Handle<engine::Object>> gos;
    for (int i = 0; i < 3; ++i) {
        engine::Object* g = engine::Object::Create("Effect" + std::to_string(i), parent);
        g->SetActive(false);
        gos.emplace_back(g);
    }
    auto* pick = parent->AddComponent<RadomParticles>();
    pick->gos = gos;
    parent->SetActive(true);
    int shown = 0;
    // Reads each effect's own flag, which adds 1 when it is on, so the sum is the number shown.
    for (auto& g : gos) shown += g->activeSelf();
    EXPECT_EQ(shown, 1);

    engine::Object* panel = engine::Object::Create("Panel");
    auto* hide = panel->AddComponent<HideWhenDisabled>();
    hide->SetEnabled(false);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
