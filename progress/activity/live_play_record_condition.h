#pragma once
// The condition of a challenge song while it is being played: the live record.
// Not a finished play, so the achievement filters do not take it.
#include <memory>
#include <utility>

#include "play/record/game_play_record.h"
#include "progress/activity/i_filter_condition.h"

class LivePlayRecordCondition : public IFilterCondition {
public:
    explicit LivePlayRecordCondition(std::shared_ptr<const GamePlayRecord> record) : record_(std::move(record)) {}
    const std::shared_ptr<const GamePlayRecord>& PlayRecord() const { return record_; }
    // Over a new, zeroed record each time: the goal texts before play starts.
    static std::shared_ptr<LivePlayRecordCondition> Empty() {
        return std::make_shared<LivePlayRecordCondition>(std::make_shared<GamePlayRecord>());
    }

private:
    std::shared_ptr<const GamePlayRecord> record_;
};
