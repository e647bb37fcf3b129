#pragma once
// Bars that dance to the live spectrum of the scene's beat detector: bar i
// eases towards value i of each spectrum it hears.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class BeatDetector;

class SpectrumEffects : public engine::Cloneable<SpectrumEffects> {
public:
    static constexpr float kEase = 0.2f;  // of the way to the new height each spectrum

    std::vector<engine::Handle<engine::Object>> cubeList;
    float height = 1;
    float width = 0.2f;

    void Start() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

    // Bars beyond the spectrum stay; values beyond the bars are left over.
    void OnSpectrum(const std::vector<float>& values);

private:
    engine::Handle<BeatDetector> detector_;
    int beatListener_ = 0;
    int spectrumListener_ = 0;
};
