/*
 * Wraps the action in a delayed task and starts it on this object.
 */
#include "foundation/coroutine_function.h"

#include <utility>

#include "foundation/resource_utils.h"

void CoroutineFunction::PlayAfterTime(float time, std::function<void()> func) {
    StartTask(ResourceUtils::InvokeAfterSeconds(time, std::move(func)));
}
