#include "ui/kit/show_animation.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/common_extensions.h"

namespace {
// Rotation shake: strength in degrees, swings, randomness in degrees.
constexpr float kShakeStrength = 10;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 45;
}  // namespace

engine::RectTransform* ShowAnimation::Rect() {
    if (!rect_) rect_ = engine::RectTransform::Of(object());
    return rect_.get();
}

void ShowAnimation::OnCloned(const engine::CloneMap&) { rect_.reset(); }

void ShowAnimation::Awake() {
    restScale_ = transform().localScale();
    restPosition_ = Rect()->anchoredPosition;
    ApplyHiddenPose();
}

void ShowAnimation::ApplyHiddenPose() {
    engine::Tweens::Kill(this);
    transform().SetLocalScale(ShowPose::HiddenScale(showAnimType, restScale_, maxZoom, minZoom));
    if (ShowPose::Moves(showAnimType))
        Rect()->anchoredPosition = ShowPose::HiddenPosition(showAnimType, restPosition_, maxWidth, maxHeight, -1);
    if (showAnimType == ShowAnimType::FADE) CommonExtensions::SetAlpha(object()->GetComponent<engine::Image>(), 0);
}

void ShowAnimation::OnEnable() { Animate(true, delayTime); }

void ShowAnimation::OnDisable() { ApplyHiddenPose(); }

void ShowAnimation::HideAnimation() { Animate(false, 0); }

void ShowAnimation::Animate(bool show, float delay) {
    engine::Tweens::Kill(this);
    engine::Tween tween;
    engine::Transform* t = &transform();
    if (ShowPose::Zooms(showAnimType)) {
        const engine::Vec3 to = show ? restScale_ : ShowPose::HiddenScale(showAnimType, restScale_, maxZoom, minZoom);
        tween = engine::Tweens::To(
            this, [t] { return t->localScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); }, to, timeAnim);
    } else if (ShowPose::Moves(showAnimType)) {
        engine::RectTransform* rect = Rect();
        const engine::Vec2 to =
            show ? restPosition_ : ShowPose::HiddenPosition(showAnimType, restPosition_, maxWidth, maxHeight, -1);
        tween = engine::Tweens::To(
            this, [rect] { return rect->anchoredPosition; }, [rect](engine::Vec2 p) { rect->anchoredPosition = p; },
            to, timeAnim);
    } else if (showAnimType == ShowAnimType::FADE) {
        engine::Image* image = object()->GetComponent<engine::Image>();
        if (!image) return;
        tween = engine::Tweens::To(
            this, [image] { return image->color.a; }, [image](float a) { CommonExtensions::SetAlpha(image, a); }, show ? 1.0f : 0.0f,
            timeAnim);
    } else if (showAnimType == ShowAnimType::SHAKE) {
        if (!show) return;
        tween = engine::Tweens::ShakeRotation(object(), timeAnim, {0, 0, kShakeStrength}, kShakeVibrato,
                                              kShakeRandomness, true);
        tween.SetTarget(this);
    }
    tween.SetEase(showAnimType == ShowAnimType::SHAKE ? engine::Ease::Linear : ease).SetDelay(delay).SetUnscaledTime();
}
