#pragma once
// The show and hide poses of ShowAnimation for a plain transform (its local
// position and scale, y upward), on game time and with no delay. Fading is
// left to UI panels.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "ui/kit/show_anim_type.h"

class ShowAnimationTranform : public engine::Cloneable<ShowAnimationTranform> {
public:
    ShowAnimType showAnimType = ShowAnimType::ZOOM_OUT;
    float timeAnim = 0.5f;
    float maxZoom = 5;
    float minZoom = 0;
    float maxWidth = 3000;
    float maxHeight = 3000;
    engine::Ease ease = engine::Ease::OutQuad;

    void HideAnimation();

    engine::Vec3 restScale() const { return restScale_; }
    engine::Vec2 restPosition() const { return restPosition_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyHiddenPose();
    void Animate(bool show);
    void SetXY(engine::Vec2 p);

    engine::Vec3 restScale_ = engine::Vec3::One();
    engine::Vec2 restPosition_;
};
