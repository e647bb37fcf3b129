/*
 * Supplies the building blocks that a concrete overlay drives: the percentage text, the spin, the
 * alpha fade and a delayed callback. Spin, fade and delay run on real time, so they continue when
 * game time is scaled or stopped. One fade and one wait exist at a time, since a new one ends its
 * predecessor.
 */
#include "ui/kit/loading_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/random_util.h"
#include "ui/kit/canvas_scale_match_modifier.h"

void LoadingOverlay::ShowCustomLoadingText(const std::string& text) {
    // Nothing in this class clears the flag again, so ShowPercent stays quiet from here on while
    // WritePercent still overwrites the text.
    isCustomText = true;
    if (engine::Text* t = loadingText.get()) t->text = text;
    OnCustomText();
}

std::string LoadingOverlay::shownText() const {
    const engine::Text* t = loadingText.get();
    return t ? t->text : std::string();
}

engine::Object* LoadingOverlay::MakeCanvas(const char* name, int sortingOrder) {
    engine::Object* root = engine::Canvas::Create(name, sortingOrder)->object();
    root->AddComponent<CanvasScaleMatchModifier>();
    return root;
}

void LoadingOverlay::Spin(engine::Object* object, float degreesPerSecond) {
    if (!object) return;
    engine::Transform& t = object->transform();
    engine::Vec3 euler = t.localEulerAngles();
    euler.z = std::fmod(euler.z - degreesPerSecond * engine::Time::unscaledDeltaTime(), 360.0f);
    t.SetLocalEulerAngles(euler);
}

void LoadingOverlay::WritePercent() {
    if (engine::Text* t = loadingText.get()) t->text = std::to_string(percent) + percentSuffix;
}

void LoadingOverlay::ShowPercent() {
    if (!isCustomText) WritePercent();
}

void LoadingOverlay::CreepPercent() {
    // The cap matters near the end: 98 plus a step of 5 gives 99, and from 99 upward the value is
    // left alone.
    if (percent <= 98) percent = std::min(99, percent + progressSteps[static_cast<size_t>(RandomUtil::Range(0, 18))]);
}

void LoadingOverlay::Fade(float* alpha, float to, float seconds, engine::Ease ease) {
    // The old tween goes first, even for a null alpha. The new one keeps the raw pointer, so the
    // float must outlive the fade.
    engine::Tweens::Kill(this);
    if (!alpha) return;
    if (seconds <= 0) {
        *alpha = to;
        return;
    }
    engine::Tweens::To(this, [alpha] { return *alpha; }, [alpha](float a) { *alpha = a; }, to, seconds)
        .SetEase(ease)
        .SetUnscaledTime();
}

void LoadingOverlay::After(float seconds, std::function<void()> then) {
    StopWaiting();
    wait_ = StartTask(Wait(seconds, std::move(then)));
}

void LoadingOverlay::StopWaiting() {
    if (wait_.IsRunning()) StopTask(wait_);
}

// Takes then by value so that the callback lives in the task itself during the wait.
engine::Task LoadingOverlay::Wait(float seconds, std::function<void()> then) {
    if (seconds > 0) co_await engine::WaitRealSeconds(seconds);
    then();
}
