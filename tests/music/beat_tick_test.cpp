// The beat clock on its own time, its listener list, and the two small
// listeners: an animation trigger and a scale pulse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/time/time.h"
#include "music/animation_tick.h"
#include "music/bpm_tick.h"
#include "music/image_scale_tick.h"
#include "tests/support/engine_fixture.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Object;

namespace {

// Both a component and a listener, so the clock can find it from its object. A tick adds one entry
// to each list, so the same index in frames and tempos describes the same tick.
struct Counter : engine::Component, IBeatTickListener {
    std::vector<int> frames;
    std::vector<int> tempos;
    void Tick(int bpm) override {
        frames.push_back(static_cast<int>(engine::Time::frameCount()));
        tempos.push_back(bpm);
    }
};

class BeatClockTest : public testing_support::EngineTest {
protected:
    // Lists the counter's object, not the component. Tests that need more entries add them before
    // the first Step, when the clock starts and subscribes what its list holds.
    BPMTick* Clock(int bpm) {
        auto* clock = Object::Create("clock")->AddComponent<BPMTick>();
        clock->bpm = bpm;
        counter = Object::Create("counter")->AddComponent<Counter>();
        clock->listTick.emplace_back(counter->object());
        return clock;
    }
    // Frame numbers counted from the clock's first frame.
    std::vector<int> Beats() const {
        std::vector<int> out;
        for (int f : counter->frames) out.push_back(f - firstFrame);
        return out;
    }
    Counter* counter = nullptr;
    int firstFrame = 0;
};

TEST_F(BeatClockTest, TicksInItsFirstFrameAndOnEachBeatAfter) {
    Clock(120);
    // No frame has run since the clock was made, and the next Step moves the count on first: made
    // at count 10, the clock first runs in frame 11, which Beats reports as 0.
    firstFrame = static_cast<int>(engine::Time::frameCount()) + 1;
    Step(100);
    // Frames of 1/60 s: the first one, then the frame at or just past 0.5, 1.0 and 1.5 s
    // (the clock adds up frame times, so a sum may land a hair past the beat).
    const std::vector<int> want = {0, 30, 60, 90};
    const std::vector<int> got = Beats();
    ASSERT_EQ(got.size(), want.size());
    EXPECT_EQ(got[0], 0);
    for (size_t i = 1; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1) << i;
    EXPECT_EQ(counter->tempos, std::vector<int>(4, 120));
}

TEST_F(BeatClockTest, LongFrameGivesOneTick) {
    BPMTick* clock = Clock(120);
    Step(1);
    ASSERT_EQ(counter->frames.size(), 1u);
    // At 120 a beat lasts 0.5 s, so a little over 1.2 s has passed beats 1 and 2. They share one
    // tick, and beatIndex becomes 3, the next beat due, at 1.5 s.
    clock->elapsedTime += 1.2f;  // as if the next frame lasted 1.2 s
    Step(1);
    EXPECT_EQ(counter->frames.size(), 2u);
    EXPECT_EQ(clock->beatIndex, 3);
}

TEST_F(BeatClockTest, NewTempoTakesEffectNextFrameAndKeepsTheCount) {
    BPMTick* clock = Clock(60);
    Step(30);  // 0.5 s: one tick
    ASSERT_EQ(counter->frames.size(), 1u);
    // Elapsed time is kept, not rescaled: 0.5 s over 0.25 s is 2, so beats 1 and 2 are both past.
    // They give one tick, and beat 3 is due next.
    clock->bpm = 240;  // beats of 0.25 s: 0.5 s is past beat 1
    Step(1);
    EXPECT_EQ(counter->frames.size(), 2u);
    EXPECT_EQ(clock->beatIndex, 3);
    EXPECT_FLOAT_EQ(clock->timePerBeat, 0.25f);
}

TEST_F(BeatClockTest, TempoBelowOneBeatsAtTheDefaultAndSaysSoOnce) {
    LogCapture log;
    BPMTick* clock = Clock(0);
    Step(100);
    // A tempo of 0 cannot divide 60, so the default stands in. Its beats last 0.6 s, and the
    // fourth, at 1.8 s, lies beyond the 1.67 s run.
    EXPECT_FLOAT_EQ(clock->timePerBeat, 60.0f / BPMTick::kDefaultBpm);
    EXPECT_EQ(counter->frames.size(), 3u);  // 0, 0.6 and 1.2 s
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(BeatClockTest, ListPassesOverAbsentObjectsAndObjectsWithoutAListener) {
    BPMTick* clock = Clock(120);
    Object* gone = Object::Create("gone");
    clock->listTick.emplace_back(gone);
    engine::World::DestroyImmediate(gone);
    clock->listTick.emplace_back(Object::Create("plain"));
    clock->listTick.emplace_back(counter->object());  // listed twice: still one listener
    clock->listTick.emplace_back(nullptr);
    Step(1);
    // Five entries, one subscription: the destroyed, plain and null ones add none, and the
    // counter's second entry does not double its ticks.
    EXPECT_EQ(clock->onTick.count(), 1);
    EXPECT_EQ(counter->frames.size(), 1u);

    // Added after the start it joins at once; taken out, it hears nothing more.
    auto* late = Object::Create("late")->AddComponent<Counter>();
    clock->AddTick(late->object());
    clock->FireTick(99);
    EXPECT_EQ(late->tempos, std::vector<int>{99});
    clock->RemoveTick(late->object());
    clock->FireTick(98);
    EXPECT_EQ(late->tempos.size(), 1u);
    EXPECT_EQ(counter->tempos.back(), 98);

    // A listener destroyed later is never called.
    engine::World::Destroy(counter->object());
    // The frame lets the destruction go through. The counter pointer must not be used after it, so
    // the check reads the event's own count.
    Step(1);
    clock->FireTick(97);
    EXPECT_EQ(clock->onTick.count(), 0);
}

TEST_F(BeatClockTest, ListenerRemovedDuringABeatIsNotCalled) {
    BeatTickEvent beat;
    int second = 0;
    int secondId = 0;
    // secondId is captured by reference because it gets its value on the next line. This handler
    // runs first, as it was added first, and so removes one still waiting for its turn in the same
    // Invoke.
    beat.Add([&](int) { beat.Remove(secondId); });
    secondId = beat.Add([&](int) { ++second; });
    beat.Invoke(120);
    EXPECT_EQ(second, 0);
    // The new handler must not inherit the removed id: the first one calls Remove(secondId) again
    // on this beat, and a reused id would keep second at 0.
    beat.Add([&](int) { ++second; });
    beat.Invoke(120);
    EXPECT_EQ(second, 1);
}

TEST_F(BeatClockTest, CopiedStageKeepsItsListenersToItself) {
    Object* stage = Object::Create("stage");
    auto* clock = stage->AddComponent<BPMTick>();
    auto* inner = Object::Create("deco", stage)->AddComponent<Counter>();
    clock->listTick.emplace_back(inner->object());
    Object* copy = engine::World::Instantiate(stage);
    auto* copied = copy->GetComponent<BPMTick>();
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->listTick.size(), 1u);
    // A handle into the copied tree is redirected to its counterpart in the copy. Otherwise the
    // copy's clock would tick the original's deco.
    EXPECT_EQ(copied->listTick[0].get(), copy->GetChild(0));
}

class BeatListenerTest : public testing_support::EngineTest {
protected:
    // The controller has one state and no transitions, so a trigger once set stays set for GetBool
    // to read. A failed parse is reported with EXPECT because ASSERT needs a function returning
    // void.
    static engine::Animator* AnimatorWith(const char* parameter) {
        auto* animator = Object::Create("animated")->AddComponent<engine::Animator>();
        std::string error;
        auto controller = engine::AnimatorController::Parse(
            std::string(R"({"parameters": [{"name": ")") + parameter +
                R"(", "type": "trigger"}], "states": [{"name": "idle", "clip": {"frames": []}}]})",
            &error);
        EXPECT_TRUE(controller) << error;
        animator->SetController(controller);
        return animator;
    }
};

