/*
 * Fires a named trigger on a list of animators, which cloning passes through the clone map.
 */
#include "ui/animation_trigger.h"

#include "engine/prefs/prefs.h"

void AnimationTrigger::OnCloned(const engine::CloneMap& map) {
    for (auto& a : animators) a = map.Map(a);
}

void AnimationTrigger::Trigger() {
    const bool flashLights = engine::Prefs::GetInt("IsFlashLightEnable", 1) > 0;
    // Matches "flash" anywhere in the name, in lower case: "bigflash" is held back, "Flash" is
    // not.
    if (triggerName.find("flash") != std::string::npos && !flashLights) return;
    for (auto& a : animators)
        if (a && a->HasParameter(triggerName)) a->SetTrigger(triggerName);
}
