#pragma once
// The singers: a sung-like tone for every note of the score, on the voices
// track. A saw (the opponent's in the score's opponent voice, by default
// buzzier, lower and darker; the player's brighter and higher) through three vowel formants, with a scoop into each
// note, vibrato that grows on held notes and a soft consonant at the start.
// Each note starts on its sample and stops before the next begins.
#include <cstdint>
#include <vector>

#include "tools/song_generator/score.h"

namespace songgen {

// Samples the voice keeps sounding after a note's hold.
int64_t VoiceReleaseSamples();

// Mono, score.totalSamples long, peak at `peak`.
std::vector<float> RenderVoices(const Score& score, uint64_t seed, float peak = 0.8f);

}  // namespace songgen
