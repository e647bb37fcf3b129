#pragma once
// Plays its animations when triggered: all of them, or a few picked at random.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/do_trigger.h"

namespace engine {
class Animator;
}

class AnimationClipTrigger : public engine::Cloneable<AnimationClipTrigger, DoTrigger> {
public:
    // Each plays its own clip from the start.
    std::vector<engine::Handle<engine::Animator>> animations;
    // Below 1: every animation plays; else this many, picked at random (lowered
    // to the list's size, and kept so).
    int numAnimationRandom = 0;

    void Trigger() override;
    void OnCloned(const engine::CloneMap& map) override;

    // Starts an animator's own clip again from its first frame.
    static void PlayFromStart(engine::Animator* animator);
};
