#pragma once
// Plays one of a few named clips on its object's animator, by name or at random.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
}

class AnimationController : public engine::Cloneable<AnimationController> {
public:
    // State names of the animator.
    std::vector<std::string> animationClips;

    void PlayAnimation(const std::string& clip);
    // One clip picked uniformly; nothing with none.
    void PlayRandomAnimation();

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Handle<engine::Animator> animator_;
};
