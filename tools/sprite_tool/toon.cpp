/*
 * Paints a shape in layers, back to front: a grown ink copy, the gradient fill that hides all of
 * it but a border, then shadow and rim. Both Part overloads end in ShadeAndRim, which gets one
 * base colour, for a two-colour gradient their midpoint.
 */
#include "tools/sprite_tool/toon.h"

namespace sprite_tool {

Toon::Toon(Canvas& canvas, float inkWidth, Rgba ink)
    : canvas_(canvas), inkWidth_(inkWidth), ink_(ink), light_(Norm(V2{-0.55f, -0.85f})) {}

Rgba Toon::ShadeOf(Rgba base) { return WithAlpha(Mix(base, Hex(0x2a1850), 0.38f), base.a); }

Rgba Toon::RimOf(Rgba base) { return WithAlpha(Mix(base, Hex(0xfff6e0), 0.38f), base.a); }

void Toon::ShadeAndRim(const Shape& s, Rgba base, float shade, float rim) {
    const V2 size = s.bounds().size();
    // The offset follows the shorter side of the box, within limits: 40 by 100 gives 8, while 100
    // by 100 would give 20 and is held at 14.
    const float k = std::clamp(std::min(size.x, size.y) * 0.2f, 2.5f, 14.0f);
    // Taking away a copy moved toward the light leaves a crescent on the far side.
    if (shade > 0) canvas_.Fill(s.Minus(s.Moved(light_ * k)), ShadeOf(base), 0.9f * shade);
    if (rim > 0) canvas_.Fill(s.Minus(s.Moved(-light_ * k * 0.45f)).Grown(-k * 0.12f), RimOf(base), 0.55f * rim);
}

void Toon::Part(const Shape& s, Rgba base, float shade, float rim) {
    if (s.empty()) return;
    if (inkWidth_ > 0) canvas_.Fill(s.Grown(inkWidth_), ink_);
    const Box b = s.bounds();
    canvas_.Fill(s, Linear({0, b.y0}, Lighter(base, 0.07f), {0, b.y1}, Lighter(base, -0.07f)));
    ShadeAndRim(s, base, shade, rim);
}

void Toon::Part(const Shape& s, Rgba top, Rgba bottom, float shade, float rim) {
    if (s.empty()) return;
    if (inkWidth_ > 0) canvas_.Fill(s.Grown(inkWidth_), ink_);
    const Box b = s.bounds();
    canvas_.Fill(s, Linear({0, b.y0}, top, {0, b.y1}, bottom));
    ShadeAndRim(s, Mix(top, bottom, 0.5f), shade, rim);
}

void Toon::Shadow(const Shape& s, Rgba base, float amount) { canvas_.Fill(s, ShadeOf(base), 0.9f * amount); }

void Toon::GroundShadow(V2 centre, float halfWidth, float opacity) {
    const Shape pool = Shape::Ellipse(centre, {halfWidth, halfWidth * 0.16f});
    // The grown ellipse reaches 1.1 halfWidth sideways, where the fade arrives at zero opacity.
    canvas_.Fill(pool.Grown(halfWidth * 0.1f), Radial(centre, halfWidth * 1.1f, Hex(0x140c1e, opacity), Hex(0x140c1e, 0)));
}

}  // namespace sprite_tool
