#pragma once
// The game-over screen's controller. Stand-in: the animator the HUD hands it
// (a stage's own lose animation) and fires "Confirm" on; the screen's
// buttons and boost offers come with it later.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class GameOverController : public engine::Component {
public:
    engine::Handle<engine::Animator> animator;
};
