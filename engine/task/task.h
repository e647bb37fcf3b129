#pragma once
// Per-frame resumable tasks as C++20 coroutines.
//
//   Task Blink(Image* img) {
//       for (;;) { img->SetAlpha(0); co_await WaitSeconds(0.5f); img->SetAlpha(1); co_await NextFrame(); }
//   }
//   component->StartTask(Blink(img));
//
// A task runs at once until its first wait, then resumes on the main thread
// in the pass its wait names. It is owned by a host component and stops when
// the host is destroyed or its object deactivated. `co_await OtherTask()` runs
// the inner task to its end before going on.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct TaskRoot;

class Task {
public:
    struct promise_type;
    using handle_type = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(handle_type h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        TaskRoot* root = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;
        bool finished = false;

        Task get_return_object() { return Task(handle_type::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task() = default;
    explicit Task(handle_type h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.promise().finished; }
    handle_type handle() const { return h_; }

    // co_await on a Task: the inner one runs now, the outer one waits for its end.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(handle_type parent) noexcept;
    void await_resume() const {
        if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
    }

private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    handle_type h_;
};

// A running task, to stop it or ask whether it still runs.
struct TaskHandle {
    uint64_t id = 0;
    bool IsRunning() const;
    void Stop() const;
    explicit operator bool() const { return IsRunning(); }
};

enum class WaitKind : uint8_t { None, NextFrame, EndOfFrame, FixedStep, ScaledUntil, RealUntil, Predicate };

// Where a wait is registered; filled by the awaitables below.
void SetTaskWait(Task::handle_type h, WaitKind kind, double until = 0, std::function<bool()> pred = {});

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::handle_type h) const { SetTaskWait(h, WaitKind::NextFrame); }
    void await_resume() const noexcept {}
};

// Resumes after rendering, at the very end of the current frame.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::handle_type h) const { SetTaskWait(h, WaitKind::EndOfFrame); }
    void await_resume() const noexcept {}
};

// Resumes after the next fixed step.
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::handle_type h) const { SetTaskWait(h, WaitKind::FixedStep); }
    void await_resume() const noexcept {}
};

// Scaled game seconds: stretches with a lower time scale, stands still at 0.
struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::handle_type h) const;
    void await_resume() const noexcept {}
};

// Real seconds, unaffected by the time scale (virtual seconds headless).
struct WaitRealSeconds {
    float seconds;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::handle_type h) const;
    void await_resume() const noexcept {}
};

// Goes on at once when the predicate already holds, else checks it each frame after Update.
struct WaitUntil {
    std::function<bool()> pred;
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    bool await_ready() const { return !pred || pred(); }
    void await_suspend(Task::handle_type h) const { SetTaskWait(h, WaitKind::Predicate, 0, pred); }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> pred;
    explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
    bool await_ready() const { return !pred || !pred(); }
    void await_suspend(Task::handle_type h) const {
        auto p = pred;
        SetTaskWait(h, WaitKind::Predicate, 0, [p] { return !p(); });
    }
    void await_resume() const noexcept {}
};

// Waits for an asynchronous operation that has an isDone flag.
template <class Op>
WaitUntil Await(std::shared_ptr<Op> op) {
    return WaitUntil([op] { return !op || op->isDone; });
}

class Scheduler {
public:
    // Hosted by a component (nullptr: a task of the engine's own, stopped by Clear).
    static TaskHandle Start(Task task, Component* host);
    static void Stop(uint64_t id);
    static bool IsRunning(uint64_t id);
    static void StopAllFor(Component* host);
    static size_t RunningCount();
    static size_t CountFor(const Component* host);

    // Passes, run by the loop.
    static void RunFixedPass();  // after each fixed step
    static void RunUpdatePass();  // after Update
    static void RunEndOfFramePass();

    static void Clear();
};

}  // namespace engine
