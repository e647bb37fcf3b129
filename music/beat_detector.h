#pragma once
// Hears the beats of the clip an audio source plays: the loudness of the
// moment against the last second's, a beat when it jumps well above. Each
// frame it also tells a coarse spectrum of the moment (band loudness, low to
// high). Good enough to rough out a chart; a person tidies it after.
#include <deque>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_event.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class BeatDetector : public engine::Component {
public:
    static constexpr int kWindow = 1024;     // frames heard at a time
    static constexpr int kBands = 16;
    static constexpr float kJump = 1.4f;     // times the recent average
    static constexpr float kMinGap = 0.15f;  // seconds between two beats

    engine::Handle<engine::AudioSource> source;
    engine::UiEvent<> onBeat;
    engine::UiEvent<const std::vector<float>&> onSpectrum;

    // The loudness of the window starting at frame, and whether it is a beat at time seconds.
    bool Hear(const engine::AudioClip& clip, long long frame, float time);
    static float Energy(const engine::AudioClip& clip, long long frame);
    static std::vector<float> Spectrum(const engine::AudioClip& clip, long long frame);

    void Update() override;

private:
    std::deque<float> history_;
    float lastBeat_ = -1;
};
