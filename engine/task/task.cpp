/*
 * Runs coroutine tasks from one shared state, without locks, so it must stay on one thread. Start
 * wraps a task in a root and resumes it at once; a wait then records on that root what to resume
 * and when. The fixed, update and end-of-frame passes walk the roots and resume those whose wait
 * is over. Nested tasks share the outer task's root. Stopped or finished roots are marked dead
 * first and destroyed later, when nothing is walking the list.
 */
#include "engine/task/task.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/log/log.h"
#include "engine/time/time.h"

namespace engine {

struct TaskRoot {
    uint64_t id = 0;
    // Kept for comparing hosts; hostHandle tells whether the host still exists.
    Component* host = nullptr;
    Handle<Component> hostHandle;
    Task task;
    // The innermost suspended coroutine. Resuming the outer one instead would carry on before its
    // inner task had ended.
    std::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::None;
    int64_t frame = 0;
    int64_t fixedStep = 0;
    double until = 0;
    std::function<bool()> pred;
    bool running = false;
    bool stopRequested = false;
    bool dead = false;
};

namespace {

struct SchedulerState {
    std::vector<std::unique_ptr<TaskRoot>> roots;
    std::unordered_map<uint64_t, TaskRoot*> byId;
    uint64_t nextId = 1;
    // Depth of passes and resumes under way. Above zero, Compact does nothing, so it cannot shift
    // indices or free roots still in use.
    int iterating = 0;
    int64_t fixedSteps = 0;
};

SchedulerState& S() {
    static SchedulerState s;
    return s;
}

void Compact() {
    auto& s = S();
    if (s.iterating > 0) return;
    auto it = std::remove_if(s.roots.begin(), s.roots.end(), [](auto& r) { return r->dead; });
    if (it == s.roots.end()) return;
    // Move the dead out first: destroying their frames may start or stop other tasks.
    std::vector<std::unique_ptr<TaskRoot>> dead(std::make_move_iterator(it),
                                                 std::make_move_iterator(s.roots.end()));
    s.roots.erase(it, s.roots.end());
    dead.clear();
}

void Kill(TaskRoot* r) {
    if (r->dead) return;
    if (r->running) {
        // A coroutine must not be destroyed while it runs, so Resume finishes the kill once
        // control is back.
        r->stopRequested = true;  // it stops at its next wait
        return;
    }
    r->dead = true;
    S().byId.erase(r->id);
    // The handle is null when the host is gone, and then there is no count to lower.
    if (Component* h = r->hostHandle.get()) AdjustTaskCount(h, -1);
    r->leaf = {};
    Compact();
}

void Resume(TaskRoot* r) {
    r->kind = WaitKind::None;
    r->pred = nullptr;
    r->running = true;
    auto leaf = r->leaf;
    ++S().iterating;
    leaf.resume();
    --S().iterating;
    r->running = false;
    // This is the outermost promise; an inner task's error reaches it by being rethrown at the
    // co_await, unless caught on the way.
    auto& p = r->task.handle().promise();
    if (p.error) {
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& e) {
            Log::Error(std::string("Task stopped by an error: ") + e.what());
        } catch (...) {
            Log::Error("Task stopped by an unknown error");
        }
        p.error = nullptr;
        p.finished = true;
    }
    // running is false by now, so a stop asked for during the resume goes through.
    if (p.finished || r->stopRequested) Kill(r);
}

bool Ready(const TaskRoot* r, WaitKind pass) {
    switch (r->kind) {
        // The frame must have moved on: a wait made in frame 10 ends in frame 11 at the earliest.
        // Timed waits keep this rule too, so even WaitSeconds(0) takes a frame.
        case WaitKind::NextFrame: return pass == WaitKind::NextFrame && Time::frameCount() > r->frame;
        case WaitKind::EndOfFrame: return pass == WaitKind::EndOfFrame;
        case WaitKind::FixedStep: return pass == WaitKind::FixedStep && S().fixedSteps > r->fixedStep;
        case WaitKind::ScaledUntil:
            return pass == WaitKind::NextFrame && Time::frameCount() > r->frame && Time::time() >= r->until;
        case WaitKind::RealUntil:
            return pass == WaitKind::NextFrame && Time::frameCount() > r->frame &&
                   Time::realtimeSinceStartup() >= r->until;
        // No frame check here, so a predicate may be tested in the same frame as the wait was
        // made.
        case WaitKind::Predicate: return pass == WaitKind::NextFrame && r->pred && r->pred();
        case WaitKind::None: return false;
    }
    return false;
}

void RunPass(WaitKind pass) {
    auto& s = S();
    ++s.iterating;
    // Taken up front, so tasks started during the pass are left for a later one.
    const size_t n = s.roots.size();
    for (size_t i = 0; i < n; ++i) {
        TaskRoot* r = s.roots[i].get();
        if (r->dead || r->running) continue;
        if (r->host && !r->hostHandle) {  // host went without telling us
            r->hostHandle = nullptr;
            Kill(r);
            continue;
        }
        if (Ready(r, pass)) Resume(r);
    }
    --s.iterating;
    Compact();
}

}  // namespace

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(handle_type h) noexcept {
    auto& p = h.promise();
    p.finished = true;
    if (p.continuation) {
        // The outer coroutine becomes the leaf again and goes on within the same resume, without
        // waiting for a pass.
        if (p.root) p.root->leaf = p.continuation;
        return p.continuation;
    }
    // The outermost task has nobody to continue, so control returns to Resume.
    return std::noop_coroutine();
}

