#pragma once
// Scenes by name, each built by a set-up function that creates its objects
// and wires their fields. A load replaces the active scene at the end of the
// frame; a background load reports progress up to 0.9 and holds there until
// its activation is allowed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AsyncOperation {
    float progress = 0;
    // While false, a background scene load holds at 0.9.
    bool allowSceneActivation = true;
    bool isDone = false;
    // Set when the operation failed (isDone is then true as well).
    std::string error;
    // Called once when it is done.
    std::function<void()> completed;
};

class SceneManager {
public:
    using SetupFn = std::function<void()>;

    static void Register(const std::string& name, SetupFn setup);
    // A scene that only stands in for one not made yet; registering the real
    // one under the name replaces it.
    static void RegisterPlaceholder(const std::string& name, SetupFn setup);
    // Forgets a scene (a set-up that captured what no longer lives).
    static void Unregister(const std::string& name);
    static bool Exists(const std::string& name);
    static bool IsPlaceholder(const std::string& name);
    static std::vector<std::string> Names();

    // Replaces the active scene at the end of this frame.
    static void LoadScene(const std::string& name);
    // Loads in the background; activation waits for allowSceneActivation.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Drops a background load that has not activated yet, so the loads queued
    // behind it go ahead; the operation ends with an error. False when it was not pending.
    static bool CancelLoad(const std::shared_ptr<AsyncOperation>& op);

    static const std::string& ActiveSceneName();
    // Grows by one with each load.
    static int ActiveSceneId();

    // Called after a scene's objects are gone, and after the next one is built.
    static void OnSceneUnloaded(std::function<void(const std::string&)> cb);
    static void OnSceneLoaded(std::function<void(const std::string&)> cb);

    // Advances pending loads; the loop calls it once per frame, after the destroy pass.
    static void Process();
    // Builds the scene now (start-up and tests).
    static bool LoadSceneNow(const std::string& name);

    static void Reset();
};

}  // namespace engine
