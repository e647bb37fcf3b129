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

// A 16-bit PCM WAV file around the given samples.
inline std::string Wav16(const std::vector<int16_t>& samples, int channels, int rate) {
    auto u32 = [](std::string& s, uint32_t v) { s.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::string& s, uint16_t v) { s.append(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string w = "RIFF";
    u32(w, 36 + dataBytes);
    w += "WAVEfmt ";
    u32(w, 16);
    u16(w, 1);
    u16(w, static_cast<uint16_t>(channels));
    u32(w, static_cast<uint32_t>(rate));
    u32(w, static_cast<uint32_t>(rate * channels * 2));
    u16(w, static_cast<uint16_t>(channels * 2));
    u16(w, 16);
    w += "data";
    u32(w, dataBytes);
    w.append(reinterpret_cast<const char*>(samples.data()), dataBytes);
    return w;
}

}  // namespace audio_test
