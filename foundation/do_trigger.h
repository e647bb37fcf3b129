#pragma once
// Something in a scene that acts when told: an exit animation, a sound, a
// logic step. Scene controllers fire a list of them when the player leaves.
#include "engine/core/component.h"

class DoTrigger : public engine::Component {
public:
    // Does nothing here; each kind of trigger says what it does.
    virtual void Trigger() {}
};
