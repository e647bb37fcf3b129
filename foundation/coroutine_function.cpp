#include "foundation/coroutine_function.h"

#include <utility>

void CoroutineFunction::PlayAfterTime(float time, std::function<void()> func) {
    StartTask(WaitThenCall(time, std::move(func)));
}

engine::Task CoroutineFunction::WaitThenCall(float time, std::function<void()> func) {
    co_await engine::WaitSeconds(time);
    if (func) func();
}
