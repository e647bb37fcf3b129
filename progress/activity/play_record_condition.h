#pragma once
// The condition of a finished play: the filters read the record's properties.
#include <memory>
#include <utility>

#include "play/record/game_play_record.h"
#include "progress/activity/i_filter_condition.h"

class PlayRecordCondition : public IFilterCondition {
public:
    explicit PlayRecordCondition(std::shared_ptr<const GamePlayRecord> record) : record_(std::move(record)) {}
    const std::shared_ptr<const GamePlayRecord>& PlayRecord() const { return record_; }

private:
    std::shared_ptr<const GamePlayRecord> record_;
};
