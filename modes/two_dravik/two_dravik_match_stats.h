#pragma once
// The duel's figures: each player's counters, and the match that turns both
// into the first player's share of the health bar (0..1) and the outcome.
// The first player is the side of the song's main character; which person
// that is depends on who took it (Player 1 sits at the lower half).
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "play/touched_state.h"

enum class GamePlayResult : int { Draw = 0, FirstPlayerWin = 1, SecondPlayerWin = 2 };

const char* GamePlayResultName(GamePlayResult result);

// Rounds to two decimals, a value exactly halfway going to the even hundredth.
float RoundShare(double share);

class PlayerNoteStats {
public:
    // totalNotes: hit units of the side (a long note counts its segments); noteCount: its notes.
    PlayerNoteStats(std::string name, std::string shortName, int totalNotes, int noteCount,
                    engine::SpritePtr icon = nullptr);

    const std::string& Id() const { return id_; }
    const std::string& Name() const { return name_; }
    const std::string& ShortName() const { return shortName_; }
    const engine::SpritePtr& Icon() const { return icon_; }
    int TotalNotes() const { return totalNotes_; }
    int NoteCount() const { return noteCount_; }
    float NoteScore() const { return noteScore_; }
    float PerfectWeight() const { return perfectWeight_; }

    // The counters; hit is a balance: plus the units of each hit, minus one a miss.
    int miss = 0;
    int hit = 0;
    int perfect = 0;
    int good = 0;
    int cool = 0;
    int bad = 0;

    // units may be 0 (a long note's first touch); a state outside the four counts no judgement.
    void AddHit(int units, TouchedState state);
    // Units a held long note earned when its hold closed, without a second judgement.
    void AddUnits(int units) { hit += units; }
    void AddMiss();
    // Percentages; 0 for a side without notes.
    float Accuracy() const;
    float PerfectPercent() const;
    int Score() const;
    std::string ToString() const;

private:
    std::string id_;
    std::string name_;
    std::string shortName_;
    engine::SpritePtr icon_;
    int totalNotes_ = 0;
    int noteCount_ = 0;
    float noteScore_ = 0;
    float perfectWeight_ = 0;
};

class TwoDravikMatchStats {
public:
    TwoDravikMatchStats(std::unique_ptr<PlayerNoteStats> first, std::unique_ptr<PlayerNoteStats> second);

    PlayerNoteStats& FirstPlayer() { return *first_; }
    PlayerNoteStats& SecondPlayer() { return *second_; }
    const PlayerNoteStats& FirstPlayer() const { return *first_; }
    const PlayerNoteStats& SecondPlayer() const { return *second_; }

    // The first player's share, rounded to hundredths; 0.5 while either side has no notes.
    float HealthShare() const;
    GamePlayResult ComputeResult();
    // Draw until ComputeResult has run.
    GamePlayResult Result() const { return result_; }

    void AddFirstPlayerHit(int units, TouchedState state) { first_->AddHit(units, state); }
    void AddFirstPlayerMiss() { first_->AddMiss(); }
    void AddSecondPlayerHit(int units, TouchedState state) { second_->AddHit(units, state); }
    void AddSecondPlayerMiss() { second_->AddMiss(); }

private:
    std::unique_ptr<PlayerNoteStats> first_;
    std::unique_ptr<PlayerNoteStats> second_;
    GamePlayResult result_ = GamePlayResult::Draw;
};
