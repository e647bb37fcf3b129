#pragma once
// A challenge song in play: the live record, on its way to the challenge handlers.
#include "progress/activity/live_play_record_condition.h"
#include "progress/activity/record_activity.h"

class PlayingChallengeSongActivity : public RecordActivity<LivePlayRecordCondition> {
public:
    using RecordActivity::RecordActivity;
};
