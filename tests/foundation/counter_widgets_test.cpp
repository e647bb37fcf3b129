// The counting label and the real-time seconds countdown: their steps, their
// callbacks and the edges (no time at all, the same number, pauses).
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/number_running.h"
#include "foundation/time_count_down.h"
#include "tests/support/engine_fixture.h"

namespace {

class CounterWidgetsTest : public testing_support::EngineTest {
protected:
    // Puts a fresh Text and the widget on one object, because the widget writes to the label
    // beside it. Both are added while the batch is open. The label member follows the latest call,
    // so a test that makes several widgets sees just the last one's text.
    template <class T>
    T* Make() {
        engine::AwakeBatch batch;
        engine::RectTransform* rt = engine::RectTransform::Create("Label");
        label = rt->object()->AddComponent<engine::Text>();
        return rt->object()->AddComponent<T>();
    }
    engine::Text* label = nullptr;
};

}  // namespace

TEST_F(CounterWidgetsTest, ANumberCountsInEqualStepsAndCallsBackOnceAtTheEnd) {
    // The step is the distance divided by the frames in the given time, cut to a whole number but
    // at least 1 either way. In the last case 0.05 seconds is 3 frames and 7 / 3 gives 2, so the
    // label goes 2, 4, 6 and then 7 on the fourth frame, one later than the time asked for.
    struct Case {
        double from, to;
        float seconds;
        int step;
        int frames;  // until the last number shows
        const char* last;
    };
    // At 60 frames a second.
    const Case cases[] = {
        {0, 120, 1, 2, 60, "120"},      // 120 over 60 frames: 2 a frame
        {0, 1, 10, 1, 1, "1"},          // less than one a frame: 1 a frame, done at once
        {100, 40, 0.5f, -2, 30, "40"},  // down
        {0, 7, 0.05f, 2, 4, "7"},       // steps that do not divide the way stop at the end
    };
    for (const Case& c : cases) {
        auto* counter = Make<NumberRunning>();
        Step();
        int done = 0;
        counter->startRun(c.from, c.to, c.seconds, [&] { ++done; });
        EXPECT_EQ(counter->step(), c.step) << c.from << " to " << c.to;
        int frames = 0;
        // The cap turns a counter that never finishes into a failed frame count instead of a
        // hanging test.
        while (counter->isRunning() && frames < 1000) {
            Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.from << " to " << c.to;
        EXPECT_EQ(done, 1);
        EXPECT_EQ(label->text, c.last);
        Step(3);
        EXPECT_EQ(done, 1) << "called back once";
    }
}

TEST_F(CounterWidgetsTest, NoTimeOrNoDistanceFinishesAtOnce) {
    struct Case {
        double from, to;
        float seconds;
    };
    // 2e12 does not fit in 32 bits, so the number must be held in something wider all the way to
    // the label.
    const Case cases[] = {{0, 100, 0}, {0, 100, -1}, {5, 5, 1}, {0, 2e12, 0}};
    for (const Case& c : cases) {
        auto* counter = Make<NumberRunning>();
        counter->prefix = "+";
        counter->suffix = " pts";
        counter->isDotFormat = true;
        Step();
        int done = 0;
        counter->startRun(c.from, c.to, c.seconds, [&] { ++done; });
        // Checked before the next Step: the callback runs inside startRun, so a caller must have
        // its state ready before making the call.
        EXPECT_EQ(done, 1) << "at once, " << c.from << " to " << c.to << " in " << c.seconds;
        EXPECT_FALSE(counter->isRunning());
        Step();
        EXPECT_EQ(done, 1);
        // isDotFormat groups the digits with commas, whatever its name suggests.
        EXPECT_EQ(label->text, c.to == 100 ? "+100 pts" : c.to == 5 ? "+5 pts" : "+2,000,000,000,000 pts");
    }
}

TEST_F(CounterWidgetsTest, TheCountdownStepsOnceASecondAndEndsTheFrameAfterMinusOne) {
    auto* countdown = Make<TimeCountDown>();
    Step();
    std::vector<int> seconds;
    std::vector<int64_t> endFrames;
    // The first callback is for the end, the second for each second that passes.
    countdown->StartRun(3, [&](bool ok) {
        EXPECT_TRUE(ok);
        endFrames.push_back(engine::Time::frameCount());
    }, [&](int s) { seconds.push_back(s); });
    EXPECT_EQ(label->text, "3");
    std::vector<std::string> shown{label->text};
    const int64_t start = engine::Time::frameCount();
    for (int f = 0; f < 300 && endFrames.empty(); ++f) {
        Step();
        if (label->text != shown.back()) shown.push_back(label->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0", "-1"}));
    // StartRun shows the 3 itself without reporting it, so the per-second callback begins with 2.
    EXPECT_EQ(seconds, (std::vector<int>{2, 1, 0, -1}));
    ASSERT_EQ(endFrames.size(), 1u);
    // Going from 3 to -1 takes four steps of 60 frames, and the end follows a frame later: 241,
    // with 2 frames allowed for rounding.
    EXPECT_NEAR(static_cast<double>(endFrames[0] - start), 4 * 60 + 1, 2) << "about four seconds and a frame";
    EXPECT_FALSE(countdown->isRunning);
    Step(120);
    EXPECT_EQ(endFrames.size(), 1u);
}

TEST_F(CounterWidgetsTest, TheCountdownRunsOnWhileTheGameIsPausedAndStopsWhenTold) {
    auto* countdown = Make<TimeCountDown>();
    countdown->isTimeFormat = true;
    countdown->prefixTxt = "in ";
    Step();
    // The countdown goes by real time, so a zero time scale must not hold it up. The scale is
    // global and is put back at the end, or later tests would run paused.
    engine::Time::SetTimeScale(0);
    countdown->StartRun(65, nullptr, nullptr);
    EXPECT_EQ(label->text, "in 1m 5sec");
    // One frame over a second, enough for a single step from 65 to 64. Stop then leaves the last
    // text standing.
    Step(61);
    EXPECT_EQ(label->text, "in 1m 4sec");
    EXPECT_EQ(countdown->GetTime(), 64);
    countdown->Stop();
    Step(120);
    EXPECT_EQ(label->text, "in 1m 4sec");
    engine::Time::SetTimeScale(1);
}

TEST_F(CounterWidgetsTest, ACountdownFromZeroShowsMinusOneAndEndsASecondLater) {
    auto* countdown = Make<TimeCountDown>();
    Step();
    int ends = 0;
    countdown->StartRun(0, [&](bool) { ++ends; }, nullptr);
    EXPECT_EQ(label->text, "0");
    Step(30);
    EXPECT_EQ(ends, 0);
    // 62 frames in all, just past the one second that 0 stays on show. The end comes a frame after
    // the -1, hence the further Step.
    Step(32);
    EXPECT_EQ(label->text, "-1");
    Step(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(CounterWidgetsTest, AnEndThatStartsAgainKeepsCounting) {
    auto* countdown = Make<TimeCountDown>();
    Step();
    int ends = 0;
    // The lambda refers to itself through the variable, so it must be a named std::function that
    // outlives both runs. It restarts the countdown from inside its own end callback, which means
    // the countdown must not mark itself stopped after calling back.
    std::function<void(bool)> again = [&](bool) {
        if (++ends == 1) countdown->StartRun(1, again, nullptr);
    };
    countdown->StartRun(0, again, nullptr);
    Step(64);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(countdown->isRunning);
    // The second run starts at 1 and needs two steps to reach -1, about 120 frames and one more
    // for the end, which 130 covers.
    Step(130);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(countdown->isRunning);
}

TEST_F(CounterWidgetsTest, ACountdownWithTimeSetStartsByItself) {
    engine::Object* holder = nullptr;
    TimeCountDown* countdown = nullptr;
    {
        engine::AwakeBatch batch;
        holder = engine::RectTransform::Create("Label")->object();
        label = holder->AddComponent<engine::Text>();
        countdown = holder->AddComponent<TimeCountDown>();
        // Set inside the batch, before the component starts, since it is at the start that a time
        // above zero sets it running. The fraction is cut, not rounded: 2.7 shows as "2".
        countdown->time = 2.7f;
    }
    Step();
    EXPECT_TRUE(countdown->isRunning);
    EXPECT_EQ(label->text, "2");
}
