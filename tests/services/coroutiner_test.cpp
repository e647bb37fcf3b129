/*
 * Runs one coroutine through Coroutiner and follows the object named "Coroutiner" that carries it.
 * The host has to survive a scene load made while the task waits, then vanish once the task has
 * ended.
 */
#include "services/coroutiner.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "foundation/coroutiner_instance.h"
#include "tests/support/engine_fixture.h"

using engine::World;

namespace {

class CoroutinerTest : public testing_support::EngineTest {};

engine::Task WaitThenMark(bool* done) {
    co_await engine::WaitRealSeconds(0.2f);
    *done = true;
}

}  // namespace

TEST_F(CoroutinerTest, RunsTheTaskOnAThrowawayHostThatOutlivesASceneChange) {
    engine::SceneManager::Register("Home", [] {});
    bool done = false;
    const engine::TaskHandle handle = Coroutiner::Start(WaitThenMark(&done));
    EXPECT_TRUE(handle.IsRunning());
    engine::Object* host = World::FindObject("Coroutiner");
    ASSERT_NE(host, nullptr);
    EXPECT_NE(host->GetComponent<CoroutinerInstance>(), nullptr);

    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Home"));
    EXPECT_NE(World::FindObject("Coroutiner"), nullptr);
    EXPECT_TRUE(StepUntil([&] { return done; }, 60));
    // StepUntil returns as soon as done is set, when the host may still be there, so its removal
    // gets one more frame.
    Step();
    EXPECT_EQ(World::FindObject("Coroutiner"), nullptr);
    EXPECT_FALSE(handle.IsRunning());
}
