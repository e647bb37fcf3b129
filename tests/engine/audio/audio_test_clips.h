#pragma once
// Made-up clips whose every sample is known, so mixed output can be checked exactly.
#include <cmath>
#include <cstdint>
#include <random>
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

// Clicks of decaying noise at a steady tempo, after a lead-in, over a faint hiss as any recording has.
inline std::vector<int16_t> ClickTrack(double bpm, double leadIn, double seconds, int rate) {
    std::vector<int16_t> pcm(static_cast<size_t>(seconds * rate));
    std::mt19937 noise(7);
    std::uniform_real_distribution<float> unit(-1, 1);
    for (int16_t& s : pcm) s = static_cast<int16_t>(20 * unit(noise));
    for (double t = leadIn; t < seconds; t += 60 / bpm) {
        const auto at = static_cast<size_t>(t * rate);
        for (size_t i = 0; i < static_cast<size_t>(0.03 * rate) && at + i < pcm.size(); ++i)
            pcm[at + i] = static_cast<int16_t>(20000 * unit(noise) * std::exp(-static_cast<double>(i) / (0.005 * rate)));
    }
    return pcm;
}

}  // namespace audio_test
