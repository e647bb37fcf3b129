/*
 * Runs single tweens through the engine's frame loop and checks the values they write, the
 * callbacks they fire and the moment they stop being active. The tests create tweens through the
 * static Tweens functions, keep the returned Tween handle where they need control, and advance
 * time with Step, using Frames to turn seconds into 1/60 s frames. Most of them pick a linear
 * ease, so a value half-way in time is also half-way in distance. The final test needs no engine
 * and samples the punch curve directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "engine/tween/tweener.h"
#include "engine/tween/tweens.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// Something with a colour, as a sprite or an image would have.
struct Tint : Component {
    // Tests count on the white start: half-way to {1, 0, 0, 0}, green and alpha have both dropped
    // from 1 to 0.5.
    Color color = Color::White();
};

// Shared helpers for the tests below; X reads the local position, the channel that LocalMoveX
// writes.
class TweenTest : public testing_support::EngineTest {
protected:
    Object* MakeObject(const char* name = "o") { return Object::Create(name); }
    float X(Object* o) const { return o->transform().localPosition().x; }
};

// Frames of 1/60 s: Frames(0.5f) == 30.
constexpr int Frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

}  // namespace

// The object starts at 1 rather than 0, so the half-way value of 2 proves that the start was read
// from it.
TEST_F(TweenTest, MovesFromItsStartToItsEndAndCallsBack) {
    Object* o = MakeObject();
    o->transform().SetLocalPosition({1, 0, 0});
    int updates = 0, completes = 0;
    Tween t = Tweens::LocalMoveX(o, 3, 0.5f).SetEase(Ease::Linear).OnUpdate([&] { ++updates; }).OnComplete([&] {
        ++completes;
    });
    Step(Frames(0.25f));
    EXPECT_NEAR(X(o), 2.0f, 1e-4f);
    EXPECT_TRUE(t.IsPlaying());
    Step(Frames(0.25f));
    EXPECT_FLOAT_EQ(X(o), 3.0f);
    // One update per frame, the finishing frame included: 15 + 15.
    EXPECT_EQ(updates, 30);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());  // auto-killed once done
    // Extra frames after the end, to show that the completion does not repeat.
    Step(5);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, EachObjectHelperDrivesItsChannel) {
    struct Case {
        const char* name;
        std::function<Tween(Object*)> make;
        // Reads back the channel the tween should drive; world position for Move, local values for
        // the others.
        std::function<Vec3(Object*)> read;
        Vec3 end;
    };
    const Case cases[] = {
        {"LocalMove", [](Object* o) { return Tweens::LocalMove(o, {1, 2, 3}, 0.2f); },
         [](Object* o) { return o->transform().localPosition(); }, {1, 2, 3}},
        {"LocalMoveY", [](Object* o) { return Tweens::LocalMoveY(o, 4, 0.2f); },
         [](Object* o) { return o->transform().localPosition(); }, {0, 4, 0}},
        {"Move (world, under a moved parent)", [](Object* o) { return Tweens::Move(o, {5, 5, 0}, 0.2f); },
         [](Object* o) { return o->transform().position(); }, {5, 5, 0}},
        {"Scale", [](Object* o) { return Tweens::Scale(o, 2.0f, 0.2f); },
         [](Object* o) { return o->transform().localScale(); }, {2, 2, 2}},
        {"Rotate", [](Object* o) { return Tweens::Rotate(o, {0, 0, 90}, 0.2f); },
         [](Object* o) { return o->transform().localEulerAngles(); }, {0, 0, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* parent = MakeObject("parent");
        // The offset parent separates local from world space: to reach world x = 5 the child must
        // end at local x = -5, while LocalMove must ignore the 10.
        parent->transform().SetLocalPosition({10, 0, 0});
        Object* o = Object::Create("o", parent);
        // The handle is dropped on purpose: a tween keeps running without anyone holding it.
        c.make(o);
        Step(Frames(0.2f));
        const Vec3 v = c.read(o);
        EXPECT_NEAR(v.x, c.end.x, 1e-4f);
        EXPECT_NEAR(v.y, c.end.y, 1e-4f);
        EXPECT_NEAR(v.z, c.end.z, 1e-4f);
        World::DestroyImmediate(parent);
    }
}

// Covers Color, Vec2 and float through getter and setter pairs, plus Value, which has no getter
// and only reports numbers. The first one also passes a target object; the others work on plain
// locals.
TEST_F(TweenTest, GenericFormTweensEveryValueType) {
    auto* tint = MakeObject()->AddComponent<Tint>();
    Tweens::To(tint, [tint] { return tint->color; }, [tint](Color c) { tint->color = c; }, Color{1, 0, 0, 0}, 0.5f)
        .SetEase(Ease::Linear);
    Vec2 v2{0, 0};
    Tweens::To([&] { return v2; }, [&](Vec2 v) { v2 = v; }, Vec2{2, -2}, 0.5f).SetEase(Ease::Linear);
    float alpha = 1;
    Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.5f).SetEase(Ease::Linear);
    std::vector<float> seen;
    Tweens::Value(10, 20, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Step(Frames(0.25f));
    EXPECT_NEAR(tint->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(tint->color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(v2.x, 1.0f, 1e-4f);
    EXPECT_NEAR(alpha, 0.5f, 1e-4f);
    Step(Frames(0.25f));
    // Exact comparison: the last frame must land on the end value itself, not merely near it.
    EXPECT_EQ(tint->color, (Color{1, 0, 0, 0}));
    EXPECT_EQ(v2, (Vec2{2, -2}));
    EXPECT_EQ(alpha, 0.0f);
    // An ASSERT, because back() below must not be called on an empty vector. 30 frames give 30
    // reports.
    ASSERT_EQ(seen.size(), 30u);
    EXPECT_EQ(seen.back(), 20.0f);
}

TEST_F(TweenTest, DelayWaitsAndReadsTheStartWhenItBegins) {
    Object* o = MakeObject();
    bool started = false;
    Tweens::LocalMoveX(o, 10, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f).OnStart([&] { started = true; });
    // Stops one frame short of the 15-frame delay, the last moment at which nothing may have
    // happened.
    Step(Frames(0.25f) - 1);
    EXPECT_FALSE(started);
    EXPECT_EQ(X(o), 0.0f);
    o->transform().SetLocalPosition({4, 0, 0});  // moved by something else while it waits
    Step(1);
    EXPECT_TRUE(started);
    // The starting frame only reads the start, 4, and makes no progress yet. Fifteen frames later
    // the tween is half-way to 10: 4 + 6 * 0.5 = 7.
    EXPECT_FLOAT_EQ(X(o), 4.0f);
    Step(Frames(0.25f));
    EXPECT_NEAR(X(o), 7.0f, 1e-3f);
}

TEST_F(TweenTest, RelativeAddsToTheStart) {
    Object* o = MakeObject();
    o->transform().SetLocalPosition({1, 1, 0});
    // The end is an offset from the start: (1, 1) plus (2, -1) gives (3, 0).
    Tweens::LocalMove(o, {2, -1, 0}, 0.1f).SetRelative();
    Step(Frames(0.1f));
    EXPECT_EQ(o->transform().localPosition(), (Vec3{3, 0, 0}));
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Object* o = MakeObject();
    Tweens::LocalMoveX(o, 1, 1.0f);
    Step(Frames(0.25f));
    // OutQuad at a quarter is 1 - 0.75 * 0.75 = 0.4375, far enough from the linear 0.25 to tell
    // the two apart.
    EXPECT_NEAR(X(o), EaseValue(Ease::OutQuad, 0.25f), 1e-3f);
}

// A loop lasts 30 frames and x is sampled every 15, so each second sample falls on a loop
// boundary. There a restarting tween already shows the next loop's start, 0, except after its last
// loop, where it stays at 1. A yoyo turns round, so its boundary value belongs to both loops.
TEST_F(TweenTest, LoopsRestartOrYoyo) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<float> expected;  // x after every 15 frames (a quarter second)
        // Negative marks the endless case, which is checked for still running instead of for
        // completion.
        int stepCompletes;
    };
    const Case cases[] = {
        {"restart twice", 2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, 2},
        {"yoyo three times", 3, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, 3},
        {"yoyo forever", -1, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* o = MakeObject();
        int steps = 0, completes = 0;
        Tween t = Tweens::LocalMoveX(o, 1, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completes; });
        for (size_t i = 0; i < c.expected.size(); ++i) {
            Step(15);
            EXPECT_NEAR(X(o), c.expected[i], 1e-3f) << "after quarter " << i + 1;
        }
        if (c.stepCompletes >= 0) {
            EXPECT_EQ(steps, c.stepCompletes);
            EXPECT_EQ(completes, 1);
            EXPECT_FALSE(t.IsActive());
        } else {
            // 8 samples of 15 frames are 120 frames, or 4 full loops.
            EXPECT_EQ(steps, 4);
            EXPECT_EQ(completes, 0);
            EXPECT_TRUE(t.IsPlaying());
            EXPECT_EQ(t.CompletedLoops(), 4);
            // With loops counted in, an endless tween has no finite length and reports -1.
            EXPECT_EQ(t.Duration(true), -1.0f);
            // An endless tween does not finish by itself, so the test has to end it.
            t.Kill();
        }
        World::DestroyImmediate(o);
    }
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroWhileScaledOnesFreeze) {
    Object* scaled = MakeObject("scaled");
    Object* unscaled = MakeObject("unscaled");
    bool scaledDone = false, unscaledDone = false, delayed = false, delayedUnscaled = false;
    Tweens::LocalMoveX(scaled, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { scaledDone = true; });
    Tweens::LocalMoveX(unscaled, 1, 0.5f).SetEase(Ease::Linear).SetUnscaledTime().OnComplete([&] {
        unscaledDone = true;
    });
    Tweens::DelayedCall(0.25f, [&] { delayed = true; });
    // The last argument makes the call run on unscaled time, so it fires even while the time scale
    // is 0.
    Tweens::DelayedCall(0.25f, [&] { delayedUnscaled = true; }, true);
    Time::SetTimeScale(0);
    // Long enough for the 0.5 s tween and twice the 0.25 s delay, so whatever is still waiting was
    // really frozen.
    Step(Frames(0.5f));
    EXPECT_EQ(X(scaled), 0.0f);
    EXPECT_FALSE(scaledDone);
    EXPECT_FALSE(delayed);
    EXPECT_FLOAT_EQ(X(unscaled), 1.0f);
    EXPECT_TRUE(unscaledDone);
    EXPECT_TRUE(delayedUnscaled);
    // Half speed: the scaled one is half-way after the same half second.
    Time::SetTimeScale(0.5f);
    // 30 frames at half speed add 0.25 s of scaled time: half of the 0.5 s move, and just enough
    // for the scaled delayed call to fire.
    Step(Frames(0.5f));
    EXPECT_NEAR(X(scaled), 0.5f, 1e-3f);
    EXPECT_TRUE(delayed);
}

TEST_F(TweenTest, PauseHoldsPlayResumesRestartReplays) {
    Object* o = MakeObject();
    int starts = 0, completes = 0;
    Tween t = Tweens::LocalMoveX(o, 1, 0.5f)
                  .SetEase(Ease::Linear)
                  .SetAutoKill(false)
                  .OnStart([&] { ++starts; })
                  .OnComplete([&] { ++completes; });
    Step(15);
    t.Pause();
    EXPECT_TRUE(t.IsPaused());
    EXPECT_FALSE(t.IsPlaying());
    // Twice the 15 frames left to play, so a pause that leaked time would carry the tween to its
    // end.
    Step(30);
    EXPECT_NEAR(X(o), 0.5f, 1e-3f);
    t.Play();
    Step(15);
    EXPECT_FLOAT_EQ(X(o), 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t.IsActive());  // kept: auto-kill is off
    EXPECT_TRUE(t.IsComplete());
    t.Restart();
    EXPECT_EQ(X(o), 0.0f);  // back to the start values at once
    Step(15);
    EXPECT_NEAR(X(o), 0.5f, 1e-3f);
    Step(15);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(starts, 1);  // start values are read once
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

// Complete sends a tween to the end of its current loop, fires OnComplete once and deactivates it,
// even when it would loop forever.
TEST_F(TweenTest, CompleteJumpsToTheEndOnce) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float end;
    };
    // Looping forever ends with the loop in play; the third loop of a yoyo runs forwards.
    const Case cases[] = {{"once", 1, LoopType::Restart, 1.0f},
                          {"restart forever", -1, LoopType::Restart, 1.0f},
                          {"yoyo forever, in its second loop", -1, LoopType::Yoyo, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* o = MakeObject();
        int completes = 0, updates = 0;
        Tween t = Tweens::LocalMoveX(o, 1, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnUpdate([&] { ++updates; })
                      .OnComplete([&] { ++completes; });
        // 40 frames put an endless tween 10 frames into its second loop. For the yoyo that loop
        // runs backwards, hence its end value of 0; 10 frames leave the single play unfinished.
        Step(c.loops < 0 ? 40 : 10);
        t.Complete();
        EXPECT_FLOAT_EQ(X(o), c.end);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.IsActive());
        // Taken after the first Complete, since only updates that come later would be wrong.
        const int before = updates;
        t.Complete();
        Step(3);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(updates, before);
        World::DestroyImmediate(o);
    }
}

// Tweens can be picked by target or by id, and a2 matches both ways, so the order of the two kills
// decides the counts below.
TEST_F(TweenTest, KillByTargetAndById) {
    Object* a = MakeObject("a");
    Object* b = MakeObject("b");
    int calls = 0;
    auto count = [&] { ++calls; };
    Tween a1 = Tweens::LocalMoveX(a, 1, 1).OnUpdate(count).OnComplete(count);
    Tween a2 = Tweens::Scale(a, 2, 1).SetId("pulse").OnUpdate(count).OnComplete(count);
    Tween b1 = Tweens::LocalMoveX(b, 1, 1).SetId("pulse").OnUpdate(count).OnComplete(count);
    Tween loose = Tweens::Value(0, 1, 1, [](float) {}).SetId("other");
    Step(2);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // Takes a1 and a2 whatever their ids are. That leaves b1 as the only "pulse", which is why the
    // kill by id further down returns 1.
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(a1.IsActive());
    EXPECT_FALSE(a2.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(b1.IsActive());
    EXPECT_TRUE(Tweens::IsTweening("pulse"));

    EXPECT_EQ(Tweens::Kill("pulse"), 1);
    EXPECT_FALSE(b1.IsActive());
    EXPECT_FALSE(Tweens::IsTweening("pulse"));
    EXPECT_TRUE(loose.IsActive());
    EXPECT_EQ(Tweens::Kill("nothing"), 0);
    // The cast selects the overload that kills by target. A null target matches nothing, not even
    // loose, which was made without one.
    EXPECT_EQ(Tweens::Kill(static_cast<const Instance*>(nullptr)), 0);

    // A killed tween never calls back, and leaves values where they were.
    const int before = calls;
    const float ax = X(a), bx = X(b);
    // More than the 60 frames these tweens last, so a killed one that still ran would have moved
    // its object and completed.
    Step(90);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(X(a), ax);
    EXPECT_EQ(X(b), bx);
    EXPECT_EQ(Tweens::ActiveCount(), 0);  // "other" finished on its own
}

TEST_F(TweenTest, KillWithCompleteFinishesFirst) {
    Object* o = MakeObject();
    int completes = 0;
    Tweens::LocalMoveX(o, 5, 1).OnComplete([&] { ++completes; });
    Tween byHandle = Tweens::Scale(o, 3, 1).OnComplete([&] { ++completes; });
    Step(3);
    // Passing true completes the tween before killing it: the scale jumps to 3 and its OnComplete
    // fires.
    byHandle.Kill(true);
    EXPECT_EQ(o->transform().localScale(), (Vec3{3, 3, 3}));
    // Returns 1, not 2, because the scale tween on the same object is already gone.
    EXPECT_EQ(Tweens::Kill(o, true), 1);
    EXPECT_FLOAT_EQ(X(o), 5.0f);
    EXPECT_EQ(completes, 2);
    Step(3);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, KillFromACallbackStopsTheOtherTweenThisFrame) {
    Object* o = MakeObject();
    int laterCalls = 0;
    // Declared ahead of first, whose callback captures it by reference. The variable has to
    // outlive the Step that fires that callback.
    Tween later;
    Tween first = Tweens::Value(0, 1, 1, [](float) {});
    // Must be created after first: the test relies on first being updated earlier in the same
    // frame, so that later dies before it has moved anything.
    later = Tweens::LocalMoveX(o, 1, 1).OnUpdate([&] { ++laterCalls; });
    first.OnUpdate([&] {
        later.Kill();
        Tweens::KillAll();  // everything, this one included, from inside the pass
    });
    Step(1);
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(X(o), 0.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Once its target is destroyed a tween must stop without firing a callback, whether the target is
// an object or a component and whether it goes at once or at the end of the frame.
TEST_F(TweenTest, DiesQuietlyWithItsTarget) {
    struct Case {
        const char* name;
        bool immediate;
        bool componentTarget;
    };
    const Case cases[] = {{"object destroyed at the end of the frame", false, false},
                          {"object destroyed at once", true, false},
                          {"component target destroyed", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* o = MakeObject();
        auto* tint = o->AddComponent<Tint>();
        int calls = 0;
        auto count = [&] { ++calls; };
        // The component case tweens alpha with the Tint itself as target, so destroying only that
        // component has to end it although the object lives on.
        Tween t = c.componentTarget
                      ? Tweens::To(tint, [tint] { return tint->color.a; }, [tint](float a) { tint->color.a = a; }, 0.0f,
                                   1.0f)
                      : Tweens::LocalMoveX(o, 1, 1);
        t.OnUpdate(count).OnComplete(count).OnStepComplete(count);
        Tween punch = Tweens::PunchScale(o, {1, 1, 1}, 1).OnUpdate(count).OnComplete(count);
        Step(10);
        // Proves that the callbacks were firing before; otherwise the unchanged count below would
        // mean nothing.
        EXPECT_GT(calls, 0);
        if (c.immediate) {
            World::DestroyImmediate(o);
        } else if (c.componentTarget) {
            World::Destroy(tint);
            // The punch is tied to the object, which survives in this case, so it is killed by
            // hand to keep it from adding to calls.
            punch.Kill();
            Step(1);  // still alive during this frame, gone after it
        } else {
            World::Destroy(o);
            Step(1);
        }
        const int before = calls;
        // Runs well past the 60 frames the tweens would have lasted, so a late completion would be
        // counted.
        Step(90);
        EXPECT_EQ(calls, before);
        EXPECT_FALSE(t.IsActive());
        EXPECT_FALSE(punch.IsActive());
        t.Complete();  // on a dead tween: nothing, and no crash
        t.Kill(true);
        EXPECT_EQ(calls, before);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
        // Only the component case still has its object here; in the other two it was the object
        // itself that was destroyed.
        if (!c.immediate && c.componentTarget) World::DestroyImmediate(o);
    }
}

TEST_F(TweenTest, PunchesAndShakesReturnToRestAndStayWithinStrength) {
    struct Case {
        const char* name;
        std::function<Tween(Object*)> make;
        std::function<Vec3(Object*)> read;
        float reach;  // largest distance from rest allowed on any axis
    };
    auto pos = [](Object* o) { return o->transform().localPosition(); };
    auto scale = [](Object* o) { return o->transform().localScale(); };
    auto rot = [](Object* o) { return o->transform().localEulerAngles(); };
    const Case cases[] = {
        {"punch position", [](Object* o) { return Tweens::PunchPosition(o, {0, 0.5f, 0}, 0.5f); }, pos, 0.5f},
        {"punch scale", [](Object* o) { return Tweens::PunchScale(o, {0.3f, 0.3f, 0}, 0.5f, 4, 0.2f); }, scale, 0.3f},
        {"punch rotation", [](Object* o) { return Tweens::PunchRotation(o, {0, 0, 30}, 0.5f); }, rot, 30.0f},
        {"shake position", [](Object* o) { return Tweens::ShakePosition(o, 0.5f, {0.2f, 0.2f, 0}); }, pos, 0.2f},
        {"shake scale", [](Object* o) { return Tweens::ShakeScale(o, 0.5f, {0.1f, 0.1f, 0.1f}, 5, 180); }, scale,
         0.1f},
        {"shake rotation, no fade", [](Object* o) { return Tweens::ShakeRotation(o, 0.5f, {0, 0, 15}, 20, 0, false); },
         rot, 15.0f},
    };
    // A fixed seed makes the shakes repeat from run to run, so the bounds below cannot fail by
    // chance.
    Tweens::SetRandomSeed(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* o = MakeObject();
        // Rest values differ from zero, so a tween that returned to zero instead of to its start
        // would be caught. At 45 degrees a swing of 30 stays between 15 and 75, clear of the point
        // where angles wrap.
        o->transform().SetLocalPosition({1, 2, 0});
        o->transform().SetLocalScale({1, 1, 1});
        o->transform().SetLocalEulerAngles({0, 0, 45});
        const Vec3 rest = c.read(o);
        c.make(o);
        float furthest = 0;
        for (int i = 0; i < Frames(0.5f); ++i) {
            Step(1);
            const Vec3 d = c.read(o) - rest;
            // Keeps the largest distance on a single axis, not the vector's length, because reach
            // is a limit per axis.
            furthest = std::max({furthest, std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)});
        }
        // A lower bound too, so a tween that barely moves fails. For the position punch the
        // furthest point must lie above 0.15 and at most a rounding margin above 0.5.
        EXPECT_GT(furthest, c.reach * 0.3f);
        EXPECT_LE(furthest, c.reach * 1.0001f);
        const Vec3 end = c.read(o);
        EXPECT_NEAR(end.x, rest.x, 1e-4f);
        EXPECT_NEAR(end.y, rest.y, 1e-4f);
        EXPECT_NEAR(end.z, rest.z, 1e-4f);
        World::DestroyImmediate(o);
    }
}

// Samples the punch offset at 101 points from 0 to 1. With elasticity 0 it may not go below rest
// beyond rounding error; with 0.5 it must swing back past rest, but by less than half the punch of
// 1, so the lowest point lies between -0.5 and -0.2.
TEST(PunchTest, ElasticityLimitsTheSwingPastRest) {
    const Vec3 punch{0, 1, 0};
    float lowest = 0;
    for (int i = 0; i <= 100; ++i) {
        const float p = static_cast<float>(i) / 100.0f;
        EXPECT_GE(PunchTweener::Offset(punch, 10, 0.0f, p).y, -1e-6f) << p;
        lowest = std::min(lowest, PunchTweener::Offset(punch, 10, 0.5f, p).y);
    }
    EXPECT_LT(lowest, -0.2f);
    EXPECT_GT(lowest, -0.5f);
}
