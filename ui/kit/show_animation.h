#pragma once
// Brings a UI panel on screen each time it is enabled (zoom, shake, a slide
// in from an edge or a fade, after an optional delay) and puts it back in its
// hidden pose when it is disabled. Real time, so menus animate during a pause.
#include "engine/core/handle.h"
#include "ui/kit/show_animation_base.h"

namespace engine {
class RectTransform;
}

class ShowAnimation : public engine::Cloneable<ShowAnimation, ShowAnimationBase> {
public:
    float delayTime = 0;

    void OnCloned(const engine::CloneMap& map) override;

protected:
    // The rect's anchored position, y down.
    engine::Vec2 Position() override;
    void SetPosition(engine::Vec2 p) override;
    float Up() const override { return -1; }
    float ShowDelay() const override { return delayTime; }
    bool RealTime() const override { return true; }
    engine::Image* FadeImage() override;

private:
    engine::RectTransform* Rect();

    engine::Handle<engine::RectTransform> rect_;
};
