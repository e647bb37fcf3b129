#pragma once
// The splash of a lane touch: particles in the lane's colour, and the lane's
// trigger (a sound, an animation). Copies of one template share its id.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class ParticleEmitter;
}
class DoTrigger;

class TouchEffect : public engine::Cloneable<TouchEffect> {
public:
    engine::Handle<engine::ParticleEmitter> particle;
    std::vector<engine::Color> colorLane;  // one a lane
    std::vector<engine::Handle<DoTrigger>> listTrigger;  // one a lane
    float time = 1;  // seconds a splash lasts
    std::string id = "default";

    // Colours and plays the particles (when there are any), then fires the lane's trigger.
    void Play(int lane);
    // Lanes beyond the colour list keep the last colour.
    void SetColorId(int lane);
    // Mirrors the particles upside down for notes that come from below.
    void SetEffectDirection(bool flipped);

    void OnCloned(const engine::CloneMap& map) override;
};
