#pragma once
// A finished play on its way to the activity hub. The record is shared, not
// copied: the level hands it over as final.
#include <memory>
#include <utility>

#include "play/record/game_play_record.h"
#include "progress/activity/game_activity.h"
#include "progress/activity/play_record_condition.h"

class GamePlayRecordMessage : public GameActivity {
public:
    explicit GamePlayRecordMessage(std::shared_ptr<GamePlayRecord> record) : record_(std::move(record)) {}
    const std::shared_ptr<GamePlayRecord>& PlayRecord() const { return record_; }
    std::shared_ptr<IFilterCondition> GetCondition() const override {
        return std::make_shared<PlayRecordCondition>(record_);
    }

private:
    std::shared_ptr<GamePlayRecord> record_;
};