std::coroutine_handle<> Task::await_suspend(handle_type parent) noexcept {
    auto& child = h_.promise();
    // The inner task gets the outer one's root, so its waits register there. It must be set before
    // the inner task starts.
    child.root = parent.promise().root;
    child.continuation = parent;
    if (child.root) child.root->leaf = h_;
    return h_;
}

void SetTaskWait(Task::handle_type h, WaitKind kind, double until, std::function<bool()> pred) {
    TaskRoot* r = h.promise().root;
    // A task that Start did not set up has no root, so no pass would resume it.
    if (!r) return;
    r->leaf = h;
    r->kind = kind;
    r->frame = Time::frameCount();
    r->fixedStep = S().fixedSteps;
    r->until = until;
    r->pred = std::move(pred);
}

void WaitSeconds::await_suspend(Task::handle_type h) const {
    SetTaskWait(h, WaitKind::ScaledUntil, Time::time() + seconds);
}

void WaitRealSeconds::await_suspend(Task::handle_type h) const {
    SetTaskWait(h, WaitKind::RealUntil, Time::realtimeSinceStartup() + seconds);
}

bool TaskHandle::IsRunning() const { return Scheduler::IsRunning(id); }
void TaskHandle::Stop() const { Scheduler::Stop(id); }

TaskHandle Scheduler::Start(Task task, Component* host) {
    // The empty handle has id 0, which no task gets because ids start at 1, so it reads as not
    // running.
    if (!task.valid() || task.done()) return {};
    if (host && (!host->IsAlive() || !host->object() || !host->object()->activeInHierarchy())) {
        Log::Warning("Task could not be started because its host '" + (host->object() ? host->name() : "") +
                     "' is inactive");
        return {};
    }
    auto& s = S();
    auto root = std::make_unique<TaskRoot>();
    TaskRoot* r = root.get();
    r->id = s.nextId++;
    r->host = host;
    r->hostHandle = host;
    r->task = std::move(task);
    r->task.handle().promise().root = r;
    r->leaf = r->task.handle();
    s.roots.push_back(std::move(root));
    s.byId[r->id] = r;
    if (host) AdjustTaskCount(host, 1);
    // Made before the first resume, since a task that ends without waiting may have its root freed
    // in there.
    TaskHandle handle{r->id};
    Resume(r);
    return handle;
}

void Scheduler::Stop(uint64_t id) {
    auto it = S().byId.find(id);
    if (it != S().byId.end()) Kill(it->second);
}

bool Scheduler::IsRunning(uint64_t id) {
    auto it = S().byId.find(id);
    // A task asked to stop counts as ended, although it runs on to its next wait.
    return it != S().byId.end() && !it->second->stopRequested;
}

void Scheduler::StopAllFor(Component* host) {
    if (!host || host->taskCount_ <= 0) return;
    // Kill calls Compact, which would otherwise erase roots under this loop.
    ++S().iterating;
    for (size_t i = 0; i < S().roots.size(); ++i) {
        TaskRoot* r = S().roots[i].get();
        if (!r->dead && r->host == host) Kill(r);
    }
    --S().iterating;
    Compact();
}

// Still includes tasks asked to stop but not yet killed; CountFor leaves them out.
size_t Scheduler::RunningCount() { return S().byId.size(); }

size_t Scheduler::CountFor(const Component* host) {
    size_t n = 0;
    for (auto& r : S().roots) n += !r->dead && !r->stopRequested && r->host == host;
    return n;
}

void Scheduler::RunFixedPass() {
    // Raised before the pass: a wait made at count 7 sees 8 and ends, while one made during this
    // pass waits for 9.
    ++S().fixedSteps;
    RunPass(WaitKind::FixedStep);
}
void Scheduler::RunUpdatePass() { RunPass(WaitKind::NextFrame); }
void Scheduler::RunEndOfFramePass() { RunPass(WaitKind::EndOfFrame); }

void Scheduler::Clear() {
    auto& s = S();
    for (auto& r : s.roots) {
        r->dead = true;
        r->running = false;
    }
    s.byId.clear();
    // Destroying the frames may run code that calls back in, so the shared list and index are
    // emptied first.
    auto roots = std::move(s.roots);
    s.roots.clear();
    roots.clear();
}

void AdjustTaskCount(Component* host, int delta) { host->taskCount_ += delta; }

TaskHandle Component::StartTask(Task task) { return Scheduler::Start(std::move(task), this); }
void Component::StopTask(const TaskHandle& handle) { handle.Stop(); }
void Component::StopAllTasks() { Scheduler::StopAllFor(this); }

}  // namespace engine
