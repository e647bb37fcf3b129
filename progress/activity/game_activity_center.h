#pragma once
// The activity hub: play pushes what happened, and the registered handlers
// (achievements, counters, challenges) receive it on the hub's next frame.
// Stand-in: the queue, the double refusal, the log lines and the handing out
// that the hub's contract promises; the handlers come with achievements.
#include <functional>
#include <memory>
#include <vector>

#include "foundation/simple_singleton.h"
#include "progress/activity/game_activity.h"

class GameActivityCenter : public SimpleSingleton<GameActivityCenter> {
public:
    using Handler = std::function<void(const std::shared_ptr<GameActivity>&)>;

    // Queued unless one with the same id already is ("Double activity: " + id).
    void PushActivity(std::shared_ptr<GameActivity> activity);
    // Returns an id for RemoveHandler.
    int AddHandler(Handler handler);
    void RemoveHandler(int id);

    const std::vector<std::shared_ptr<GameActivity>>& Queued() const { return queue_; }
    // Hands every queued activity to every handler, in order.
    void Update() override;

private:
    std::vector<std::shared_ptr<GameActivity>> queue_;
    std::vector<std::pair<int, Handler>> handlers_;
    int lastHandlerId_ = 0;
};
