/*
 * Tests coroutine tasks that a component starts and the scheduler resumes as frames pass. A task
 * runs at once up to its first wait, then goes on when that wait is over: next frame, end of
 * frame, a time or a condition. Its life is tied to its host, so turning the host off or
 * destroying it ends the task. The small coroutines at the top write to counters or lists owned by
 * the test, and those must outlive the tasks.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/task/task.h"
#include "engine/time/time.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {
struct Host : Component {};

// Never finishes by itself. It counts before it waits, so the total is 1 for the start plus 1 for
// each frame it lives through.
Task CountFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame();
    }
}

Task Steps(std::vector<std::string>* out) {
    out->push_back("start");
    co_await NextFrame();
    out->push_back("frame");
    co_await EndOfFrame();
    out->push_back("end");
}

Task Inner(std::vector<std::string>* out) {
    out->push_back("inner1");
    co_await NextFrame();
    out->push_back("inner2");
}

Task Outer(std::vector<std::string>* out) {
    out->push_back("outer1");
    // Awaiting the inner task holds this one back until the inner has ended, and both then
    // continue within the same frame.
    co_await Inner(out);
    out->push_back("outer2");
}

Task Waits(float scaled, float real, bool* scaledDone, bool* realDone, Host* h) {
    // The real-time wait is started as a task of its own so that both waits run side by side;
    // awaited here, they would run one after the other. Its values go in as parameters because a
    // coroutine keeps copies of those, while lambda captures would vanish with the temporary
    // lambda.
    h->StartTask([](float s, bool* d) -> Task {
        co_await WaitRealSeconds(s);
        *d = true;
    }(real, realDone));
    co_await WaitSeconds(scaled);
    *scaledDone = true;
}

class TaskTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(TaskTest, RunsAtOnceUntilItsFirstWaitThenOncePerFrame) {
    auto* h = Object::Create("h")->AddComponent<Host>();
    int n = 0;
    auto handle = h->StartTask(CountFrames(&n));
    EXPECT_EQ(n, 1);
    Step(3);
    // 1 at the start and 3 for the frames makes 4, and Stop freezes it there.
    EXPECT_EQ(n, 4);
    EXPECT_TRUE(handle.IsRunning());
    handle.Stop();
    Step(2);
    EXPECT_EQ(n, 4);
}

TEST_F(TaskTest, TasksStopWithTheirHost) {
    Object* o = Object::Create("o");
    auto* h = o->AddComponent<Host>();
    int a = 0, b = 0;
    auto ta = h->StartTask(CountFrames(&a));
    Step();
    // The count stays at 2, one from the start and one from the single frame before this. Turning
    // the object on again does not revive the old task.
    o->SetActive(false);  // deactivation stops them
    EXPECT_FALSE(ta.IsRunning());
    Step(2);
    EXPECT_EQ(a, 2);
    o->SetActive(true);
    auto tb = h->StartTask(CountFrames(&b));
    // Destruction waits for the frame to run, so the new task gets one more turn and b goes from 1
    // to 2.
    World::Destroy(o);
    Step();
    EXPECT_FALSE(tb.IsRunning());
    Step(3);
    EXPECT_EQ(b, 2);  // ran in the frame of the destroy, then never again
    EXPECT_EQ(Scheduler::RunningCount(), 0u);
}

TEST_F(TaskTest, StartingOnAnInactiveHostIsRefused) {
    Object* o = Object::Create("o");
    auto* h = o->AddComponent<Host>();
    o->SetActive(false);
    LogCapture cap;
    int n = 0;
    // The body does not run even as far as its first wait, so n stays 0 and the returned handle is
    // not running.
    EXPECT_FALSE(h->StartTask(CountFrames(&n)).IsRunning());
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "inactive"));
}

TEST_F(TaskTest, EndOfFrameResumesInTheSameFrame) {
    auto* h = Object::Create("h")->AddComponent<Host>();
    std::vector<std::string> out;
    h->StartTask(Steps(&out));
    EXPECT_EQ(out.size(), 1u);
    // One step is enough for both waits: the task wakes on the new frame, waits for its end and is
    // resumed before the step returns.
    Step();
    EXPECT_EQ(out, (std::vector<std::string>{"start", "frame", "end"}));
}

TEST_F(TaskTest, AwaitingATaskRunsItToItsEndFirst) {
    auto* h = Object::Create("h")->AddComponent<Host>();
    std::vector<std::string> out;
    auto t = h->StartTask(Outer(&out));
    EXPECT_EQ(out, (std::vector<std::string>{"outer1", "inner1"}));
    Step();
    EXPECT_EQ(out, (std::vector<std::string>{"outer1", "inner1", "inner2", "outer2"}));
    EXPECT_FALSE(t.IsRunning());
}

TEST_F(TaskTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealWaitsRun) {
    auto* h = Object::Create("h")->AddComponent<Host>();
    bool scaledDone = false, realDone = false;
    // The waits begin before time is frozen, but no frame passes in between, so the scaled wait
    // has used up nothing yet.
    h->StartTask(Waits(0.5f, 0.5f, &scaledDone, &realDone, h));
    Time::SetTimeScale(0);
    Step(60);  // one virtual second
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(scaledDone);
    Time::SetTimeScale(0.5f);
    Step(50);  // 0.417 scaled seconds
    EXPECT_FALSE(scaledDone);
    // 62 frames at half speed make about 0.517 scaled seconds, just past the 0.5 asked for.
    Step(12);
    EXPECT_TRUE(scaledDone);
}

TEST_F(TaskTest, WaitUntilGoesOnAtOnceWhenAlreadyTrue) {
    auto* h = Object::Create("h")->AddComponent<Host>();
    bool flag = true, done = false;
    h->StartTask([](bool* f, bool* d) -> Task {
        // A condition that already holds does not suspend the task, so done is true before any
        // frame is stepped.
        co_await WaitUntil([f] { return *f; });
        *d = true;
    }(&flag, &done));
    EXPECT_TRUE(done);
    flag = false;
    done = false;
    h->StartTask([](bool* f, bool* d) -> Task {
        co_await WaitUntil([f] { return *f; });
        *d = true;
    }(&flag, &done));
    // While the condition is false it is tested again as frames pass, and the task resumes in the
    // first step after it turns true.
    Step(3);
    EXPECT_FALSE(done);
    flag = true;
    Step();
    EXPECT_TRUE(done);
}

TEST_F(TaskTest, ATaskThatStopsItsOwnHostEndsAtItsNextWait) {
    Object* o = Object::Create("o");
    auto* h = o->AddComponent<Host>();
    int after = 0;
    h->StartTask([](Object* self, int* a) -> Task {
        co_await NextFrame();
        // Stopping cannot cut off code that is already running. The first increment happens, the
        // next wait never returns, and after stays at 1.
        self->SetActive(false);  // stops this very task
        ++*a;                    // still runs to the next wait
        co_await NextFrame();
        ++*a;
    }(o, &after));
    Step(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(Scheduler::RunningCount(), 0u);
}

TEST_F(TaskTest, AnErrorInATaskIsLoggedAndStopsOnlyThatTask) {
    auto* h = Object::Create("h")->AddComponent<Host>();
    LogCapture cap;
    int n = 0;
    h->StartTask([]() -> Task {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }());
    h->StartTask(CountFrames(&n));
    Step(3);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "boom"));
    // The second task shares the host with the one that threw and still reaches 1 + 3 = 4; it is
    // also the one task left in the host's count.
    EXPECT_EQ(n, 4);
    EXPECT_EQ(Scheduler::CountFor(h), 1u);
}
