/*
 * Both entry points set isEnable and leave the pictures to Show, which hides one and shows the
 * other.
 */
#include "ui/kit/check_box_animation.h"

#include "engine/tween/tweens.h"

void CheckBoxAnimation::Init(bool on) {
    isEnable = on;
    Show(false);
}

void CheckBoxAnimation::Toggle() {
    isEnable = !isEnable;
    Show(true);
}

void CheckBoxAnimation::Show(bool animated) {
    engine::Object* shown = isEnable ? enable.get() : disable.get();
    engine::Object* hidden = isEnable ? disable.get() : enable.get();
    if (hidden) {
        // A pop still running would overwrite the scale set on the next line.
        engine::Tweens::Kill(hidden);
        hidden->transform().SetLocalScale(engine::Vec3::One());
        hidden->SetActive(false);
    }
    // Either picture may be absent; the state still changes.
    if (!shown) return;
    shown->SetActive(true);
    engine::Tweens::Kill(shown);
    if (!animated) {
        shown->transform().SetLocalScale(engine::Vec3::One());
        return;
    }
    shown->transform().SetLocalScale({0.8f, 0.8f, 1});
    // Unscaled time lets the pop play while the game is paused.
    engine::Tweens::Scale(shown, engine::Vec3::One(), kPopSeconds).SetEase(engine::Ease::OutBack).SetUnscaledTime();
}
