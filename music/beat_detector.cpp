/*
 * Measures one window of the playing clip each frame and raises onBeat when it is much louder than
 * the recent average. Update drives it: Hear judges the loudness and keeps the history, then
 * Spectrum measures the bands for onSpectrum. Nothing is measured while the source is missing,
 * stopped or without a clip.
 */
#include "music/beat_detector.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/math.h"

// The mean square of both channels mixed to one, so kJump compares power, not amplitude.
float BeatDetector::Energy(const engine::AudioClip& clip, long long frame) {
    double sum = 0;
    for (int i = 0; i < kWindow; ++i) {
        const float m = (clip.Sample(frame + i, 0) + clip.Sample(frame + i, 1)) * 0.5f;
        sum += static_cast<double>(m) * m;
    }
    return static_cast<float>(sum / kWindow);
}

std::vector<float> BeatDetector::Spectrum(const engine::AudioClip& clip, long long frame) {
    // A plain transform at one frequency a band, spaced evenly in octaves from 40 Hz.
    std::vector<float> bands(kBands);
    for (int b = 0; b < kBands; ++b) {
        // Nine octaves over 16 bands: band 0 is 40 Hz, band 8 about 905 Hz.
        const double hz = 40.0 * std::pow(2.0, b * 9.0 / kBands);
        const double w = 2 * engine::kPi * hz / clip.frequency();
        double re = 0, im = 0;
        for (int i = 0; i < kWindow; ++i) {
            const double m = (clip.Sample(frame + i, 0) + clip.Sample(frame + i, 1)) * 0.5;
            re += m * std::cos(w * i);
            im -= m * std::sin(w * i);
        }
        bands[static_cast<size_t>(b)] = static_cast<float>(std::sqrt(re * re + im * im) / kWindow);
    }
    return bands;
}

bool BeatDetector::Hear(const engine::AudioClip& clip, long long frame, float time) {
    const float e = Energy(clip, frame);
    float average = 0;
    for (float h : history_) average += h;
    const bool enough = history_.size() >= 8;
    if (enough) average /= static_cast<float>(history_.size());
    // Added after the average is taken, so a window is not weighed against itself.
    history_.push_back(e);
    // About a second of windows.
    while (history_.size() > static_cast<size_t>(clip.frequency() / kWindow)) history_.pop_front();
    // With an average of 0.01, a beat needs more than 0.014; the last test keeps near silence from
    // counting.
    if (!enough || e <= average * kJump || e < 1e-6f) return false;
    // A negative lastBeat_ means no beat yet.
    if (lastBeat_ >= 0 && time - lastBeat_ < kMinGap) return false;
    lastBeat_ = time;
    return true;
}

void BeatDetector::Update() {
    engine::AudioSource* s = source.get();
    if (!s || !s->isPlaying() || !s->clip()) return;
    const engine::AudioClip& clip = *s->clip();
    const float t = s->time();
    const long long frame = static_cast<long long>(t * clip.frequency());
    if (Hear(clip, frame, t)) onBeat.Invoke();
    onSpectrum.Invoke(Spectrum(clip, frame));
}
