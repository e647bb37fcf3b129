#pragma once
// Listening by inspection: the level files read back as JSON the way the
// game reads them, and every chart note starts where the voices track has a
// sung onset (within a millisecond), in what we render and in what the
// decoded MP3 plays.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/song_generator/chart.h"
#include "tools/song_generator/score.h"

namespace songgen {

// One sample in a millisecond, rounded down.
constexpr int64_t kOnsetTolerance = kSampleRate / 1000;

// The first sample of every sound that follows at least `quietSamples` below
// `threshold`. The start of the buffer counts as quiet.
std::vector<int64_t> FindOnsets(const std::vector<float>& pcm, float threshold, int64_t quietSamples);

// The voices track's onsets as rendered: every note begins after at least
// 12 ms of true silence, which no sung note has inside it, so the first sound
// after 5 ms of (near) nothing is a note's first sample.
std::vector<int64_t> FindVoiceOnsets(const std::vector<float>& pcm);

struct LevelNote {
    double start = 0;   // seconds, as written
    double length = 0;
    int noteId = 0;
    bool player = false;
};

struct LevelRead {
    std::vector<LevelNote> notes;  // every row of every group, in file order
    int numNote = 0;
    std::string error;
};

// Reads a level text as the game does, after checking that it is one JSON
// object of the expected shape and that no short key hides in it.
LevelRead ReadLevelNotes(std::string_view text);

// The level text says what the chart says: the same rows, times to the sample.
std::vector<std::string> CheckLevelMatchesChart(std::string_view text, const Chart& chart);

// Every note starts within `tolerance` samples of an onset.
std::vector<std::string> CheckNotesOnOnsets(const std::vector<LevelNote>& notes, const std::vector<int64_t>& onsets,
                                            int64_t tolerance = kOnsetTolerance);

// How far `decoded` sits behind `rendered` around a sample (positive: later),
// by the best correlation of the 30 ms from 5 ms before it, over lags up to `maxLag`.
int64_t LagAt(const std::vector<float>& rendered, const std::vector<float>& decoded, int64_t around,
              int64_t maxLag);

// The decoded track plays every note where it was made, within `tolerance`:
// the encoder's delay was taken out and nothing moved. (MP3 smears a little
// noise ahead of each attack, so decoded onsets are compared by correlation.)
std::vector<std::string> CheckSameTiming(const std::vector<int64_t>& noteStarts, const std::vector<float>& rendered,
                                         const std::vector<float>& decoded, int64_t tolerance = kOnsetTolerance);

// The onsets found are the score's sung notes, one for one, each within `tolerance`.
std::vector<std::string> CheckOnsetsAreSungNotes(const Score& score, const std::vector<int64_t>& onsets,
                                                 int64_t tolerance = kOnsetTolerance);

}  // namespace songgen
