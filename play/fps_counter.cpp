/*
 * Shows the frame rate from the length of the latest frame, not an average, and leaves the text
 * alone between refreshes.
 */
#include "play/fps_counter.h"

#include <cmath>
#include <string>

#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "ui/kit/setting_controller.h"

void FpsCounter::Awake() { ins = this; }

void FpsCounter::OnDestroy() {
    // A counter made later may have taken the handle, which must then stay.
    if (ins.get() == this) ins.reset();
}

void FpsCounter::Start() { ShowFPS(SettingController::IsShowFPSStatus()); }

void FpsCounter::ShowFPS(bool show) {
    if (engine::Text* text = _fpsText.get()) text->object()->SetActive(show);
}

void FpsCounter::Update() {
    const double now = engine::Time::unscaledTime();
    if (now <= nextRefresh_) return;
    const float frame = engine::Time::unscaledDeltaTime();
    // A frame of no length has no rate to show; wait for the next one.
    if (!(frame > 0)) return;
    // Rounded down: a frame of 0.016 s gives 62.5 and shows 62.
    if (engine::Text* text = _fpsText.get())
        text->text = "FPS: " + std::to_string(static_cast<long long>(std::floor(1.0 / frame)));
    nextRefresh_ = now + _hudRefreshRate;
}
