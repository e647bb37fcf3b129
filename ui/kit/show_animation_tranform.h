#pragma once
// The show and hide poses of ShowAnimation for a plain transform (its local
// position and scale, y upward), on game time and with no delay. Fading is
// left to UI panels.
#include "ui/kit/show_animation_base.h"

class ShowAnimationTranform : public engine::Cloneable<ShowAnimationTranform, ShowAnimationBase> {
protected:
    // The local x and y; z stays.
    engine::Vec2 Position() override;
    void SetPosition(engine::Vec2 p) override;
    float Up() const override { return 1; }
};
