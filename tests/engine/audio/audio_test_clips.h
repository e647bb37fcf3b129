#pragma once
// Made-up clips whose every sample is known, so mixed output can be checked exactly.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace audio_test {

// The same value on every frame: left, right.
inline std::shared_ptr<engine::AudioClip> Constant(float left, float right, double seconds,
                                                   const std::string& name = "constant") {
    const auto frames = static_cast<int64_t>(seconds * engine::AudioClip::kFrequency + 0.5);
    std::vector<float> pcm(static_cast<size_t>(frames) * 2);
    for (int64_t f = 0; f < frames; ++f) {
        pcm[f * 2] = left;
        pcm[f * 2 + 1] = right;
    }
    return engine::AudioClip::FromPcm(pcm.data(), frames, 2, engine::AudioClip::kFrequency, name);
}

inline std::shared_ptr<engine::AudioClip> Constant(float value, double seconds, const std::string& name = "constant") {
    return Constant(value, value, seconds, name);
}

}  // namespace audio_test
