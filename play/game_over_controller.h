#pragma once
// The game-over screen's controller. Stand-in: the animator the HUD hands it
// (a stage's own lose animation) and fires "Confirm" on, the replay flag the
// level reads on its way out, and a boost offer that lets the next level in
// at once; the screen's own buttons and offers come with it later.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "progress/boost_type.h"

class GameOverController : public engine::Component {
public:
    engine::Handle<engine::Animator> animator;
    // A replay was asked from this screen: the way back offers a boost.
    bool isReplayPress = false;

    // Offers the boost on the way back into the level; the offer must end with
    // the level's AllowActiveScene, whatever the player does.
    virtual void ShowBoostItemAutoUse(BoostType type);
};
