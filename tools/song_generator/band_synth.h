#pragma once
// The band: drums (kick, snare, hats made from noise and sine sweeps), bass
// and chords for the instrumental track, in the feel of the song's style. A
// cymbal marks each change of turn, and a rising hiss says "your turn" before
// each of the player's.
#include <cstdint>
#include <vector>

#include "tools/song_generator/score.h"

namespace songgen {

// Mono, score.totalSamples long, peak at `peak`, faded out at the very end.
std::vector<float> RenderInstrumental(const Score& score, uint64_t seed, float peak = 0.85f);

}  // namespace songgen
