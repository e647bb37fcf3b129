/*
 * Keeps a running tally for each side of a duel and weighs the two against each other as one share
 * of a bar. The constructor fixes what a hit unit and a perfect note are worth, AddHit and AddMiss
 * then move the counters, and HealthShare works the share out afresh from them at each call.
 * ComputeResult judges by that same rounded share, so the outcome agrees with what HealthShare
 * returns.
 */
#include "modes/two_dravik/two_dravik_match_stats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>

#include "foundation/game_constants.h"
#include "foundation/random_util.h"
#include "play/score_keeper.h"

namespace {

// 32 random hex digits with a dash before digits 8, 12, 16 and 20, giving groups of 8-4-4-4-12 and
// 36 characters in all.
std::string NewId() {
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string id;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
        id += "0123456789abcdef"[nibble(RandomUtil::Shared())];
    }
    return id;
}

std::string Shortest(float value) {
    char buffer[32];
    const auto done = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, done.ptr);
}

// The caller makes sure whole is not 0. A negative part, possible when misses outnumber hit units,
// ends at 0; 30 of 40 gives 75.
float Ratio(float part, float whole) { return std::clamp(part / whole, 0.0f, 1.0f) * 100; }

}  // namespace

const char* GamePlayResultName(GamePlayResult result) {
    switch (result) {
        case GamePlayResult::FirstPlayerWin: return "FirstPlayerWin";
        case GamePlayResult::SecondPlayerWin: return "SecondPlayerWin";
        case GamePlayResult::Draw: break;
    }
    return "Draw";
}

float RoundShare(double share) {
    // The float's own value, not a neighbour: 0.125f is a true half and goes to 0.12.
    return static_cast<float>(std::nearbyint(share * 100) / 100);
}

PlayerNoteStats::PlayerNoteStats(std::string name, std::string shortName, int totalNotes, int noteCount,
                                 engine::SpritePtr icon)
    : id_(NewId()),
      name_(std::move(name)),
      shortName_(std::move(shortName)),
      icon_(std::move(icon)),
      totalNotes_(totalNotes),
      noteCount_(noteCount) {
    const auto total = static_cast<float>(GameConstants::TWO_DRAVIK_TOTAL_NOTE_SCORE);
    // A side without notes never uses them (the share is even, the percentages 0).
    noteScore_ = totalNotes > 0 ? total / static_cast<float>(totalNotes) : 0.0f;
    // A quarter of the total spread over the notes; HealthShare multiplies it by Score().
    perfectWeight_ = noteCount > 0 ? total / static_cast<float>(noteCount) * 0.25f : 0.0f;
}

void PlayerNoteStats::AddHit(int units, TouchedState state) {
    hit += std::max(0, units);
    switch (state) {
        case TouchedState::PERFECT: ++perfect; break;
        case TouchedState::GOOD: ++good; break;
        case TouchedState::COOL: ++cool; break;
        case TouchedState::BAD: ++bad; break;
        default: break;
    }
}

void PlayerNoteStats::AddMiss() {
    ++miss;
    // Not held at 0: a side that only misses goes negative, which HealthShare turns into a gain
    // for the other side.
    --hit;
}

float PlayerNoteStats::Accuracy() const {
    return totalNotes_ > 0 ? Ratio(static_cast<float>(hit), static_cast<float>(totalNotes_)) : 0.0f;
}

float PlayerNoteStats::PerfectPercent() const {
    return totalNotes_ > 0 && noteCount_ > 0 ? Ratio(static_cast<float>(perfect), static_cast<float>(noteCount_))
                                             : 0.0f;
}

int PlayerNoteStats::Score() const {
    return perfect * ScoreKeeper::kPerfectPoints + good * ScoreKeeper::kGoodPoints + cool * ScoreKeeper::kCoolPoints;
}

std::string PlayerNoteStats::ToString() const {
    return "miss: " + std::to_string(miss) + ", hit: " + std::to_string(hit) + ", perfect: " +
           std::to_string(perfect) + ", total notes: " + std::to_string(totalNotes_) +
           ", note score: " + Shortest(noteScore_);
}

TwoDravikMatchStats::TwoDravikMatchStats(std::unique_ptr<PlayerNoteStats> first,
                                         std::unique_ptr<PlayerNoteStats> second)
    : first_(std::move(first)), second_(std::move(second)) {}

float TwoDravikMatchStats::HealthShare() const {
    const PlayerNoteStats& p1 = *first_;
    const PlayerNoteStats& p2 = *second_;
    if (p1.TotalNotes() == 0 || p2.TotalNotes() == 0) return 0.5f;
    const auto base = static_cast<float>(GameConstants::TWO_DRAVIK_BASE_SCORE);
    const float gain1 = p1.NoteScore() * static_cast<float>(p1.hit);
    const float gain2 = p2.NoteScore() * static_cast<float>(p2.hit);
    // What one side gains the other loses, so h1 + h2 is always twice the base. Were the base 100,
    // gains of 30 and 10 would give 120 and 80, a share of 0.6 before the judgement scores s1 and
    // s2 are added.
    const float h1 = gain1 + base - gain2;
    const float h2 = gain2 + base - gain1;
    const float s1 = p1.PerfectWeight() * static_cast<float>(p1.Score());
    const float s2 = p2.PerfectWeight() * static_cast<float>(p2.Score());
    const float share = std::clamp((h1 + s1) / (h1 + h2 + s1 + s2), 0.0f, 1.0f);
    return RoundShare(share);
}

GamePlayResult TwoDravikMatchStats::ComputeResult() {
    const float share = HealthShare();
    // The exact comparison works because the share is already rounded: 0.504 has become 0.5 and is
    // a draw, while 0.506 has become 0.51 and wins.
    result_ = share == 0.5f ? GamePlayResult::Draw
                            : share < 0.5f ? GamePlayResult::SecondPlayerWin : GamePlayResult::FirstPlayerWin;
    return result_;
}
