/*
 * Copies the bar's position into one frozen animator frame on each update, holding the last
 * accepted value in between.
 */
#include "play/health_bar_animation.h"

#include "foundation/session/game_static.h"
#include "play/game_controller.h"
#include "play/health_bar.h"

void HealthBarAnimation::Update() {
    GameStatic* prefs = GameStatic::ins.get();
    GameController* level = prefs ? prefs->gameController.get() : nullptr;
    if (!level || !level->isPlaying()) return;
    HealthBar* bar = level->healthBar.get();
    engine::Animator* a = animator.get();
    if (!bar || !a) return;
    const engine::Slider* slider = bar->iconSlider.get();
    const float v = slider ? slider->value() : bar->PlayerShare();
    // The first value is accepted whatever the flags. With runWhenDescrease off, a drop from 0.6
    // to 0.5 keeps 0.6 showing.
    if (lastValue < 0 || (v > lastValue && runWhenIncrease) || (v - lastValue < -0.0001f && runWhenDescrease))
        lastValue = v;
    // One frame of the state, held where the bar stands.
    a->Play(animationName, isReverse ? 1 - lastValue : lastValue);
    a->SetSpeed(0);
}
