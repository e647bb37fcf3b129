#pragma once
// Calls posted now and run later on the main thread, so a service never
// answers from inside the call that asked it.
#include <functional>
#include <vector>

namespace engine {

class CallQueue {
public:
    void Post(std::function<void()> fn) { pending_.push_back(std::move(fn)); }
    // Runs what was posted before this call; calls posted meanwhile wait for the next run.
    void Run();
    bool empty() const { return pending_.empty(); }
    void Clear() { pending_.clear(); }

private:
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