TEST_F(BeatListenerTest, AnimationTickTriggersEveryAnimatorThatHasTheParameter) {
    // The setting matters for flashBeat and not for Beat. Unset counts as on, so the flash is held
    // back when the stored value is 0.
    struct Case {
        const char* trigger;
        int flashLights;  // the player's setting; -1 leaves it unset
        bool fires;
    } cases[] = {
        {"Beat", -1, true},
        {"Beat", 0, true},
        {"flashBeat", -1, true},
        {"flashBeat", 1, true},
        {"flashBeat", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger + std::string(" ") + std::to_string(c.flashLights));
        // Clears the value the case before may have stored; otherwise a -1 case would not test an
        // unset setting.
        engine::Prefs::DeleteAll();
        if (c.flashLights >= 0) engine::Prefs::SetInt("IsFlashLightEnable", c.flashLights);
        engine::Animator* with = AnimatorWith(c.trigger);
        engine::Animator* without = AnimatorWith("Other");
        Object* goneObject = Object::Create("gone");
        auto* gone = goneObject->AddComponent<engine::Animator>();
        auto* tick = Object::Create("tick")->AddComponent<AnimationTick>();
        tick->triggerName = c.trigger;
        tick->animators = {engine::Handle<engine::Animator>(with), engine::Handle<engine::Animator>(without),
                           engine::Handle<engine::Animator>(gone)};
        engine::World::DestroyImmediate(goneObject);
        LogCapture log;
        static_cast<IBeatTickListener*>(tick)->Tick(120);
        EXPECT_EQ(with->GetBool(c.trigger), c.fires);
        EXPECT_FALSE(without->GetBool("Other"));
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "animators without the parameter are passed over";
    }
}

