#pragma once
// Contact pieces for stages: triggers fired when a matching detector enters,
// and a collectible star the player picks up.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics/collider.h"
#include "foundation/do_trigger.h"

class ColliderDetector : public engine::Cloneable<ColliderDetector>, public engine::ITriggerHandler {
public:
    std::vector<engine::Handle<DoTrigger>> triggers;
    std::string myID;
    std::vector<std::string> otherIDs;

    // Fires every trigger in order when other carries a detector whose id is listed.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider&) override {}
    void OnCloned(const engine::CloneMap& map) override;
};

class Star : public engine::Cloneable<Star>, public engine::ITriggerHandler {
public:
    static constexpr float kEffectSeconds = 3;
    engine::Handle<engine::Object> collectedEffect;

    // Something tagged "Player": the effect where the star was, and the star goes.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider&) override {}
};
