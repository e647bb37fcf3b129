/*
 * Looks up the animator on its own object in Awake, or at the first play that finds the handle
 * empty; without one, playing does nothing.
 */
#include "ui/animation_controller.h"

#include "engine/anim/animator.h"
#include "foundation/random_util.h"

void AnimationController::Awake() { animator_ = object()->GetComponent<engine::Animator>(); }

// Dropping the copied handle makes the clone look up its own animator.
void AnimationController::OnCloned(const engine::CloneMap&) { animator_.reset(); }

void AnimationController::PlayAnimation(const std::string& clip) {
    if (!animator_) animator_ = object()->GetComponent<engine::Animator>();
    if (engine::Animator* a = animator_.get()) a->Play(clip);
}

void AnimationController::PlayRandomAnimation() {
    if (animationClips.empty()) return;
    PlayAnimation(animationClips[static_cast<size_t>(RandomUtil::Range(0, static_cast<int>(animationClips.size())))]);
}
