#pragma once
// A challenge song in play: the live record, on its way to the challenge handlers.
#include <memory>
#include <utility>

#include "play/record/game_play_record.h"
#include "progress/activity/game_activity.h"
#include "progress/activity/live_play_record_condition.h"

class PlayingChallengeSongActivity : public GameActivity {
public:
    explicit PlayingChallengeSongActivity(std::shared_ptr<GamePlayRecord> record) : record_(std::move(record)) {}
    const std::shared_ptr<GamePlayRecord>& PlayRecord() const { return record_; }
    std::shared_ptr<IFilterCondition> GetCondition() const override {
        return std::make_shared<LivePlayRecordCondition>(record_);
    }

private:
    std::shared_ptr<GamePlayRecord> record_;
};
