#pragma once
// Cartoon painting on a canvas: parts with an ink outline, a soft top-lit
// gradient, a cel shadow on the side away from the light and a rim of light.
#include "tools/sprite_tool/canvas.h"

namespace sprite_tool {

class Toon {
public:
    explicit Toon(Canvas& canvas, float inkWidth = 4, Rgba ink = Hex(0x21182b));

    Canvas& canvas() { return canvas_; }
    float inkWidth() const { return inkWidth_; }
    Rgba ink() const { return ink_; }
    void SetInkWidth(float w) { inkWidth_ = w; }

    // Outline, shaded fill and rim light. shade 0 leaves the cel shadow out.
    void Part(const Shape& s, Rgba base, float shade = 1, float rim = 1);
    // Fill with a gradient top to bottom of the shape's box, then shadow and outline.
    void Part(const Shape& s, Rgba top, Rgba bottom, float shade = 1, float rim = 1);
    // The cel shadow alone, clipped to clip (a part drawn earlier).
    void Shadow(const Shape& s, Rgba base, float amount = 1);
    // No outline, no shading.
    void Flat(const Shape& s, Rgba colour, float opacity = 1) { canvas_.Fill(s, colour, opacity); }
    // Drawn in ink.
    void Inked(const Shape& s, float opacity = 1) { canvas_.Fill(s, ink_, opacity); }
    // A soft shadow on the ground under a figure.
    void GroundShadow(V2 centre, float halfWidth, float opacity = 0.28f);

    // The shadow colour of a base: darker and toward violet, as in stage light.
    static Rgba ShadeOf(Rgba base);
    static Rgba RimOf(Rgba base);

private:
    void ShadeAndRim(const Shape& s, Rgba base, float shade, float rim);

    Canvas& canvas_;
    float inkWidth_;
    Rgba ink_;
    V2 light_;  // toward the light
};

}  // namespace sprite_tool
