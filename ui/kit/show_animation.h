#pragma once
// Brings a UI panel on screen each time it is enabled (zoom, shake, a slide
// in from an edge or a fade, after an optional delay) and puts it back in its
// hidden pose when it is disabled. Real time, so menus animate during a pause.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "ui/kit/show_anim_type.h"

namespace engine {
class RectTransform;
}

class ShowAnimation : public engine::Cloneable<ShowAnimation> {
public:
    ShowAnimType showAnimType = ShowAnimType::ZOOM_OUT;
    float timeAnim = 0.5f;
    float delayTime = 0;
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
    void OnCloned(const engine::CloneMap& map) override;

private:
    void ApplyHiddenPose();
    void Animate(bool show, float delay);
    engine::RectTransform* Rect();

    engine::Vec3 restScale_ = engine::Vec3::One();
    engine::Vec2 restPosition_;
    engine::Handle<engine::RectTransform> rect_;
};
