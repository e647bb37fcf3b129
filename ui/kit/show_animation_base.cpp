/*
 * Moves an object between its rest pose and its hidden pose. Awake records the rest pose, which
 * both directions are worked out from; enabling tweens towards it, HideAnimation tweens away, and
 * disabling jumps to hidden. Every tween carries this component as its target, so starting one or
 * hiding at once first ends the last.
 */
#include "ui/kit/show_animation_base.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "foundation/common_extensions.h"

namespace {
// Rotation shake: strength in degrees, swings, randomness in degrees.
constexpr float kShakeStrength = 10;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 45;
}  // namespace

void ShowAnimationBase::Awake() {
    // The rest pose must be read before ApplyHiddenPose overwrites it.
    restScale_ = transform().localScale();
    restPosition_ = Position();
    ApplyHiddenPose();
}

engine::Vec2 ShowAnimationBase::HiddenPosition() const {
    // With rest y 100, maxHeight 3000 and Up() -1, MOVE_FROM_BOTTOM hides at 3100.
    return ShowPose::HiddenPosition(showAnimType, restPosition_, maxWidth, maxHeight, Up());
}

void ShowAnimationBase::ApplyHiddenPose() {
    engine::Tweens::Kill(this);
    transform().SetLocalScale(ShowPose::HiddenScale(showAnimType, restScale_, maxZoom, minZoom));
    if (ShowPose::Moves(showAnimType)) SetPosition(HiddenPosition());
    if (showAnimType == ShowAnimType::FADE) CommonExtensions::SetAlpha(FadeImage(), 0);
}

void ShowAnimationBase::OnEnable() { Animate(true, ShowDelay()); }

void ShowAnimationBase::OnDisable() { ApplyHiddenPose(); }

void ShowAnimationBase::HideAnimation() { Animate(false, 0); }

void ShowAnimationBase::Animate(bool show, float delay) {
    engine::Tweens::Kill(this);
    engine::Tween tween;
    engine::Transform* t = &transform();
    if (ShowPose::Zooms(showAnimType)) {
        const engine::Vec3 to = show ? restScale_ : ShowPose::HiddenScale(showAnimType, restScale_, maxZoom, minZoom);
        tween = engine::Tweens::To(
            this, [t] { return t->localScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); }, to, timeAnim);
    } else if (ShowPose::Moves(showAnimType)) {
        // Only the end is fixed; the start is read from the object, so a hide can take over from a
        // show half way.
        const engine::Vec2 to = show ? restPosition_ : HiddenPosition();
        tween = engine::Tweens::To(
            this, [this] { return Position(); }, [this](engine::Vec2 p) { SetPosition(p); }, to, timeAnim);
    } else if (showAnimType == ShowAnimType::FADE) {
        engine::Image* image = FadeImage();
        if (!image) return;
        // No rest alpha is recorded: a shown image ends at 1.
        tween = engine::Tweens::To(
            this, [image] { return image->color.a; }, [image](float a) { CommonExtensions::SetAlpha(image, a); },
            show ? 1.0f : 0.0f, timeAnim);
    } else if (showAnimType == ShowAnimType::SHAKE) {
        if (!show) return;
        tween = engine::Tweens::ShakeRotation(object(), timeAnim, {0, 0, kShakeStrength}, kShakeVibrato,
                                              kShakeRandomness, true);
        // The shake is created on the object, so it is retargeted for Kill(this) to find it.
        tween.SetTarget(this);
    }
    tween.SetEase(showAnimType == ShowAnimType::SHAKE ? engine::Ease::Linear : ease)
        .SetDelay(delay)
        .SetUnscaledTime(RealTime());
}
