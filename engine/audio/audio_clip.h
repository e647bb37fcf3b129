#pragma once
// A sound decoded once into the mixer's format: float, stereo, 44100 Hz,
// interleaved. Files with another rate or one channel are converted on load.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;

    // From the assets folder, cached with the scene. MP3 and WAV are told apart
    // by their bytes. A missing or broken file logs one line and gives nullptr.
    static std::shared_ptr<AudioClip> Load(std::string_view relPath);
    static std::shared_ptr<AudioClip> LoadFile(const std::string& absPath);
    // Starts decoding a clip of the assets on a worker thread, so a level's tracks decode
    // beside its pictures; the next Load of that path takes it (and logs what it would have).
    // A cached clip is held through the scene change that would drop it.
    static void Prefetch(std::string_view relPath);
    // Forgets what was fetched ahead and not taken.
    static void DropPrefetched();
    // Encoded bytes; nullptr and one log line naming `name` when they cannot be decoded.
    static std::shared_ptr<AudioClip> FromBytes(const void* data, size_t size, std::string name);
    // Interleaved float PCM at any rate with one or more channels (beyond two,
    // the first two are kept). Gives nullptr for a rate or channel count below 1.
    static std::shared_ptr<AudioClip> FromPcm(const float* samples, int64_t frames, int channels, int frequency,
                                              std::string name);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // Frames (one sample per channel each).
    int64_t samples() const { return frames_; }
    double length() const { return static_cast<double>(frames_) / kFrequency; }
    int frequency() const { return kFrequency; }
    int channels() const { return kChannels; }
    // What the file held before conversion.
    int sourceFrequency() const { return sourceFrequency_; }
    int sourceChannels() const { return sourceChannels_; }

    // Interleaved stereo, samples() frames and then one silent frame, so the
    // mixer may read one frame ahead when it interpolates.
    const float* data() const { return pcm_.data(); }
    float Sample(int64_t frame, int channel) const {
        return frame >= 0 && frame < frames_ && channel >= 0 && channel < kChannels ? pcm_[frame * 2 + channel] : 0.0f;
    }

private:
    AudioClip() = default;
    std::string name_;
    std::vector<float> pcm_;
    int64_t frames_ = 0;
    int sourceFrequency_ = kFrequency;
    int sourceChannels_ = kChannels;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
