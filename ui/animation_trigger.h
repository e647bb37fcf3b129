#pragma once
// Fires one animator trigger on a list of animators. Stand-in: the trigger
// and its flash-light rule; the UI animation helpers come with the menus.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class AnimationTrigger : public engine::Cloneable<AnimationTrigger> {
public:
    std::vector<engine::Handle<engine::Animator>> animators;  // set with the scene
    std::string triggerName;

    void OnCloned(const engine::CloneMap& map) override;
    // Nothing for a "flash" trigger while the player has flash lights off
    // (preference "IsFlashLightEnable", on above 0, on by default); else each
    // animator that has the parameter gets the trigger.
    void Trigger();
};
