/*
 * Start adds two listeners to the scene's beat detector, one that logs beats and one that scales
 * the bars, and OnDestroy removes both. Without a detector the bars are left alone.
 */
#include "music/spectrum_effects.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "music/beat_detector.h"

void SpectrumEffects::Start() {
    BeatDetector* detector = engine::World::FindObjectOfType<BeatDetector>();
    if (!detector) return;
    detector_ = detector;
    beatListener_ = detector->onBeat.AddListener([] { engine::Log::Info("Beat!!!"); });
    // The listener holds a handle instead of this, so a late call finds null and does nothing.
    engine::Handle<SpectrumEffects> self(this);
    spectrumListener_ = detector->onSpectrum.AddListener([self](const std::vector<float>& values) {
        if (SpectrumEffects* bars = self.get()) bars->OnSpectrum(values);
    });
}

void SpectrumEffects::OnDestroy() {
    if (BeatDetector* detector = detector_.get()) {
        detector->onBeat.RemoveListener(beatListener_);
        detector->onSpectrum.RemoveListener(spectrumListener_);
    }
}

void SpectrumEffects::OnCloned(const engine::CloneMap& map) {
    for (auto& c : cubeList) c = map.Map(c);
}

void SpectrumEffects::OnSpectrum(const std::vector<float>& values) {
    const size_t n = std::min(values.size(), cubeList.size());
    for (size_t i = 0; i < n; ++i) {
        engine::Object* bar = cubeList[i].get();
        if (!bar) continue;
        const float now = bar->transform().localScale().y;
        // The easing is per spectrum, not per second: from height 1 towards 2 it gives 1.2, then
        // 1.36.
        bar->transform().SetLocalScale({width, engine::Lerp(now, values[i] * height, kEase), width});
    }
}
