#pragma once
// A UI event with two kinds of listeners: those the scene wires when it is
// built, and those code adds at run time. RemoveAllListeners drops only the
// run-time ones, so a screen that re-wires itself keeps its scene wiring;
// a copy (Instantiate) keeps the scene listeners only.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent& o) : scene_(o.scene_) {}
    UiEvent& operator=(const UiEvent& o) {
        scene_ = o.scene_;
        runtime_.clear();
        return *this;
    }

    void AddSceneListener(Listener fn) {
        if (fn) scene_.push_back(std::move(fn));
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

    // Scene listeners first, then run-time ones in the order added. Listeners
    // may add or remove listeners; that takes effect from the next Invoke.
    void Invoke(Args... args) const {
        const auto scene = scene_;
        const auto runtime = runtime_;
        for (const auto& fn : scene) fn(args...);
        for (const auto& [id, fn] : runtime) fn(args...);
    }

private:
    std::vector<Listener> scene_;
    std::vector<std::pair<int, Listener>> runtime_;
    int lastId_ = 0;
};

}  // namespace engine
