/*
 * Runs animators step by step and checks which state they are in, which frame their target shows
 * and what they log or report. The timing rests on one ratio: the loop steps 60 times a second and
 * the clips of kHero run at 12 fps, so a clip frame lasts 5 steps. Parameters are mostly set
 * between steps, the next step tests the transitions, and then the state and the target are read.
 * Singer covers the other order, a trigger set during the step itself. Play acts at once, without
 * a step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "tests/engine/anim/anim_fixture.h"

using namespace engine;
using anim_test::FakeTarget;

namespace {

// idle: 4 frames at 12 fps (5 frames of the loop each), looping; sing: 3
// frames, once, then back to idle at its end.
const char* kHero = R"({
  "parameters": [
    {"name": "sing", "type": "trigger"},
    {"name": "hurt", "type": "trigger"},
    {"name": "happy", "type": "bool"},
    {"name": "level", "type": "int", "default": 0},
    {"name": "speed", "type": "float", "default": 1}
  ],
  "defaultState": "idle",
  "states": [
    {"name": "idle", "clip": {"frames": ["i0", "i1", "i2", "i3"], "fps": 12, "loop": true, "events": ["idleLoop"]}},
    {"name": "sing", "clip": {"frames": ["s0", "s1", "s2"], "fps": 12, "events": ["singDone", "again"]}},
    {"name": "hurt", "clip": {"frames": ["h0"], "fps": 12}},
    {"name": "fast", "speed": 2, "clip": {"frames": ["f0", "f1", "f2", "f3"], "fps": 12, "loop": true}}
  ],
  "transitions": [
    {"from": "*", "to": "hurt", "conditions": [{"parameter": "hurt", "mode": "if"}]},
    {"from": "idle", "to": "sing", "conditions": [{"parameter": "sing", "mode": "if"}]},
    {"from": "sing", "to": "idle", "hasExitTime": true, "exitTime": 1},
    {"from": "hurt", "to": "idle", "hasExitTime": true, "exitTime": 2}
  ]
})";

// Every condition mode, each from idle to its own state.
const char* kConditions = R"({
  "parameters": [
    {"name": "flag", "type": "bool"},
    {"name": "go", "type": "trigger"},
    {"name": "level", "type": "int"},
    {"name": "speed", "type": "float", "default": 1}
  ],
  "states": [
    {"name": "idle"}, {"name": "flagOn"}, {"name": "high"}, {"name": "low"}, {"name": "exact"},
    {"name": "changed"}, {"name": "gone"}
  ],
  "transitions": [
    {"from": "idle", "to": "flagOn", "conditions": [{"parameter": "flag", "mode": "if"}]},
    {"from": "flagOn", "to": "idle", "conditions": [{"parameter": "flag", "mode": "ifnot"}]},
    {"from": "idle", "to": "high", "conditions": [{"parameter": "level", "mode": "greater", "threshold": 2}]},
    {"from": "idle", "to": "low", "conditions": [{"parameter": "level", "mode": "less", "threshold": 0}]},
    {"from": "idle", "to": "exact", "conditions": [{"parameter": "level", "mode": "equals", "threshold": 1}]},
    {"from": "idle", "to": "changed", "conditions": [{"parameter": "speed", "mode": "notequal", "threshold": 1},
                                                     {"parameter": "speed", "mode": "greater", "threshold": 0.5}]},
    {"from": "idle", "to": "gone", "conditions": [{"parameter": "go", "mode": "if"},
                                                  {"parameter": "flag", "mode": "ifnot"}]}
  ]
})";

class AnimatorTest : public anim_test::AnimTest {};

// Sets a trigger from its own Update, before the animators step.
struct Singer : Component {
    // Borrowed and used without a null check: the test sets it before turning sing on.
    Animator* animator = nullptr;
    bool sing = false;
    void Update() override {
        if (sing) animator->SetTrigger("sing");
        // Dropped after one use; left on, it would set the trigger again every frame and hide
        // whether the animator consumes it.
        sing = false;
    }
};

}  // namespace

TEST_F(AnimatorTest, PlaysTheDefaultStateFramesAtTheClipRate) {
    FakeTarget* target = nullptr;
    Animator* a = Make(kHero, &target);
    EXPECT_EQ(a->currentState(), "idle");
    EXPECT_EQ(target->current(), "i0");  // shown as soon as the state starts
    EXPECT_FLOAT_EQ(a->clipLength(), 4.0f / 12.0f);
    // 4 steps are 4/60 s, short of the 1/12 s at which i1 is due; the fifth step reaches it.
    Step(4);
    EXPECT_EQ(target->current(), "i0");
    Step(1);
    EXPECT_EQ(target->current(), "i1");
    Step(15);
    EXPECT_EQ(target->current(), "i0");  // looped
    // Time is not wrapped: 20 steps through a 20-step clip give 1.0, not 0. The sum of many small
    // steps is inexact, hence the tolerance.
    EXPECT_NEAR(a->normalizedTime(), 1.0f, 1e-4f);
    // 20 steps but 5 entries: the list grows when the frame changes, not on each step.
    EXPECT_EQ(target->shown, (std::vector<std::string>{"i0", "i1", "i2", "i3", "i0"}));

    a->SetSpeed(2);
    Step(5);
    EXPECT_EQ(target->current(), "i2");
    a->SetSpeed(-1);  // counts as 0: holds
    EXPECT_EQ(a->speed(), 0.0f);
    Step(10);
    EXPECT_EQ(target->current(), "i2");
}

TEST_F(AnimatorTest, StateSpeedAndPlayWithANormalisedTime) {
    FakeTarget* target = nullptr;
    Animator* a = Make(kHero, &target);
    a->Play("fast", 0.5f);
    EXPECT_TRUE(a->IsInState("fast"));
    EXPECT_EQ(target->current(), "f2");
    Step(5);  // twice as fast: two frames on
    EXPECT_EQ(target->current(), "f0");
    a->Play("fast");  // the same state starts again
    EXPECT_EQ(target->current(), "f0");
    // f0 was showing before the call too, so only the time proves the restart: it had reached 0.5
    // + 2/4 = 1.0.
    EXPECT_EQ(a->normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, AStateSpeedCanFollowAFloat) {
    FakeTarget* target = nullptr;
    Animator* a = Make(R"({
      "parameters": [{"name": "pace", "type": "float", "default": 1}],
      "states": [{"name": "bob", "speed": 2, "speedParameter": "pace",
                  "clip": {"frames": ["b0", "b1", "b2", "b3"], "fps": 12, "loop": true}}]
    })", &target);
    Step(5);  // 2 x 1: two frames on
    EXPECT_EQ(target->current(), "b2");
    // The parameter is read as the state plays, so the new value counts from the next step without
    // entering the state again.
    a->SetFloat("pace", 0.5f);
    Step(5);  // 2 x 0.5: one frame on
    EXPECT_EQ(target->current(), "b3");
    a->SetFloat("pace", -3);  // below 0 holds
    Step(10);
    EXPECT_EQ(target->current(), "b3");
}

TEST_F(AnimatorTest, MissingParametersAndStatesAreSkippedWithOneWarningPerName) {
    LogCapture log;
    Animator* a = Make(kHero);
    a->SetTrigger("jump");
    a->SetTrigger("jump");
    a->SetBool("jump", true);
    a->ResetTrigger("jump");
    EXPECT_FALSE(a->GetBool("jump"));
    // Four setters and one getter used the same unknown name, with different types, and still only
    // the first of them is reported.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator on 'hero': no parameter 'jump'"));

    EXPECT_EQ(a->GetFloat("weight"), 0.0f);
    EXPECT_EQ(a->GetInteger("weight"), 0);
    a->SetInteger("level", 1);
    a->SetFloat("level", 2.0f);  // wrong type: skipped too
    a->SetFloat("level", 3.0f);
    EXPECT_EQ(a->GetInteger("level"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "parameter 'level' has type int, not float"));
    a->Play("fly");
    a->Play("fly");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state 'fly'"));
    // One each for 'jump', 'weight', 'level' and 'fly'; the repeats added none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_EQ(a->currentState(), "idle");
    Step(3);  // and nothing breaks afterwards

    EXPECT_TRUE(a->HasParameter("sing"));
    EXPECT_TRUE(a->HasParameter("sing", AnimatorParameterType::Trigger));
    EXPECT_FALSE(a->HasParameter("sing", AnimatorParameterType::Bool));
    EXPECT_TRUE(a->HasParameter("speed", AnimatorParameterType::Float));
    EXPECT_FALSE(a->HasParameter("jump"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);  // asking is silent
}

TEST_F(AnimatorTest, ATriggerFiresItsTransitionOnceAndIsConsumed) {
    FakeTarget* target = nullptr;
    Animator* a = Make(kHero, &target);
    auto* singer = a->object()->AddComponent<Singer>();
    singer->animator = a;
    Step(2);
    singer->sing = true;
    Step(1);  // set in Update, taken by the animator the same frame
    EXPECT_EQ(a->currentState(), "sing");
    EXPECT_EQ(target->current(), "s0");
    EXPECT_FALSE(a->GetBool("sing"));
    // 3 frames of 5 steps each, so the exit time of 1 is reached on the fifteenth.
    Step(15);  // sing ends and goes back to idle
    EXPECT_EQ(a->currentState(), "idle");
    Step(30);
    EXPECT_EQ(a->currentState(), "idle");  // the trigger is gone: no second time

    // A trigger no transition can take yet waits for one.
    a->Play("hurt");
    a->SetTrigger("sing");
    // With only sing set, nothing leads out of hurt before its exit time, which takes 10 steps, so
    // the trigger stays set.
    Step(1);
    EXPECT_EQ(a->currentState(), "hurt");
    EXPECT_TRUE(a->GetBool("sing"));
    Step(12);  // hurt's exit time is twice its clip (10 frames), then idle takes the trigger
    EXPECT_EQ(a->currentState(), "sing");
    EXPECT_FALSE(a->GetBool("sing"));

    // ResetTrigger takes it back before it fires.
    a->Play("idle");
    a->SetTrigger("sing");
    a->ResetTrigger("sing");
    Step(1);
    EXPECT_EQ(a->currentState(), "idle");
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndMayRestartTheirOwnState) {
    Animator* a = Make(kHero);
    // Set first, and its transition is open from idle, yet it loses: any-state transitions are
    // tried before the state's own, and the order of the calls does not matter.
    a->SetTrigger("sing");
    a->SetTrigger("hurt");
    Step(1);
    EXPECT_EQ(a->currentState(), "hurt");  // any-state first
    EXPECT_TRUE(a->GetBool("sing"));
    // Moves the time to 3/5 = 0.6 of the clip, so that the return to 0 can be seen.
    Step(3);
    a->SetTrigger("hurt");
    Step(1);
    EXPECT_EQ(a->currentState(), "hurt");
    EXPECT_NEAR(a->normalizedTime(), 0.0f, 1e-6f);  // started again

    // A bool stays true, unlike a trigger that is used up, so the any-state transition is open on
    // every step. Without canTransitionToSelf set to false it would restart "down" each time and
    // the clip would never get anywhere.
    const char* noSelf = R"({
      "parameters": [{"name": "down", "type": "bool"}],
      "states": [{"name": "idle"}, {"name": "down", "clip": {"frames": ["d"], "fps": 1}}],
      "transitions": [{"from": "*", "to": "down", "canTransitionToSelf": false,
                       "conditions": [{"parameter": "down", "mode": "if"}]}]
    })";
    Animator* b = Make(noSelf);
    b->SetBool("down", true);
    Step(1);
    EXPECT_EQ(b->currentState(), "down");
    // 30 steps are 0.5 s of a one-second clip (1 frame at 1 fps); a restart on each step would
    // leave it near 0.
    Step(30);
    EXPECT_NEAR(b->normalizedTime(), 0.5f, 1e-4f);  // not restarted each frame
}

TEST_F(AnimatorTest, ConditionsOnBoolsIntsAndFloats) {
    struct Case {
        const char* name;
        std::function<void(Animator*)> set;
        const char* expected;
    };
    // Comparisons are strict and all conditions of a transition must hold. Level 2 is not greater
    // than 2; speed 0.75 differs from 1 and is above 0.5, so it passes, while 0.25 fails the
    // second test. Level starts at 0 when no default is given, which is neither below 0 nor equal
    // to 1.
    const Case cases[] = {
        {"nothing set", [](Animator*) {}, "idle"},
        {"bool if", [](Animator* a) { a->SetBool("flag", true); }, "flagOn"},
        {"int greater", [](Animator* a) { a->SetInteger("level", 3); }, "high"},
        {"int not greater when equal", [](Animator* a) { a->SetInteger("level", 2); }, "idle"},
        {"int less", [](Animator* a) { a->SetInteger("level", -1); }, "low"},
        {"int equals", [](Animator* a) { a->SetInteger("level", 1); }, "exact"},
        {"float notequal and greater", [](Animator* a) { a->SetFloat("speed", 0.75f); }, "changed"},
        {"float notequal but not greater", [](Animator* a) { a->SetFloat("speed", 0.25f); }, "idle"},
        {"float equal to its threshold", [](Animator* a) { a->SetFloat("speed", 1.0f); }, "idle"},
        {"trigger with bool ifnot", [](Animator* a) { a->SetTrigger("go"); }, "gone"},
        {"trigger blocked by the bool",
         [](Animator* a) {
             a->SetTrigger("go");
             a->SetBool("flag", true);
         },
         "flagOn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator* a = Make(kConditions);
        c.set(a);
        Step(1);
        EXPECT_EQ(a->currentState(), c.expected);
        World::DestroyImmediate(a->object());
    }

    // ifnot brings it back once the bool drops.
    Animator* a = Make(kConditions);
    a->SetBool("flag", true);
    Step(1);
    EXPECT_EQ(a->currentState(), "flagOn");
    Step(5);
    EXPECT_EQ(a->currentState(), "flagOn");
    a->SetBool("flag", false);
    Step(1);
    EXPECT_EQ(a->currentState(), "idle");
    // A trigger held back by a condition is still set for later.
    a->SetBool("flag", true);
    a->SetTrigger("go");
    Step(1);
    EXPECT_EQ(a->currentState(), "flagOn");
    // Taking the transition to flagOn consumes only triggers among its own conditions, so go is
    // kept.
    EXPECT_TRUE(a->GetBool("go"));
}

TEST_F(AnimatorTest, ExitTimeWaitsForItsPointInTheClip) {
    // loop: 4 frames at 12 fps (20 frames of the game loop), exit at 0.5 when "ready".
    const char* json = R"({
      "parameters": [{"name": "ready", "type": "bool"}],
      "states": [
        {"name": "loop", "clip": {"frames": ["a", "b", "c", "d"], "fps": 12, "loop": true}},
        {"name": "once", "clip": {"frames": ["a", "b", "c", "d"], "fps": 12}},
        {"name": "next"}
      ],
      "transitions": [
        {"from": "loop", "to": "next", "hasExitTime": true, "exitTime": 0.5,
         "conditions": [{"parameter": "ready", "mode": "if"}]},
        {"from": "once", "to": "next", "hasExitTime": true, "exitTime": 0.5,
         "conditions": [{"parameter": "ready", "mode": "if"}]}
      ]
    })";
    struct Case {
        const char* state;
        int readyAtFrame;  // when "ready" is set
        // Counted in steps. Half of the 20-step clip is step 10. Ready at 12, the loop has passed
        // 0.5 already and leaves at 1.5, step 30; the single play has 0.5 behind it and leaves on
        // the next step, 13.
        int expectedFrame;  // when it reaches "next"
    };
    // A looping clip only leaves as it passes the point again; a clip that
    // plays once leaves as soon as it is past it.
    const Case cases[] = {{"loop", 0, 10}, {"loop", 12, 30}, {"once", 0, 10}, {"once", 12, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " ready at " + std::to_string(c.readyAtFrame));
        Animator* a = Make(json);
        a->Play(c.state);
        int frame = 0;
        // The limit lies well past the latest expected step, 30, so a transition that never comes
        // fails the check instead of hanging the test.
        while (frame < 60 && !a->IsInState("next")) {
            // Set before the step is taken, so 12 means that 12 steps have run without it.
            if (frame == c.readyAtFrame) a->SetBool("ready", true);
            Step(1);
            ++frame;
        }
        EXPECT_EQ(frame, c.expectedFrame);
        World::DestroyImmediate(a->object());
    }
}

TEST_F(AnimatorTest, ClipEndEventsReachTheListener) {
    FakeTarget* target = nullptr;
    Animator* a = Make(kHero, &target);
    std::vector<std::string> heard;
    a->SetEventListener([&](const AnimatorEvent& e) { heard.push_back(e.state + ":" + e.name); });
    Step(40);  // two idle loops
    EXPECT_EQ(heard, (std::vector<std::string>{"idle:idleLoop", "idle:idleLoop"}));
    heard.clear();
    a->Play("sing");
    // 15 steps of sing leave 15 for idle, less than its 20-step loop, so idleLoop is not heard
    // again.
    Step(30);  // plays once: its events fire once, then idle takes over
    EXPECT_EQ(heard, (std::vector<std::string>{"sing:singDone", "sing:again"}));

    // A listener that jumps elsewhere stops the rest of that step.
    heard.clear();
    a->Play("sing");
    a->SetEventListener([&](const AnimatorEvent& e) {
        heard.push_back(e.name);
        // Called from inside the animator's own step, while the end of sing is being handled. The
        // second event, again, and the exit transition to idle are both dropped, or the state
        // would not be fast.
        a->Play("fast");
    });
    Step(15);
    EXPECT_EQ(heard, (std::vector<std::string>{"singDone"}));
    EXPECT_EQ(a->currentState(), "fast");
    EXPECT_EQ(target->current(), "f0");

    // One that destroys its own object is survived.
    a->Play("sing");
    a->SetEventListener([&](const AnimatorEvent&) { World::DestroyImmediate(a->object()); });
    // sing ends on step 15, within these 20. The animator is gone from then on, so a and target
    // must not be used any more and the check goes through the world by name.
    Step(20);
    EXPECT_EQ(World::FindObject("hero"), nullptr);
}

TEST_F(AnimatorTest, ScaledOrUnscaledTime) {
    FakeTarget* scaledTarget = nullptr;
    FakeTarget* unscaledTarget = nullptr;
    Make(kHero, &scaledTarget);
    Animator* u = Make(kHero, &unscaledTarget);
    u->SetUnscaledTime(true);
    Time::SetTimeScale(0);
    Step(5);
    EXPECT_EQ(scaledTarget->current(), "i0");
    EXPECT_EQ(unscaledTarget->current(), "i1");
}

TEST_F(AnimatorTest, WithoutATargetItWarnsOnceAndPicksOneUpLater) {
    LogCapture log;
    std::string error;
    Object* o = Object::Create("lonely");
    auto* a = o->AddComponent<Animator>();
    a->SetController(AnimatorController::Parse(kHero, &error));
    Step(10);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator on 'lonely': no sprite target on the object"));
    auto* target = o->AddComponent<FakeTarget>();
    Step(1);
    // The clock ran on without a target: 10 + 1 steps are 11, and 11 / 5 puts the clip at index 2.
    // Had it waited, i0 would show.
    EXPECT_EQ(target->current(), "i2");
}

TEST_F(AnimatorTest, AClonedAnimatorDrivesItsOwnTarget) {
    FakeTarget* original = nullptr;
    Animator* a = Make(kHero, &original);
    Step(5);
    Object* copy = World::Instantiate(a->object());
    auto* copyTarget = copy->GetComponent<FakeTarget>();
    auto* copyAnimator = copy->GetComponent<Animator>();
    ASSERT_TRUE(copyTarget && copyAnimator);
    copyAnimator->Play("fast");
    // Both animators step here. The original is at step 6, still i1; the copy, 2 x 1/60 s into its
    // clip, is still on f0. Had the copy kept the original's target, f0 would have shown up there.
    Step(1);
    EXPECT_EQ(copyTarget->current(), "f0");
    EXPECT_EQ(original->current(), "i1");
    EXPECT_EQ(a->currentState(), "idle");
}

TEST_F(AnimatorTest, DisabledAnimatorsHold) {
    FakeTarget* target = nullptr;
    Animator* a = Make(kHero, &target);
    a->SetEnabled(false);
    Step(10);
    EXPECT_EQ(target->current(), "i0");
    a->SetEnabled(true);
    // Enabled again first, so this time only the inactive object holds the clip back.
    a->object()->SetActive(false);
    Step(10);
    EXPECT_EQ(target->current(), "i0");
    a->object()->SetActive(true);
    Step(5);
    EXPECT_EQ(target->current(), "i1");
}
