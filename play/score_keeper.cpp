/*
 * Keeps the running tally of a play and derives its points and percentages from it. A hit has to
 * go through Judged before its touch is priced, because the perfect bonus reads the combo that
 * Judged has just raised. calculateScore returns the points without adding them to score, and the
 * percentages are worked out from the counts at each call.
 */
#include "play/score_keeper.h"

#include <algorithm>

void ScoreKeeper::Judged(TouchedState state) {
    switch (state) {
        case TouchedState::PERFECT: ++perfectCount; break;
        case TouchedState::GOOD: ++goodCount; break;
        case TouchedState::COOL: ++coolCount; break;
        case TouchedState::BAD: ++badCount; break;
    }
    // A BAD hit lengthens the combo too; it takes a miss to break it.
    ++combo;
}

void ScoreKeeper::Missed() {
    ++missCount;
    combo = 0;
}

int ScoreKeeper::GetScoreTouchedBonus(TouchedState state) const {
    switch (state) {
        // The combo already counts this hit: the first perfect gives 1 + 3 - 1 = 3, the tenth hit
        // in a row, if perfect, 12.
        case TouchedState::PERFECT: return combo + kPerfectPoints - 1;
        case TouchedState::GOOD: return kGoodPoints;
        case TouchedState::COOL: return kCoolPoints;
        case TouchedState::BAD: return 0;
    }
    return 0;
}

int ScoreKeeper::calculateScore(const ClosedTouch& touch, const ScoreRules& rules) const {
    const int bonus = GetScoreTouchedBonus(touch.state);
    // The boost rate does not apply to a long note: 4 units held, a perfect at combo 1 and normal
    // difficulty give 4 + 3 + 1 = 8.
    if (touch.isLong) return touch.heldUnits + bonus + rules.difficulty;
    // A product such as 5 x 0.8 must give 4, not the 3 a float a hair below 4 would truncate to.
    return static_cast<int>(static_cast<float>(bonus + rules.difficulty + 1) * rules.boostSpeedRate + 1e-4f);
}

float ScoreKeeper::Accuracy() const {
    return GamePlayRecord::AccuracyOf(perfectCount, goodCount, coolCount, badCount, missCount);
}

float ScoreKeeper::PerfectPercent(int playerBoxPassCount) const {
    // Boxes still on screen at the song's end have been hit but have not left: never above 100 %.
    const int hits = perfectCount + goodCount + coolCount + badCount;
    // With 8 boxes passed and 10 hits, the divisor is 10.
    return GamePlayRecord::PerfectPercentOf(perfectCount, std::max(playerBoxPassCount, hits));
}

int ScoreKeeper::TopPercent(int playerBoxPassCount) const {
    return GamePlayRecord::TopPercentOf(Accuracy(), PerfectPercent(playerBoxPassCount));
}

void ScoreKeeper::CopyCountsTo(GamePlayRecord& record) const {
    record.CoolCount = coolCount;
    record.GoodCount = goodCount;
    record.PerfectCount = perfectCount;
}

void ScoreKeeper::Fill(GamePlayRecord::Completion& done, int playerBoxPassCount) const {
    done.missCount = missCount;
    done.accuracy = Accuracy();
    done.score = score;
    done.coolCount = coolCount;
    done.goodCount = goodCount;
    done.perfectCount = perfectCount;
    done.topPercent = TopPercent(playerBoxPassCount);
}
