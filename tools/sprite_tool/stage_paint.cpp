/*
 * Paints the backdrop pieces that several stages share, straight onto the canvas they are given.
 * Each call covers or tints what is already there, so the caller's order matters: floor first,
 * then the pools of light on it, then the darkening over both.
 */
#include "tools/sprite_tool/stage_paint.h"

#include <cmath>

#include "tools/sprite_tool/stage_art.h"

namespace sprite_tool {

// Unsigned arithmetic wraps by definition, so negative inputs and overflow give the same result
// everywhere. The low 16 bits are divided by 65535, which makes both 0 and 1 possible. Changing a
// constant moves all the scatter in every stage that uses it.
float Hash(int a, int b) {
    unsigned h = static_cast<unsigned>(a) * 374761393u + static_cast<unsigned>(b) * 668265263u + 0x9e3779b9u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

Shape Rect(float x0, float y0, float x1, float y1) { return Shape::Polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}); }

// For a half width of 150 the ellipse reaches 195 to each side and 63 up and down. The gradient's
// radius is also 195, so the light runs out at the left and right tips.
void LightPool(Canvas& c, V2 at, float halfWidth, Rgba colour, float strength) {
    c.Fill(Shape::Ellipse(at, {halfWidth * 1.3f, halfWidth * 0.42f}), Radial(at, halfWidth * 1.3f, WithAlpha(colour, strength), WithAlpha(colour, 0)));
}

void LightMarks(Canvas& c, const std::vector<StagePlace>& places, Rgba colour, float strength) {
    for (const StagePlace& p : places) LightPool(c, p.feet, p.role == "girlfriend" ? 190.0f : 150.0f, colour, strength);
}

void Vignette(Canvas& c, float fromY, float strength) {
    c.Fill(Rect(0, fromY, kStageWidth, kStageHeight), Linear({0, fromY}, Hex(0x0c0818, 0), {0, static_cast<float>(kStageHeight)}, Hex(0x0c0818, strength)));
    // And a little at the sides.
    for (int side = 0; side < 2; ++side) {
        const float x0 = side == 0 ? 0.0f : kStageWidth - 260.0f, x1 = side == 0 ? 260.0f : static_cast<float>(kStageWidth);
        // The side bands run from the picture's edge inward at a fixed opacity; strength affects
        // the bottom alone.
        c.Fill(Rect(x0, 0, x1, kStageHeight), Linear({side == 0 ? 0.0f : static_cast<float>(kStageWidth), 0}, Hex(0x0c0818, 0.45f),
                                                     {side == 0 ? 260.0f : kStageWidth - 260.0f, 0}, Hex(0x0c0818, 0)));
    }
}

void PlankFloor(Canvas& c, float top, Rgba wood, V2 vanish, int planks) {
    c.Fill(Rect(0, top, kStageWidth, kStageHeight), Linear({0, top}, Lighter(wood, -0.25f), {0, static_cast<float>(kStageHeight)}, Lighter(wood, 0.05f)));
    // Runs well past the planks in the picture, because lines that meet the bottom edge outside it
    // still cross the floor higher up, where they draw together.
    for (int i = -planks; i <= planks * 2; ++i) {
        const float bottomX = kStageWidth / 2.0f + (i - planks / 2.0f) * (kStageWidth * 1.6f / planks);
        // Finds where the line crosses the floor's top edge, so vanish must lie above the bottom
        // of the picture. With top at 1090 and vanish.y at 200 the fraction is 890 / 1960, about
        // 0.45.
        const V2 a = Lerp(vanish, V2{bottomX, static_cast<float>(kStageHeight)}, (top - vanish.y) / (kStageHeight - vanish.y));
        c.Fill(Shape::Capsule(a, {bottomX, static_cast<float>(kStageHeight)}, 1.2f, 3.5f) & Rect(0, top, kStageWidth, kStageHeight),
               Lighter(wood, -0.45f), 0.55f);
    }
    // Board ends, staggered.
    for (int row = 0; row < 9; ++row) {
        // The square term spreads the rows toward the viewer: they start 30, 84, 166 and 276
        // pixels below top, and so on.
        const float y = top + 30 + row * row * 14.0f + row * 40;
        if (y > kStageHeight) break;
        for (int k = 0; k < 6; ++k) {
            const float x = (Hash(row, k) * 1.1f - 0.05f) * kStageWidth;
            c.Fill(Shape::Capsule({x, y}, {x + 2, y + 8 + row * 3.0f}, 1.2f + row * 0.25f), Lighter(wood, -0.45f), 0.45f);
        }
    }
    // Sheen where the light falls.
    c.Fill(Rect(0, top, kStageWidth, top + 160), Linear({0, top}, Hex(0xffe0b0, 0.0f), {0, top + 160}, Hex(0xffe0b0, 0.08f)));
}

}  // namespace sprite_tool
