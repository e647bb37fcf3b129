#pragma once
// Something that happened in play, on its way to the activity hub. Every
// activity gets its own id when it is made, so the hub can refuse a double.
#include <memory>
#include <string>

#include "progress/activity/i_filter_condition.h"

class GameActivity {
public:
    GameActivity();
    virtual ~GameActivity() = default;

    // A new GUID in text form ("8-4-4-4-12" hexadecimal digits).
    const std::string activityId;

    // What the filters test; none for an activity no filter reads.
    virtual std::shared_ptr<IFilterCondition> GetCondition() const { return nullptr; }
    // Dropped after one dispatch even when no registered handler takes it.
    virtual bool DiscardIfUnhandled() const { return false; }

    static std::string NewGuid();
};
