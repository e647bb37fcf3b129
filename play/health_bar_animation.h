#pragma once
// Scrubs one animator state by the health bar's position, so a stage can show
// an animation that follows the battle (the player's share as drawn).
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class HealthBarAnimation : public engine::Cloneable<HealthBarAnimation> {
public:
    engine::Handle<engine::Animator> animator;
    std::string animationName;
    bool runWhenIncrease = true;
    bool runWhenDescrease = true;
    bool isReverse = false;
    float lastValue = -1;  // below 0: nothing shown yet

    void Update() override;
    void OnCloned(const engine::CloneMap& map) override { animator = map.Map(animator); }
};
