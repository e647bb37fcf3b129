#pragma once
// The score of one play: the counts by judgement, the combo, the points and the figures the
// play record and the result screen show. It knows no box and no screen; the level feeds it
// each judged hit, each closed touch and each miss, in the order they happen.
#include "play/record/game_play_record.h"
#include "play/touched_state.h"

// What the points of a closed touch depend on beyond the touch itself: the play's choices.
struct ScoreRules {
    int difficulty = 1;          // easy 0, normal 1, hard 2
    float boostSpeedRate = 1;    // the speed boosts' factor on tap notes
};

// A note's touch closed: a tap at once, a long note when it was let go or its tail passed.
struct ClosedTouch {
    TouchedState state = TouchedState::BAD;
    bool isLong = false;
    int heldUnits = 0;  // note lengths held, for a long note
};

class ScoreKeeper {
public:
    // Points on top of the difficulty by judgement; a perfect adds the combo it reached.
    static constexpr int kPerfectPoints = 3;
    static constexpr int kGoodPoints = 2;
    static constexpr int kCoolPoints = 1;

    int score = 0;
    int combo = 0;
    int perfectCount = 0;
    int goodCount = 0;
    int coolCount = 0;
    int badCount = 0;
    int missCount = 0;

    // A judged hit: counted, and the combo grows.
    void Judged(TouchedState state);
    // A note let by, or a penalised wrong tap: counted, and the combo breaks.
    void Missed();
    // The judgement's bonus at the current combo.
    int GetScoreTouchedBonus(TouchedState state) const;
    // The points a closed touch is worth now.
    int calculateScore(const ClosedTouch& touch, const ScoreRules& rules) const;

    // Percent, two decimals truncated; 100 before anything was judged.
    float Accuracy() const;
    // Perfect hits over the player's notes that left the field (hit ones still on it count too).
    float PerfectPercent(int playerBoxPassCount) const;
    int TopPercent(int playerBoxPassCount) const;

    // The running counts into the live record, and the figures of the finished play.
    void CopyCountsTo(GamePlayRecord& record) const;
    void Fill(GamePlayRecord::Completion& done, int playerBoxPassCount) const;

    void Reset() { *this = ScoreKeeper{}; }
};
