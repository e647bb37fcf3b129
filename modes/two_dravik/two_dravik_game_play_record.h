#pragma once
// The record of a two-player match: always the two-player kind of play.
#include "play/record/game_play_record.h"

class TwoDravikGamePlayRecord : public GamePlayRecord {
public:
    using GamePlayRecord::GamePlayRecord;
    PlayMode GetPlayMode() const override { return PlayMode::TwoDravik; }
};
