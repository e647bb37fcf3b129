#pragma once
// Runs one job on an object of its own: the object survives
// scene loads while the work runs and goes once the work has ended.
#include "engine/core/component.h"
#include "engine/task/task.h"

class CoroutinerInstance : public engine::Component {
public:
    // Creation step: the work must not stop at a scene change.
    void Awake() override;

    // Starts the work; the handle is that of the task that also removes the object.
    engine::TaskHandle ProcessWork(engine::Task iterationResult);

private:
    engine::Task DestroyWhenComplete(engine::Task iterationResult);
};
