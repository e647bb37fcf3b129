/*
 * Handles two kinds of trigger contact: a detector that fires its DoTriggers when the entering
 * object's detector has a listed id, and a pickup that is used up when touched.
 */
#include "play/scene_contacts.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"

void ColliderDetector::OnTriggerEnter(engine::Collider& other) {
    const ColliderDetector* detector = other.object()->GetComponent<ColliderDetector>();
    // Only the other side's myID is compared with this side's otherIDs, so a match one way does
    // not imply one the other way.
    if (!detector || std::find(otherIDs.begin(), otherIDs.end(), detector->myID) == otherIDs.end()) return;
    // A copy of the list: a trigger may change what the detector holds.
    const std::vector<engine::Handle<DoTrigger>> fire = triggers;
    for (const auto& t : fire)
        if (DoTrigger* trigger = t.get()) trigger->Trigger();
}

void ColliderDetector::OnCloned(const engine::CloneMap& map) {
    for (auto& t : triggers) t = map.Map(t);
}

void Star::OnTriggerEnter(engine::Collider& other) {
    if (other.object()->tag != "Player") return;
    // The effect is optional; without one the star still goes.
    if (const engine::Object* templ = collectedEffect.get()) {
        engine::Object* effect = engine::World::Instantiate(templ, nullptr);
        effect->transform().SetPosition(transform().position());
        effect->transform().SetLocalEulerAngles({-90, 0, 0});
        effect->SetActive(true);
        engine::World::Destroy(effect, kEffectSeconds);
    }
    engine::World::Destroy(object());
}
