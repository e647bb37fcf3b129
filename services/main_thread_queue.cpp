/*
 * Callables posted under a mutex are swapped out as one batch and run with the lock released, so
 * one may itself post without deadlock.
 */
#include "services/main_thread_queue.h"

void MainThreadQueue::Post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(fn));
}

void MainThreadQueue::Run() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ready.swap(pending_);
    }
    for (auto& fn : ready) fn();
}

bool MainThreadQueue::empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.empty();
}
