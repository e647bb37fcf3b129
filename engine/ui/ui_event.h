#pragma once
// A UI event with two kinds of listeners: those the scene wires when it is
// built, and those code adds at run time. RemoveAllListeners drops only the
// run-time ones, so a screen that re-wires itself keeps its scene wiring;
// a copy (Instantiate) keeps the scene listeners only. A scene listener can
// be switched off (and on again) without losing its place.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent& o) : scene_(o.scene_), sceneOff_(o.sceneOff_) {}
    UiEvent& operator=(const UiEvent& o) {
        scene_ = o.scene_;
        sceneOff_ = o.sceneOff_;
        runtime_.clear();
        return *this;
    }

    void AddSceneListener(Listener fn) {
        if (!fn) return;
        scene_.push_back(std::move(fn));
        sceneOff_.push_back(false);
    }
    // Scene listeners by index in the order added; an index out of range is ignored.
    void SetSceneListenerEnabled(int index, bool enabled) {
        if (index >= 0 && index < sceneListenerCount()) sceneOff_[static_cast<size_t>(index)] = !enabled;
    }
    bool IsSceneListenerEnabled(int index) const {
        return index >= 0 && index < sceneListenerCount() && !sceneOff_[static_cast<size_t>(index)];
    }
    // Returns an id for RemoveListener.
    int AddListener(Listener fn) {
        if (!fn) return 0;
        runtime_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void RemoveListener(int id) {
        for (auto it = runtime_.begin(); it != runtime_.end(); ++it)
            if (it->first == id) {
                runtime_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { runtime_.clear(); }
    int sceneListenerCount() const { return static_cast<int>(scene_.size()); }
    int runtimeListenerCount() const { return static_cast<int>(runtime_.size()); }

    // Scene listeners that are on first, then run-time ones in the order added.
    // Listeners may add or remove listeners; that takes effect from the next Invoke.
    void Invoke(Args... args) const {
        const auto scene = scene_;
        const auto off = sceneOff_;
        const auto runtime = runtime_;
        for (size_t i = 0; i < scene.size(); ++i)
            if (!off[i]) scene[i](args...);
        for (const auto& [id, fn] : runtime) fn(args...);
    }

private:
    std::vector<Listener> scene_;
    std::vector<bool> sceneOff_;  // parallel to scene_
    std::vector<std::pair<int, Listener>> runtime_;
    int lastId_ = 0;
};

}  // namespace engine
