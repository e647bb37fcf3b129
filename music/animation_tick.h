#pragma once
// Fires its animation trigger on every beat.
#include "music/i_beat_tick_listener.h"
#include "ui/kit/animation_trigger.h"

class AnimationTick : public engine::Cloneable<AnimationTick, AnimationTrigger>, public IBeatTickListener {
public:
    void Tick(int bpm) override;
};
