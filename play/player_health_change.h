#pragma once
// One threshold row of the scripted health counter: while the counter lies
// within [minHealth, maxHealth] its refresh pulls the trigger.
#include "engine/core/handle.h"
#include "foundation/do_trigger.h"

struct PlayerHealthChange {
    int minHealth = 0;
    int maxHealth = 0;
    engine::Handle<DoTrigger> animationTrigger;
};
