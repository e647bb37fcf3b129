/*
 * Update compares the screen size with the last one fitted and calls Apply on a change, which sets
 * the canvas's match value.
 */
#include "ui/kit/canvas_scale_match_modifier.h"

#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"

engine::Vec2 CanvasScaleMatchModifier::GetScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

float CanvasScaleMatchModifier::MatchFor(engine::Vec2 reference, engine::Vec2 screen) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0) return 0;
    // With 640 x 1137.78, a 1920 x 1080 screen is 360 high at width 640, giving 1; 1080 x 2400 is
    // about 1422 high, giving 0.
    return reference.y > screen.y * reference.x / screen.x ? 1.0f : 0.0f;
}

void CanvasScaleMatchModifier::Apply() {
    const engine::Vec2 screen = GetScreenSize();
    // A minimised window has no size; the last fit stays.
    if (screen.x <= 0 || screen.y <= 0) return;
    lastScreen_ = screen;
    if (auto* canvas = object()->GetComponent<engine::Canvas>()) canvas->matchWidthOrHeight = MatchFor(referenceSize, screen);
}

void CanvasScaleMatchModifier::Update() {
    if (GetScreenSize() != lastScreen_) Apply();
}
