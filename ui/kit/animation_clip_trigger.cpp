/*
 * Trigger restarts either the whole list or the front of a shuffled copy, so no list entry is
 * picked twice and the list keeps its order.
 */
#include "ui/kit/animation_clip_trigger.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "foundation/random_util.h"

void AnimationClipTrigger::OnCloned(const engine::CloneMap& map) {
    // Points the copy at its own animators where the map has them.
    for (auto& a : animations) a = map.Map(a);
}

void AnimationClipTrigger::PlayFromStart(engine::Animator* animator) {
    if (!animator || !animator->controller()) return;
    const auto& states = animator->controller()->states();
    const int state = animator->controller()->defaultState();
    // A controller without a valid default state is left alone.
    if (state < 0 || state >= static_cast<int>(states.size())) return;
    animator->Play(states[static_cast<size_t>(state)].name);
}

void AnimationClipTrigger::Trigger() {
    if (numAnimationRandom < 1) {
        for (auto& a : animations) PlayFromStart(a.get());
        return;
    }
    std::vector<engine::Handle<engine::Animator>> picked = animations;
    RandomUtil::Shuffle(picked);
    // Asking for 5 of 3 animators lowers the field itself to 3.
    numAnimationRandom = std::min(numAnimationRandom, static_cast<int>(picked.size()));
    for (int i = 0; i < numAnimationRandom; ++i) PlayFromStart(picked[static_cast<size_t>(i)].get());
}
