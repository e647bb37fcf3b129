#pragma once
// Fires one animator trigger on a list of animators, unless the trigger is a
// flash and the player has turned flashing lights off.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/do_trigger.h"

class AnimationTrigger : public engine::Cloneable<AnimationTrigger, DoTrigger> {
public:
    std::vector<engine::Handle<engine::Animator>> animators;  // set with the scene
    std::string triggerName;

    void OnCloned(const engine::CloneMap& map) override;
    // Nothing for a "flash" trigger while flashing lights are off in the
    // settings; else each animator that has the parameter gets the trigger.
    void Trigger() override;
};
