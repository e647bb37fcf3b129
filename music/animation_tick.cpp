/*
 * Passes each beat on to Trigger; the tempo is unused.
 */
#include "music/animation_tick.h"

void AnimationTick::Tick(int /*bpm*/) { Trigger(); }
