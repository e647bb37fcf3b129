#pragma once
// 16-bit PCM WAV bytes of mono float samples, for the encoder.
#include <string>
#include <vector>

namespace songgen {

// Samples beyond [-1, 1] are clipped; the rest are rounded to the nearest step.
std::string WavBytes(const std::vector<float>& samples, int rate);

}  // namespace songgen
