#pragma once
// The activity hub: play pushes what happened, and once a frame each queued
// message goes to every registered handler that takes its exact type, in
// registration order. A message no handler takes waits for one, unless it
// asks to be dropped; one pushed while the hub hands out waits a frame.
#include <memory>
#include <string>
#include <vector>

#include "foundation/simple_singleton.h"
#include "progress/activity/game_activity.h"
#include "progress/activity/i_activity_handler.h"

class GameActivityCenter : public SimpleSingleton<GameActivityCenter> {
public:
    // Refused when a handler with the same id is registered. The handler
    // must unregister before it goes.
    void Register(IActivityHandler* handler);
    // Every handler with that id goes.
    void Unregister(IActivityHandler* handler);
    // Queued unless one with the same id already is ("Double activity: " + id).
    void PushActivity(std::shared_ptr<GameActivity> activity);

    const std::vector<std::shared_ptr<GameActivity>>& Queued() const { return queue_; }
    size_t HandlerCount() const { return handlers_.size(); }

    // One dispatch.
    void Update() override;

private:
    bool IsRegistered(const IActivityHandler* handler) const;

    std::vector<std::shared_ptr<GameActivity>> queue_;
    std::vector<IActivityHandler*> handlers_;
};
