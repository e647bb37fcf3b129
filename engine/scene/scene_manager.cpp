/*
 * Keeps a table of set-up functions by scene name and a queue of loads waiting to run. Process
 * takes at most one load off the front per call, and LoadSceneNow does the swap: it unloads the
 * old objects, tells the unloaded listeners, moves to the next scene id, runs the set-up and tells
 * the loaded listeners. A background load held at the front also holds the loads behind it.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "engine/core/world.h"
#include "engine/log/log.h"

namespace engine {

namespace {

struct Pending {
    std::string name;
    std::shared_ptr<AsyncOperation> op;  // null for a plain LoadScene
    int framesSeen = 0;
};

struct SceneState {
    std::map<std::string, SceneManager::SetupFn> scenes;
    std::set<std::string> placeholders;
    std::string active;
    std::deque<Pending> pending;
    std::vector<std::function<void(const std::string&)>> unloaded, loaded;
};

SceneState& S() {
    static SceneState s;
    return s;
}

void Finish(const std::shared_ptr<AsyncOperation>& op) {
    if (!op) return;
    op->isDone = true;
    if (op->completed) {
        // Moved out first, so the callback runs at most once and may replace op->completed while
        // it runs.
        auto cb = std::move(op->completed);
        op->completed = nullptr;
        cb();
    }
}

}  // namespace

void SceneManager::Register(const std::string& name, SetupFn setup) {
    S().scenes[name] = std::move(setup);
    S().placeholders.erase(name);
}

void SceneManager::RegisterPlaceholder(const std::string& name, SetupFn setup) {
    S().scenes[name] = std::move(setup);
    S().placeholders.insert(name);
}

void SceneManager::Unregister(const std::string& name) {
    S().scenes.erase(name);
    S().placeholders.erase(name);
}

bool SceneManager::Exists(const std::string& name) { return S().scenes.count(name) > 0; }

bool SceneManager::IsPlaceholder(const std::string& name) { return S().placeholders.count(name) > 0; }

std::vector<std::string> SceneManager::Names() {
    std::vector<std::string> out;
    for (auto& [name, fn] : S().scenes) out.push_back(name);
    return out;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Exists(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    S().pending.push_back({name, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Exists(name)) {
        // The caller gets this operation already done, so it must look at isDone rather than wait
        // for completed.
        op->error = "Scene '" + name + "' couldn't be loaded because it has not been registered";
        Log::Error(op->error);
        op->progress = 1;
        op->isDone = true;
        return op;
    }
    S().pending.push_back({name, op});
    return op;
}

bool SceneManager::CancelLoad(const std::shared_ptr<AsyncOperation>& op) {
    // Plain loads are queued with a null op, so a null argument would match and cancel one of
    // them.
    if (!op) return false;
    auto& pending = S().pending;
    const auto it = std::find_if(pending.begin(), pending.end(), [&](const Pending& p) { return p.op == op; });
    if (it == pending.end()) return false;
    pending.erase(it);
    op->error = "cancelled";
    Finish(op);
    return true;
}

const std::string& SceneManager::ActiveSceneName() { return S().active; }
int SceneManager::ActiveSceneId() { return World::activeSceneId(); }

void SceneManager::OnSceneUnloaded(std::function<void(const std::string&)> cb) {
    S().unloaded.push_back(std::move(cb));
}
void SceneManager::OnSceneLoaded(std::function<void(const std::string&)> cb) { S().loaded.push_back(std::move(cb)); }

bool SceneManager::LoadSceneNow(const std::string& name) {
    auto it = S().scenes.find(name);
    if (it == S().scenes.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return false;
    }
    const std::string old = S().active;
    World::UnloadScene(World::activeSceneId());
    // ActiveSceneName still gives the old name while these listeners run; it changes only after
    // them.
    for (auto& cb : S().unloaded) cb(old);
    // The new id must be in place before the set-up runs, since what it caches is tagged with the
    // active id.
    World::SetActiveSceneId(World::activeSceneId() + 1);
    S().active = name;
    {
        AwakeBatch batch;  // the set-up wires its objects before they wake
        it->second();
    }
    for (auto& cb : S().loaded) cb(name);
    return true;
}

void SceneManager::Process() {
    auto& s = S();
    if (s.pending.empty()) return;
    Pending& p = s.pending.front();
    if (p.op) {
        // The scene is built at activation; until then the load is "ready" at 0.9.
        ++p.framesSeen;
        // The first call at the front gives 0.45, the second gives 0.9 and, if allowed, builds the
        // scene in that same call.
        p.op->progress = p.framesSeen >= 2 ? 0.9f : 0.45f;
        if (p.framesSeen < 2 || !p.op->allowSceneActivation) return;
    }
    // Taken off the queue before the load, because the set-up or a listener may call Reset or
    // CancelLoad, which would destroy an entry still in use.
    Pending done = std::move(p);
    s.pending.pop_front();
    LoadSceneNow(done.name);
    if (done.op) {
        done.op->progress = 1;
        Finish(done.op);
    }
}

// The registered scenes and placeholder marks stay; listeners must be added again.
void SceneManager::Reset() {
    auto& s = S();
    s.pending.clear();
    s.active.clear();
    s.unloaded.clear();
    s.loaded.clear();
}

}  // namespace engine
