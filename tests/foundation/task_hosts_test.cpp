/*
 * Checks the two hosts that run coroutine work outside any scene's lifetime. CoroutineFunction
 * calls an action after a delay in game time, so the tests change the time scale and count frames.
 * CoroutinerInstance carries one piece of work and removes its object when that work ends, whether
 * it finishes, ends at once or throws. The small coroutines below supply those endings, and a
 * scene load partway shows that neither host is tied to the active scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/task/task.h"
#include "engine/time/time.h"
#include "foundation/coroutine_function.h"
#include "foundation/coroutiner_instance.h"
#include "tests/support/engine_fixture.h"

using engine::Object;
using engine::SceneManager;
using engine::Task;
using engine::Time;
using engine::World;

namespace {

class TaskHostsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::Register("Menu", [] {});
        SceneManager::Register("Level", [] {});
        ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    }
    void TearDown() override {
        // The time scale is static, so a test that left it at 0.5 would slow the waits of the next
        // one.
        Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
    // The work's host, started as the online services start theirs.
    Object* StartWork(Task work, const std::string& name = "Coroutiner") {
        Object* o = Object::Create(name);
        o->AddComponent<CoroutinerInstance>()->ProcessWork(std::move(work));
        return o;
    }
    bool Exists(const std::string& name) { return World::FindObject(name) != nullptr; }
};

// The pointer is taken by value, so the coroutine holds its own share and the counter lives as
// long as either side needs it.
Task CountFrames(std::shared_ptr<int> frames, int until) {
    while (*frames < until) {
        ++*frames;
        co_await engine::NextFrame();
    }
}

Task EndsAtOnce(std::shared_ptr<int> ran) {
    ++*ran;
    co_return;
}

Task FailsAfterAFrame() {
    co_await engine::NextFrame();
    throw std::runtime_error("download broke");
}

}  // namespace

TEST_F(TaskHostsTest, PlayAfterTimeWaitsScaledTimeAndHoldsWhileTimeStandsStill) {
    int calls = 0;
    Time::SetTimeScale(0);
    CoroutineFunction::Instance()->PlayAfterTime(0.5f, [&] { ++calls; });
    Step(120);  // two seconds of real time pass, none of game time
    EXPECT_EQ(calls, 0);

    Time::SetTimeScale(1);
    // At 60 frames a second, 25 frames give 0.42 s, short of 0.5; ten more make 35 / 60 = 0.58 s.
    Step(25);  // 0.42 s
    EXPECT_EQ(calls, 0);
    Step(10);
    EXPECT_EQ(calls, 1);
    Step(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskHostsTest, PlayAfterTimeStretchesWithALowerTimeScaleAndSurvivesASceneLoad) {
    int calls = 0;
    Time::SetTimeScale(0.5f);
    CoroutineFunction::Instance()->PlayAfterTime(0.5f, [&] { ++calls; });
    CoroutineFunction::Instance()->PlayAfterTime(0.1f, nullptr);  // no action: the wait runs, nothing is called
    ASSERT_TRUE(SceneManager::LoadSceneNow("Level"));
    // 55 / 60 x 0.5 = 0.46 s, short of the wait; at 65 frames it is 0.54 s.
    Step(55);  // 0.46 s of game time
    EXPECT_EQ(calls, 0);
    Step(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskHostsTest, TheHostGoesWhenItsWorkEndsAndNotBefore) {
    auto frames = std::make_shared<int>(0);
    StartWork(CountFrames(frames, 5));
    Step(3);
    EXPECT_TRUE(Exists("Coroutiner"));
    Step(5);
    EXPECT_EQ(*frames, 5);
    EXPECT_FALSE(Exists("Coroutiner"));
}

TEST_F(TaskHostsTest, WorkThatEndsAtItsFirstStepStillRemovesItsHost) {
    auto ran = std::make_shared<int>(0);
    StartWork(EndsAtOnce(ran));
    // Already 1 before any frame: the work starts inside ProcessWork, so here it is over before
    // that call returns.
    EXPECT_EQ(*ran, 1);
    Step();
    EXPECT_FALSE(Exists("Coroutiner"));
}

TEST_F(TaskHostsTest, WorkGoesOnAcrossASceneLoadAndItsHostGoesAfterwards) {
    auto frames = std::make_shared<int>(0);
    StartWork(CountFrames(frames, 10));
    Step(2);
    ASSERT_TRUE(SceneManager::LoadSceneNow("Level"));
    Step(2);
    EXPECT_TRUE(Exists("Coroutiner"));
    EXPECT_GT(*frames, 2);
    Step(10);
    EXPECT_EQ(*frames, 10);
    EXPECT_FALSE(Exists("Coroutiner"));
}

TEST_F(TaskHostsTest, WorkThatFailsStillRemovesItsHost) {
    StartWork(FailsAfterAFrame());
    Step(3);
    EXPECT_FALSE(Exists("Coroutiner"));
}
