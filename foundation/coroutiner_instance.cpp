#include "foundation/coroutiner_instance.h"

#include <utility>

#include "engine/core/world.h"

void CoroutinerInstance::Awake() { object()->DontDestroyOnLoad(); }

engine::TaskHandle CoroutinerInstance::ProcessWork(engine::Task iterationResult) {
    return StartTask(DestroyWhenComplete(std::move(iterationResult)));
}

engine::Task CoroutinerInstance::DestroyWhenComplete(engine::Task iterationResult) {
    // The work runs as a task of its own, so one that ends by an error still lets the object go.
    const engine::TaskHandle work = StartTask(std::move(iterationResult));
    co_await engine::WaitUntil([work] { return !work.IsRunning(); });
    engine::World::Destroy(object());
}
