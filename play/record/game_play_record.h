#pragma once
// The record of one play of a level: what was played and how it went. The
// level keeps the counts current while it plays and completes the rest when
// the play ends; results, achievements and challenges read it afterwards, so
// once it has been sent it is final.
#include <chrono>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "foundation/session_modes.h"
#include "play/record/play_mode.h"

class GamePlayRecord {
public:
    // Written when the record is made.
    std::string SongId;
    int Week = 0;
    std::string WeekId;
    DifficultMode Difficulty = DifficultMode::normal;
    // Kept current during play.
    int Score = 0;
    int PerfectCount = 0;
    int GoodCount = 0;
    int CoolCount = 0;
    int MissCount = 0;  // misses and penalised wrong taps; bad hits are not counted anywhere
    // Meaningful once the record is completed.
    float Accuracy = 0;  // percent, two decimals
    int TopPercent = 0;  // 1..99, lower is better
    std::chrono::system_clock::time_point Date{};
    PlayMode Mode = PlayMode::FreePlay;
    bool IsClearWeek = false;
    bool IsTryWeek = false;
    // Only ever goes from true to false, when the play ends in game over.
    bool IsWin = true;

    GamePlayRecord() = default;
    GamePlayRecord(std::string songId, int week, std::string weekId, DifficultMode difficulty);
    virtual ~GamePlayRecord() = default;

    // Each lane once, in the order first pressed.
    void OnPressedLane(int lane);
    int GetPressedLaneCount() const { return static_cast<int>(pressedLanes_.size()); }
    const std::vector<int>& PressedLanes() const { return pressedLanes_; }

    virtual PlayMode GetPlayMode() const { return Mode; }
    // The two-player mode wins over the note direction, which wins over the game mode.
    void SetPlayMode(GameMode gameMode, NoteDirection noteDirection, bool isTwoDravik);

    // Everything the level knows when the play ends, in the order the record takes it.
    struct Completion {
        GameMode gameMode = GameMode::FreePlay;
        NoteDirection noteDirection = NoteDirection::UP_TO_DOWN;
        bool isTwoDravik = false;
        bool isClearWeek = false;  // the song closes its story week
        bool isTryWeek = false;
        int missCount = 0;
        float accuracy = 0;
        int score = 0;
        int coolCount = 0;
        int goodCount = 0;
        int perfectCount = 0;
        int topPercent = 0;
    };
    // Completes the record, dated now. A record already lost stays without a cleared week.
    void Complete(const Completion& done);

    // A loss: not won, and so no week cleared by it either, whatever the
    // song's place in its week says.
    void MarkLost();

    // The level's figures, as the record stores them. Accuracy in percent,
    // truncated to two decimals: 100 before anything was judged.
    static float AccuracyOf(int perfect, int good, int cool, int bad, int miss);
    // Perfect hits over the player's notes that passed, in percent; 0 before any passed.
    static float PerfectPercentOf(int perfect, int playerBoxPassCount);
    // 1..99, lower is better: a perfect play is rated 1.
    static int TopPercentOf(float accuracy, float perfectPercent);

    // The line the level writes to the log when it sends the record.
    std::string ToString() const;
    // One object with a member per property, named after it; the date is null
    // until the record is completed.
    engine::Json ToJson() const;

private:
    std::vector<int> pressedLanes_;
};
