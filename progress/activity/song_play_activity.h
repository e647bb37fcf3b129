#pragma once
// A song played to a loss: carries the record (its IsWin false) to the hub.
// Only the achievements care; with none listening it is not kept.
#include <memory>
#include <utility>

#include "play/record/game_play_record.h"
#include "progress/activity/game_activity.h"
#include "progress/activity/play_record_condition.h"

class SongPlayActivity : public GameActivity {
public:
    explicit SongPlayActivity(std::shared_ptr<GamePlayRecord> record) : record_(std::move(record)) {}
    const std::shared_ptr<GamePlayRecord>& PlayRecord() const { return record_; }
    std::shared_ptr<IFilterCondition> GetCondition() const override {
        return std::make_shared<PlayRecordCondition>(record_);
    }
    bool DiscardIfUnhandled() const override { return true; }

private:
    std::shared_ptr<GamePlayRecord> record_;
};
