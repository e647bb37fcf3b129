#pragma once
// Calls that an SDK may make from any thread, held until the main thread runs
// them at its next frame, so game state is only ever touched there. Posting is
// the one thing that takes the lock.
#include <functional>
#include <mutex>
#include <vector>

class MainThreadQueue {
public:
    void Post(std::function<void()> fn);
    // Runs what was posted before this call, in order; calls posted meanwhile wait.
    void Run();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};
