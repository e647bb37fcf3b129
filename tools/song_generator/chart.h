#pragma once
// Charts: which sung notes each difficulty asks the player to hit, in which
// lane, held or tapped. Every row is a sung note of the score (hard adds a
// second lane to some of them), so a chart never asks for a note nobody sings.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/song_generator/score.h"

namespace songgen {

enum class Difficulty { Easy, Normal, Hard };

const char* DifficultyName(Difficulty d);

// What each difficulty keeps and how far apart it keeps it.
struct ChartRules {
    Accent loosest;          // weakest accent kept
    double minGapSeconds;    // between two kept notes, start to start
    double minGapBeats;      // the same in beats; the larger of the two holds
    double longSeconds;      // a sung note at least this long becomes a long note
    int longsPerTurn;        // most long notes in one turn, the longest first; 0: no limit
    double sameLaneSeconds;  // between two notes of one lane, start to start
    bool chords;             // bar starts may take a second lane
};
const ChartRules& RulesFor(Difficulty d);

// Between a long note's end and the next note of its lane.
constexpr double kAfterHoldSeconds = 0.12;
// The game draws a note long from 2.8 world units at 6.25 units a second.
constexpr double kShortestLongSeconds = 0.448;

struct ChartRow {
    int64_t start = 0;   // sample
    int64_t length = 0;  // samples held; 0 for a tap
    int lane = 0;
    Side side = Side::Opponent;
    int section = 0;
    int note = 0;        // index of the sung note in the score
};

struct Chart {
    Difficulty difficulty = Difficulty::Normal;
    std::vector<ChartRow> rows;  // by start, then lane; rows of one start form one group
};

// Indices into score.voice of the notes a difficulty keeps.
std::vector<int> SelectNotes(const Score& score, Difficulty d);
Chart BuildChart(const Score& score, Difficulty d);

// What makes a chart hard to play or wrong for the game; empty when it is fine.
std::vector<std::string> CheckPlayable(const Score& score, const Chart& chart);

}  // namespace songgen
