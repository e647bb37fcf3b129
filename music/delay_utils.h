#pragma once
// The shared delayed call: an action after some seconds of game time (a
// paused game holds it). It belongs to the asking component, or else to the
// scene that is active when it is asked for, and dies with it unrun, so an
// action never reaches into a scene that has gone.
#include <functional>

#include "engine/core/component.h"
#include "engine/task/task.h"

class DelayUtils {
public:
    static engine::TaskHandle WaitThenInvoke(float seconds, std::function<void()> action,
                                             engine::Component* host = nullptr);
};
