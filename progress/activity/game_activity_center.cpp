#include "progress/activity/game_activity_center.h"

#include <algorithm>
#include <typeinfo>

#include "engine/log/log.h"

void GameActivityCenter::PushActivity(std::shared_ptr<GameActivity> activity) {
    if (!activity) return;
    const bool queued = std::any_of(queue_.begin(), queue_.end(),
                                    [&](const auto& a) { return a->activityId == activity->activityId; });
    if (queued) {
        engine::Log::Warning("Double activity: " + activity->activityId);
        return;
    }
    const GameActivity& pushed = *activity;
    engine::Log::Info("PushActivity, " + engine::TypeNameOf(typeid(pushed)) +
                      ", handler: " + std::to_string(handlers_.size()));
    queue_.push_back(std::move(activity));
}

int GameActivityCenter::AddHandler(Handler handler) {
    if (!handler) return 0;
    handlers_.emplace_back(++lastHandlerId_, std::move(handler));
    return lastHandlerId_;
}

void GameActivityCenter::RemoveHandler(int id) {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [id](const auto& h) { return h.first == id; }),
                    handlers_.end());
}

void GameActivityCenter::Update() {
    if (queue_.empty()) return;
    // A handler may push again; that waits for the next frame.
    const auto batch = std::move(queue_);
    queue_.clear();
    const auto handlers = handlers_;
    for (const auto& activity : batch)
        for (const auto& [id, handler] : handlers) handler(activity);
}
