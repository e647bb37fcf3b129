/*
 * Checks tween sequences frame by frame: when their tweens and callbacks fire, how ease, loops,
 * yoyo and restart act on the whole timeline, and which changes are refused. A test builds a
 * sequence, then advances the engine with Run, which steps single frames and keeps a counter.
 * Callbacks made by Mark read that counter as they fire, so a run becomes a list of (frame, name)
 * pairs to compare with an expected list. Expected numbers assume 60 frames a second, so 0.25 s is
 * 15 frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/tween/tweens.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

using Events = std::vector<std::pair<int, std::string>>;

class SequenceTest : public testing_support::EngineTest {
public:
    // Runs frames one by one so events know the frame they came in (1 = the first).
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the step, because callbacks fire inside Step and must see the number
            // of the frame in progress.
            ++frame_;
            Step(1);
        }
    }
    std::function<void()> Mark(std::string what) {
        // The name is copied but frame_ is read through this when the callback fires, so one built
        // before the run still records the right frame.
        return [this, what] { events_.emplace_back(frame_, what); };
    }
    // A tween that reports its start and end.
    Tween Tracked(const std::string& name, float seconds) {
        // The setter does nothing, as only the times of the start and end events matter here.
        return Tweens::Value(0, 1, seconds, [](float) {}).OnStart(Mark(name + " start")).OnComplete(Mark(name + " end"));
    }
    float X(Object* o) const { return o->transform().localPosition().x; }

    int frame_ = 0;
    Events events_;
};

}  // namespace

TEST_F(SequenceTest, TweensAndCallbacksRunAtTheirPlacesInOrder) {
    // At 60 frames a second a quarter second is 15 frames.
    struct Case {
        const char* name;
        // Takes the fixture as an argument because the lambdas in the table capture nothing, yet
        // need its Mark and Tracked.
        std::function<Sequence(SequenceTest&)> build;
        Events expected;
    };
    const Case cases[] = {
        {"append, join, interval, callback, insert",
         [](SequenceTest& t) {
             // Join and Insert leave the end of the timeline alone here: after A ends at 0.50 the
             // interval runs to 0.75, so c1 and C start fall on frame 45 and C ends on frame 75.
             Sequence s = Tweens::NewSequence();
             s.Append(t.Tracked("A", 0.5f))              // 0.00 - 0.50
                 .Join(t.Tracked("B", 0.25f))            // 0.00 - 0.25
                 .AppendInterval(0.25f)               // to 0.75
                 .AppendCallback(t.Mark("c1"))        // 0.75
                 .Append(t.Tracked("C", 0.5f))           // 0.75 - 1.25
                 .Insert(0.25f, t.Tracked("D", 0.25f))   // 0.25 - 0.50
                 .InsertCallback(1.0f, t.Mark("c2"));  // 1.00
             return s;
         },
         {{1, "A start"}, {1, "B start"}, {15, "B end"}, {15, "D start"}, {30, "A end"}, {30, "D end"},
          {45, "c1"}, {45, "C start"}, {60, "c2"}, {75, "C end"}, {75, "done"}}},
        {"prepend and join after a prepend",
         [](SequenceTest& t) {
             // Join lines up with the tween added last, not with the one that ends last: C starts
             // on frame 1 beside B, although A ends the timeline at 0.75.
             Sequence s = Tweens::NewSequence();
             s.Append(t.Tracked("A", 0.25f))     // 0.00 - 0.25, then pushed on
                 .PrependInterval(0.25f)      // A 0.25 - 0.50
                 .Prepend(t.Tracked("B", 0.25f))  // B 0.00 - 0.25, A 0.50 - 0.75
                 .Join(t.Tracked("C", 0.25f))    // alongside B
                 .AppendCallback(t.Mark("c"));
             return s;
         },
         {{1, "B start"}, {1, "C start"}, {15, "B end"}, {15, "C end"}, {30, "A start"}, {45, "A end"},
          {45, "c"}, {45, "done"}}},
        {"nested sequence, delayed tween, callbacks at one time keep their order",
         [](SequenceTest& t) {
             Sequence inner = Tweens::NewSequence();
             inner.Append(t.Tracked("X", 0.25f)).AppendCallback(t.Mark("inner"));
             // The delay takes up time inside the sequence: X ends at 0.25, Y waits until 0.50 and
             // ends at 0.75, which is frame 45. "second" is inserted at time 0 after X was added,
             // so it fires after "X start".
             Tween late = t.Tracked("Y", 0.25f);
             late.SetDelay(0.25f);
             Sequence s = Tweens::NewSequence();
             s.AppendCallback(t.Mark("first"))
                 .Append(inner)                   // 0.00 - 0.25
                 .Append(late)                    // waits to 0.50, runs to 0.75
                 .InsertCallback(0, t.Mark("second"));
             return s;
         },
         {{1, "first"}, {1, "X start"}, {1, "second"}, {15, "X end"}, {15, "inner"}, {30, "Y start"},
          {45, "Y end"}, {45, "done"}}},
        {"only an interval and a callback", [](SequenceTest& t) {
             // With no tween at all, the interval alone gives the sequence its length: 0.5 s puts
             // the callback on frame 30.
             Sequence s = Tweens::NewSequence();
             s.AppendInterval(0.5f).AppendCallback(t.Mark("c"));
             return s;
         },
         {{30, "c"}, {30, "done"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are reset so that the next case counts its frames from 1 again.
        events_.clear();
        frame_ = 0;
        Sequence s = c.build(*this);
        // Added here for all cases, so each expected list must end with "done", after the events
        // of the same frame.
        s.OnComplete(Mark("done"));
        // The longest case ends on frame 75; the spare frames would expose an event that comes
        // late or twice.
        Run(90);
        EXPECT_EQ(events_, c.expected);
        EXPECT_FALSE(s.IsActive());
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

// The second tween must read its start when its turn comes. After 45 frames it is half-way from 1
// to 3, which gives 2; a start of 0 read while building would give 1.5.
TEST_F(SequenceTest, LaterTweensStartFromWhereEarlierOnesLeft) {
    Object* o = Object::Create("o");
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMoveX(o, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveX(o, 3, 0.5f).SetEase(Ease::Linear));
    Run(45);
    EXPECT_NEAR(X(o), 2.0f, 1e-3f);
    Run(15);
    EXPECT_FLOAT_EQ(X(o), 3.0f);
}

TEST_F(SequenceTest, SequenceEaseBendsItsTimeline) {
    float v = 0;
    Sequence s = Tweens::NewSequence();
    // Linear here leaves the sequence's own ease as the only curve. At half time InQuad gives 0.5
    // * 0.5 = 0.25, and the tween passes that on unchanged.
    s.Append(Tweens::Value(0, 1, 1, [&](float x) { v = x; }).SetEase(Ease::Linear));
    s.SetEase(Ease::InQuad);
    Run(30);
    EXPECT_NEAR(v, 0.25f, 1e-3f);
    Run(30);
    EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(SequenceTest, LoopingSequencesReplayTheirTweens) {
    Object* o = Object::Create("o");
    int calls = 0, steps = 0, completes = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMoveX(o, 1, 0.25f).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; });
    // A step completes at the end of each loop, the last one included, while OnComplete waits for
    // the whole run: 3 steps, 1 completion.
    s.SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    Run(22);  // 7 frames into the second loop: it starts again from 0
    EXPECT_NEAR(X(o), 7.0f / 15.0f, 1e-3f);
    EXPECT_EQ(calls, 1);
    // 22 + 23 = 45 frames, exactly three loops of 15.
    Run(23);
    EXPECT_FLOAT_EQ(X(o), 1.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, YoyoSequencesRunTheirTweensBackAndCrossCallbacksBothWays) {
    Object* o = Object::Create("o");
    int crossings = 0;
    Sequence s = Tweens::NewSequence();
    // The callback sits in the middle of the tween, so it is crossed on frame 15 going forward and
    // on frame 45 coming back.
    s.Append(Tweens::LocalMoveX(o, 1, 0.5f).SetEase(Ease::Linear)).InsertCallback(0.25f, [&] { ++crossings; });
    s.SetLoops(2, LoopType::Yoyo);
    Run(30);
    EXPECT_FLOAT_EQ(X(o), 1.0f);
    EXPECT_EQ(crossings, 1);
    Run(15);
    EXPECT_NEAR(X(o), 0.5f, 1e-3f);
    EXPECT_EQ(crossings, 2);
    Run(15);
    // The second loop ends where the first began, so the final value is the start, not the tween's
    // target.
    EXPECT_NEAR(X(o), 0.0f, 1e-4f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartReplaysFromTheStartValuesAfterTheDelay) {
    Object* o = Object::Create("o");
    int calls = 0, openings = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMoveX(o, 1, 0.25f)).AppendCallback([&] { ++calls; }).InsertCallback(0, [&] { ++openings; });
    // Auto-kill must be off, or the finished sequence would be gone before Restart. The delay and
    // the tween take 6 + 15 = 21 frames, so the first play is over within the 30 run below.
    s.SetAutoKill(false).SetDelay(0.1f);  // 6 frames
    Run(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(openings, 1);
    s.Restart();
    // Restart puts the start value back at once, without waiting for a frame or for the delay.
    EXPECT_EQ(X(o), 0.0f);
    Run(5);
    EXPECT_EQ(openings, 1);  // not while the delay runs again
    EXPECT_EQ(X(o), 0.0f);
    Run(1);
    EXPECT_EQ(openings, 2);
    Run(15);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(X(o), 1.0f);
}

TEST_F(SequenceTest, ATweenWhoseTargetDiesDropsOutAndTheRestGoesOn) {
    Object* a = Object::Create("a");
    Object* b = Object::Create("b");
    int aCalls = 0;
    bool done = false;
    Sequence s = Tweens::NewSequence();
    // Append and Join return the sequence, so the last OnComplete belongs to it, while the
    // callbacks inside the Append call belong to the tween on a.
    s.Append(Tweens::LocalMoveX(a, 1, 0.5f).OnUpdate([&] { ++aCalls; }).OnComplete([&] { ++aCalls; }))
        .Join(Tweens::LocalMoveX(b, 1, 0.5f))
        .OnComplete([&] { done = true; });
    Run(10);
    World::DestroyImmediate(a);
    const int before = aCalls;
    // Completes the 30 frames of the timeline: losing one tween neither shortens nor stalls it.
    Run(20);
    EXPECT_EQ(aCalls, before);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(X(b), 1.0f);
}

TEST_F(SequenceTest, KillingASequenceSilencesItsTweens) {
    Object* o = Object::Create("o");
    int calls = 0;
    Sequence s = Tweens::NewSequence();
    Tween nested = Tweens::LocalMoveX(o, 1, 0.5f).OnUpdate([&] { ++calls; }).SetId("inner");
    s.Append(nested).AppendCallback([&] { ++calls; }).SetId("seq");
    Run(5);
    // Nested tweens belong to their sequence: kill by id does not reach them.
    EXPECT_EQ(Tweens::Kill("inner"), 0);
    EXPECT_TRUE(nested.IsActive());
    EXPECT_EQ(Tweens::Kill("seq"), 1);
    const int before = calls;
    // Runs past the 30 frames the sequence would have needed, so its closing callback would show
    // up too.
    Run(40);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(nested.IsActive());
}

TEST_F(SequenceTest, RefusedChangesWarnAndChangeNothing) {
    LogCapture log;
    Object* o = Object::Create("o");
    Tween running = Tweens::LocalMoveX(o, 1, 1);
    Sequence s = Tweens::NewSequence();
    Tween nested = Tweens::Value(0, 1, 0.5f, [](float) {});
    s.Append(nested);
    s.Append(nested);  // already inside
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "already in a sequence"));
    s.Append(s);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "into itself"));
    // This frame starts both s and running, which the next two refusals depend on: the first
    // because s has started, the second because running has.
    Run(1);
    s.Append(running);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "after the sequence started playing"));
    Sequence other = Tweens::NewSequence();
    other.Append(running);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has started playing"));
    // Only the first Append counted; a second copy of nested would have made it 1.0.
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    EXPECT_TRUE(running.IsPlaying());  // still on its own

    nested.Kill();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "inside a sequence does nothing"));
    EXPECT_TRUE(nested.IsActive());
    // Unlike the tweens refused above, this one is accepted, but its endless loops are cut to a
    // single play, so it adds 0.25 s.
    Tween forever = Tweens::Value(0, 1, 0.25f, [](float) {}).SetLoops(-1);
    other.Append(forever);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "plays once inside a sequence"));
    EXPECT_FLOAT_EQ(other.Duration(), 0.25f);
    Tween dead = Tweens::Value(0, 1, 0.25f, [](float) {});
    dead.Kill();
    other.Append(dead);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not active"));
    // The dead tween added nothing, or the length would be 0.5.
    EXPECT_FLOAT_EQ(other.Duration(), 0.25f);
}
