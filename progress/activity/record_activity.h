#pragma once
// An activity that carries one play record and hands the filters a condition
// of kind C over it. The record is shared, not copied: what the filters read
// is the record itself. Each message kind derives its own class, since the
// hub matches messages by their exact type.
#include <memory>
#include <utility>

#include "play/record/game_play_record.h"
#include "progress/activity/game_activity.h"

template <class C>
class RecordActivity : public GameActivity {
public:
    explicit RecordActivity(std::shared_ptr<GamePlayRecord> record) : record_(std::move(record)) {}
    const std::shared_ptr<GamePlayRecord>& PlayRecord() const { return record_; }
    std::shared_ptr<IFilterCondition> GetCondition() const override { return std::make_shared<C>(record_); }

private:
    std::shared_ptr<GamePlayRecord> record_;
};
