#pragma once
// Makes its canvas match the screen's width, or its height when the screen is
// wider than the reference layout, so the tall layout always fits whole. A
// desktop window can change either side at any time, so every change refits.
#include "engine/core/component.h"
#include "engine/core/math.h"

class CanvasScaleMatchModifier : public engine::Cloneable<CanvasScaleMatchModifier> {
public:
    // A width of 640 at 16:9.
    engine::Vec2 referenceSize{640, 1137.7778f};

    // The screen in pixels.
    static engine::Vec2 GetScreenSize();
    // 0 (match width), or 1 (match height) when the reference is taller than the
    // screen at the reference width.
    static float MatchFor(engine::Vec2 reference, engine::Vec2 screen);

    // Fits now to the current screen.
    void Apply();

    void Awake() override { Apply(); }
    void Update() override;

private:
    engine::Vec2 lastScreen_{-1, -1};
};
