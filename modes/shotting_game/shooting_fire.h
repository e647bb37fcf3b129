#pragma once
// One frame of fire: the notes under the sight are shot, those that left it
// let go. Short notes are hit once, on entering the strict area (or, failing
// that, the wide one); long notes are hit on entering and held while they stay
// inside, and let go when they leave the wide area. Opponent and hidden notes
// are never shot. The level supplies what a hit, a hold, a release and a shot
// do, so the rule can be played against plain boxes.
#include <functional>
#include <vector>

#include "engine/core/math.h"

class BoxBase;

namespace shooting_fire {

struct Actions {
    std::function<void(BoxBase*)> touch;
    std::function<void(BoxBase*)> hold;
    std::function<void(BoxBase*)> release;
    std::function<void()> shot;       // one shot
    std::function<void()> shotLoop;   // continuous fire begins
    std::function<void()> stopLoop;   // continuous fire ends
};

struct Field {
    // In the order the level keeps them: its tap notes, then the tagged ones.
    std::vector<BoxBase*> shortNotes;
    std::vector<BoxBase*> longNotes;
    engine::Vec2 sight;
    float noteHeight = 1.6f;
    float wideMargin = 0;
};

// The fire step while the trigger is held.
void Fire(const Field& field, const Actions& actions);
// The trigger let go: every held long note of the player is released.
void Release(const std::vector<BoxBase*>& longNotes, const Actions& actions);

}  // namespace shooting_fire
