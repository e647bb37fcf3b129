#pragma once
// Runs a task on a throwaway host that outlives scene changes.
#include "engine/task/task.h"

class Coroutiner {
public:
    // A new object "Coroutiner" with a CoroutinerInstance runs the task and
    // goes when the task ends.
    static engine::TaskHandle Start(engine::Task task);
};
