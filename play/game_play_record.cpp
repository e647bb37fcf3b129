/*
 * Builds up the record of one play and turns it into text or JSON. The level writes its figures
 * straight into the public fields, the methods here add the pressed lanes and settle the mode, and
 * both output methods read what stands in the record when they are called.
 */
#include "play/game_play_record.h"

#include <algorithm>
#include <utility>

GamePlayRecord::GamePlayRecord(std::string songId, int week, std::string weekId, DifficultMode difficulty)
    : SongId(std::move(songId)), Week(week), WeekId(std::move(weekId)), Difficulty(difficulty) {}

void GamePlayRecord::OnPressedLane(int lane) {
    if (std::find(pressedLanes_.begin(), pressedLanes_.end(), lane) == pressedLanes_.end())
        pressedLanes_.push_back(lane);
}

// The order of the tests is the rule: isTwoDravik wins over the direction, and the direction over
// the game mode. Mode 3 played DOWN_TO_UP gives NodeUp, not Challenge; a mode outside 1 to 5
// becomes FreePlay.
void GamePlayRecord::SetPlayMode(GameMode gameMode, NoteDirection noteDirection, bool isTwoDravik) {
    const int mode = static_cast<int>(gameMode);
    if (isTwoDravik) Mode = PlayMode::TwoDravik;
    else if (noteDirection == NoteDirection::DOWN_TO_UP) Mode = PlayMode::NodeUp;
    else if (mode >= 1 && mode <= 5) Mode = static_cast<PlayMode>(mode);
    else Mode = PlayMode::FreePlay;
}

std::string GamePlayRecord::ToString() const {
    return "accuracy: " + std::to_string(Accuracy) + ", miss " + std::to_string(MissCount) + ", rating " +
           std::to_string(TopPercent) + ", song id " + SongId + ", pressed lane " +
           std::to_string(GetPressedLaneCount());
}

engine::Json GamePlayRecord::ToJson() const {
    engine::Json j;
    j["SongId"] = SongId;
    j["Week"] = Week;
    j["WeekId"] = WeekId;
    j["Difficulty"] = static_cast<int>(Difficulty);
    // Read through the virtual getter, so a derived record can report a mode other than its Mode
    // field.
    j["Mode"] = static_cast<int>(GetPlayMode());
    j["Score"] = Score;
    j["PerfectCount"] = PerfectCount;
    j["GoodCount"] = GoodCount;
    j["CoolCount"] = CoolCount;
    j["MissCount"] = MissCount;
    j["Accuracy"] = Accuracy;
    j["TopPercent"] = TopPercent;
    j["IsClearWeek"] = IsClearWeek;
    j["IsTryWeek"] = IsTryWeek;
    j["IsWin"] = IsWin;
    j["PressedLaneCount"] = GetPressedLaneCount();
    return j;
}
