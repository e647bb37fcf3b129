#pragma once
// The record of one play of a level. Stand-in: the fields the level writes
// and its JSON form; the text form, the messages and the readers come with
// the play record.
#include <ctime>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "foundation/session_modes.h"

enum class PlayMode : int {
    FreePlay = 0,
    StoryMode = 1,
    EventMode = 2,
    Challenge = 3,
    LumboFreePlay = 4,
    FreePlayShottingGame = 5,
    NodeUp = 6,
    TwoDravik = 7,
};

class GamePlayRecord {
public:
    std::string SongId;
    int Week = 0;
    std::string WeekId;
    DifficultMode Difficulty = DifficultMode::normal;
    int Score = 0;
    int PerfectCount = 0;
    int GoodCount = 0;
    int CoolCount = 0;
    int MissCount = 0;
    float Accuracy = 0;
    int TopPercent = 0;
    std::time_t Date = 0;
    PlayMode Mode = PlayMode::FreePlay;
    bool IsClearWeek = false;
    bool IsTryWeek = false;
    bool IsWin = true;

    GamePlayRecord() = default;
    GamePlayRecord(std::string songId, int week, std::string weekId, DifficultMode difficulty);
    virtual ~GamePlayRecord() = default;

    // Each lane once.
    void OnPressedLane(int lane);
    int GetPressedLaneCount() const { return static_cast<int>(pressedLanes_.size()); }
    virtual PlayMode GetPlayMode() const { return Mode; }
    void SetPlayMode(GameMode gameMode, NoteDirection noteDirection, bool isTwoDravik);
    std::string ToString() const;
    // One object with the properties above under their names.
    engine::Json ToJson() const;

private:
    std::vector<int> pressedLanes_;
};