TEST_F(BeatListenerTest, ScalePulseGoesOutAndBackFromRest) {
    Object* o = Object::Create("pulse");
    o->transform().SetLocalScale({2, 2, 1});
    auto* pulse = o->AddComponent<ImageScaleTick>();
    // A target scale, not a factor: from rest 2 the x axis goes to 3, not to 6. time is the length
    // of one way, so a full pulse takes 1 s, 60 frames.
    pulse->scale = {3, 4};
    pulse->time = 0.5f;
    // The first frame records the object's scale as its rest scale, so it must run before the
    // first Tick.
    Step(1);
    EXPECT_FLOAT_EQ(pulse->restScale.x, 2);
    EXPECT_FLOAT_EQ(pulse->restScale.y, 2);

    pulse->Tick(120);
    EXPECT_FLOAT_EQ(o->transform().localScale().z, 0) << "no depth";
    Step(30);
    EXPECT_NEAR(o->transform().localScale().x, 3, 0.01);
    EXPECT_NEAR(o->transform().localScale().y, 4, 0.01);
    Step(30);
    EXPECT_NEAR(o->transform().localScale().x, 2, 0.01);
    EXPECT_NEAR(o->transform().localScale().y, 2, 0.01);

    // A beat in the middle of a pulse starts again from rest.
    pulse->Tick(120);
    Step(15);
    pulse->Tick(120);
    // Back at 2 at once. Taking the half-grown scale as the new rest would make the object drift
    // with overlapping beats.
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 2);
    Step(60);
    EXPECT_NEAR(o->transform().localScale().x, 2, 0.01);
}

TEST_F(BeatListenerTest, CopiedStageKeepsItsBeatListenersPointingAtTheCopy) {
    Object* stage = Object::Create("stage");
    engine::Animator* animator = AnimatorWith("Beat");
    animator->object()->SetParent(stage);
    auto* tick = stage->AddComponent<AnimationTick>();
    tick->triggerName = "Beat";
    tick->animators = {engine::Handle<engine::Animator>(animator)};
    auto* pulse = stage->AddComponent<ImageScaleTick>();
    pulse->scale = {3, 3};
    pulse->time = 0.25f;

    Object* copy = engine::World::Instantiate(stage);
    auto* copiedTick = copy->GetComponent<AnimationTick>();
    auto* copiedPulse = copy->GetComponent<ImageScaleTick>();
    ASSERT_NE(copiedTick, nullptr);
    ASSERT_NE(copiedPulse, nullptr);
    EXPECT_EQ(copiedPulse->time, 0.25f);
    ASSERT_EQ(copiedTick->animators.size(), 1u);
    auto* copiedAnimator = copy->GetChild(0)->GetComponent<engine::Animator>();
    EXPECT_EQ(copiedTick->animators[0].get(), copiedAnimator);
    // No frame has run since the copy was made, so its handle must already point at its own child,
    // and that child must have brought its controller along.
    copiedTick->Tick(120);
    EXPECT_TRUE(copiedAnimator->GetBool("Beat"));
    EXPECT_FALSE(animator->GetBool("Beat")) << "the original stage is left alone";
}

}  // namespace
