#include "ui/kit/show_animation_tranform.h"

#include "engine/tween/tweens.h"

namespace {
constexpr float kShakeStrength = 10;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 45;
}  // namespace

void ShowAnimationTranform::SetXY(engine::Vec2 p) {
    const engine::Vec3 local = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, local.z});
}

void ShowAnimationTranform::Awake() {
    restScale_ = transform().localScale();
    const engine::Vec3 p = transform().localPosition();
    restPosition_ = {p.x, p.y};
    ApplyHiddenPose();
}

void ShowAnimationTranform::ApplyHiddenPose() {
    engine::Tweens::Kill(this);
    transform().SetLocalScale(ShowPose::HiddenScale(showAnimType, restScale_, maxZoom, minZoom));
    if (ShowPose::Moves(showAnimType))
        SetXY(ShowPose::HiddenPosition(showAnimType, restPosition_, maxWidth, maxHeight, 1));
}

void ShowAnimationTranform::OnEnable() { Animate(true); }

void ShowAnimationTranform::OnDisable() { ApplyHiddenPose(); }

void ShowAnimationTranform::HideAnimation() { Animate(false); }

void ShowAnimationTranform::Animate(bool show) {
    engine::Tweens::Kill(this);
    engine::Tween tween;
    engine::Transform* t = &transform();
    if (ShowPose::Zooms(showAnimType)) {
        const engine::Vec3 to = show ? restScale_ : ShowPose::HiddenScale(showAnimType, restScale_, maxZoom, minZoom);
        tween = engine::Tweens::To(
            this, [t] { return t->localScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); }, to, timeAnim);
    } else if (ShowPose::Moves(showAnimType)) {
        const engine::Vec2 to =
            show ? restPosition_ : ShowPose::HiddenPosition(showAnimType, restPosition_, maxWidth, maxHeight, 1);
        tween = engine::Tweens::To(
            this,
            [t] {
                const engine::Vec3 p = t->localPosition();
                return engine::Vec2(p.x, p.y);
            },
            [this](engine::Vec2 p) { SetXY(p); }, to, timeAnim);
    } else if (showAnimType == ShowAnimType::SHAKE && show) {
        tween = engine::Tweens::ShakeRotation(object(), timeAnim, {0, 0, kShakeStrength}, kShakeVibrato,
                                              kShakeRandomness, true);
        tween.SetTarget(this);
    }
    tween.SetEase(showAnimType == ShowAnimType::SHAKE ? engine::Ease::Linear : ease);
}
