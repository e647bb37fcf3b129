/*
 * Runs each batch of posted calls in posting order, after swapping it out of pending_ so that a
 * call may post more.
 */
#include "engine/services/call_queue.h"

namespace engine {

void CallQueue::Run() {
    std::vector<std::function<void()>> now;
    now.swap(pending_);
    for (auto& fn : now)
        if (fn) fn();
}

}  // namespace engine
