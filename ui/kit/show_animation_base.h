#pragma once
// What both show components do: keep the object's rest pose when created and
// hide it at once, tween it back to rest each time it is enabled (zoom, shake,
// a slide in from an edge or a fade), tween it away on HideAnimation and put
// it straight back in its hidden pose when it is disabled. The kinds differ
// in what they move (a UI rect or a plain transform), which way y grows, the
// clock they run on, a delay, and whether they can fade.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "ui/kit/show_anim_type.h"

namespace engine {
class Image;
}

class ShowAnimationBase : public engine::Component {
public:
    ShowAnimType showAnimType = ShowAnimType::ZOOM_OUT;
    float timeAnim = 0.5f;
    float maxZoom = 5;
    float minZoom = 0;
    float maxWidth = 3000;
    float maxHeight = 3000;
    engine::Ease ease = engine::Ease::OutQuad;

    // Tweens to the hidden pose over timeAnim.
    void HideAnimation();

    engine::Vec3 restScale() const { return restScale_; }
    engine::Vec2 restPosition() const { return restPosition_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The x and y a move changes.
    virtual engine::Vec2 Position() = 0;
    virtual void SetPosition(engine::Vec2 p) = 0;
    // +1 where y grows upward, -1 where it grows downward.
    virtual float Up() const = 0;
    // Seconds the show tween waits before it starts.
    virtual float ShowDelay() const { return 0; }
    // On real time, so it plays during a pause.
    virtual bool RealTime() const { return false; }
    // What a FADE fades; nothing where the kind does not fade.
    virtual engine::Image* FadeImage() { return nullptr; }

private:
    void ApplyHiddenPose();
    void Animate(bool show, float delay);
    engine::Vec2 HiddenPosition() const;

    engine::Vec3 restScale_ = engine::Vec3::One();
    engine::Vec2 restPosition_;
};
