#pragma once
// A song played to a loss: carries the record (its IsWin false) to the hub.
// Only the achievements care; with none listening it is not kept.
#include "progress/activity/play_record_condition.h"
#include "progress/activity/record_activity.h"

class SongPlayActivity : public RecordActivity<PlayRecordCondition> {
public:
    using RecordActivity::RecordActivity;
    bool DiscardIfUnhandled() const override { return true; }
};
