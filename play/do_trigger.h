#pragma once
// Base of the scene components that act when told (sound players, animation
// triggers, health thresholds). Stand-in: the base does nothing; the kinds
// that belong to level play come with it.
#include "engine/core/component.h"

class DoTrigger : public engine::Component {
public:
    virtual void Trigger() {}
};
