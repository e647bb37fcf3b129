#pragma once
// Runs an action after a wait, on a host that survives scene loads.
#include <functional>

#include "engine/task/task.h"
#include "foundation/simple_singleton.h"

class CoroutineFunction : public SimpleSingleton<CoroutineFunction> {
public:
    // Waits `time` seconds of scaled game time (a lower time scale stretches the
    // wait, 0 holds it), then calls func when there is one. There is no cancel
    // short of destroying the host, so func should reach scene things through
    // handles that read absent once their scene is gone.
    void PlayAfterTime(float time, std::function<void()> func);
};
