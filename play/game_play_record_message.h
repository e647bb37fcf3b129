#pragma once
// A finished play on its way to the activity hub. The level hands the record
// over as final.
#include "progress/activity/play_record_condition.h"
#include "progress/activity/record_activity.h"

class GamePlayRecordMessage : public RecordActivity<PlayRecordCondition> {
public:
    using RecordActivity::RecordActivity;
};
