#pragma once
// Level files: a chart written in the game's level format, long keys only,
// numbers in plain decimals (never an exponent), one group of rows a line.
// Also the big level maker for the parse benchmark.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/song_generator/chart.h"
#include "tools/song_generator/score.h"

namespace songgen {

// The game's scroll speed at normal settings, in world units a second, and
// the height of one tap note; the stars and the "size_y" values use them.
constexpr double kBaseBoxSpeed = 6.25;
constexpr double kBoxSize = 1.6;

struct LevelHeader {
    std::string songName;
    std::string singer;
    int bpm = 100;
    double speedOffset = 0;
};

// At most `decimals` places, trailing zeros dropped, never an exponent, "-0" written as "0".
std::string FormatNumber(double value, int decimals);
// A JSON string literal.
std::string Quote(const std::string& text);

// "<file>.json" for normal, "<file>-easy.json" and "<file>-hard.json" for the others.
std::string LevelFileName(const std::string& file, Difficulty d);

struct StarScores {
    int one = 0, two = 0, three = 0;
};
// From the best score the chart allows: a perfect hit on every player note.
StarScores StarScoresFor(const Chart& chart, double speedOffset);

std::string WriteLevel(const LevelHeader& header, const Score& score, const Chart& chart);

// "<file>-events.json": the song's event chart, named in its stage record.
std::string EventChartFileName(const std::string& file);
// The game's second-version event chart: each planned event at the start of its sections,
// in milliseconds of song time, events of one moment in one entry in the order planned.
// Empty when the song plans no events.
std::string WriteEventChart(const SongDescription& song, const Score& score);

// A hard chart of a long made-up song, at least `minBytes` of level text.
std::string MakeBigLevelText(size_t minBytes, uint64_t seed = 7);

}  // namespace songgen
