#pragma once
// The splash on a splash template: every copy of one template shares its id,
// lasts `time` seconds, and plays per lane: its particles take the lane's
// colour and its lane trigger fires. Stand-in: what the level's hits use;
// the other UI animation helpers come with the menus.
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
    std::vector<engine::Color> colorLane;
    std::vector<engine::Handle<DoTrigger>> listTrigger;  // one per lane
    float time = 1;
    std::string id = "default";

    void OnCloned(const engine::CloneMap& map) override;
    // Mirrors the particles upside down for notes that rise.
    void SetEffectDirection(bool flip);
    void Play(int index);
};
