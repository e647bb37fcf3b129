// The first week's stage: a rooftop party at night under the moon, the city
// lit behind, speakers stacked against the parapet and lights strung across.
#include <cmath>

#include "tools/sprite_tool/stage_art.h"
#include "tools/sprite_tool/stage_paint.h"
#include "tools/sprite_tool/toon.h"

namespace sprite_tool {

namespace {

// Paints a night rooftop stage in two layers and tells where the performers stand. Background
// works strictly from back to front on one canvas, since each later fill covers the earlier ones:
// sky, moon, city, parapet, then the roof with its light pools. Front starts from a fresh canvas
// with just the corner props. The private helpers draw one motif each onto the canvas or Toon they
// are handed and keep no state, so the fixed seeds and coordinates in the calls decide the
// picture.
class Rooftop : public StageArt {
public:
    std::string id() const override { return "week1"; }
    std::vector<std::string> songs() const override { return {"week1-porch-lights", "week1-paper-boats", "week1-night-drive"}; }
    // The feet points also place the light pools in Background, so moving a performer moves the
    // pool too. The roof surface starts at y 1130 there; a smaller y would put the feet on the
    // parapet.
    std::vector<StagePlace> Places() const override {
        return {{"opponent", "otto", {450, 1300}}, {"player", "nova", {985, 1315}}, {"girlfriend", "luma", {722, 1200}}};
    }

    Canvas Background() const override {
        Canvas c(kStageWidth, kStageHeight);
        Toon t(c, 5, Hex(0x120b1c));
        const float horizon = 1060;
        c.Flood(Linear({0, 0}, Hex(0x110c2a), {0, horizon}, Hex(0x5a2f72)));
        c.Fill(Rect(0, 700, kStageWidth, horizon), Linear({0, 700}, Hex(0xff6f91, 0), {0, horizon}, Hex(0xff6f91, 0.35f)));
        // Stars.
        for (int i = 0; i < 150; ++i) {
            // The second Hash argument gives each property its own value, so a star's position,
            // size and brightness are not tied together.
            const V2 p{Hash(i, 1) * kStageWidth, Hash(i, 2) * 760};
            const float r = 1.2f + Hash(i, 3) * 2.2f;
            c.Fill(Shape::Circle(p, r), Hex(0xfff6dc), 0.4f + 0.6f * Hash(i, 4));
            // Every seventeenth star, from i = 0 to 136, gets a cross whose arms reach four radii:
            // nine sparkles in all.
            if (i % 17 == 0)
                c.Fill(Shape::Capsule(p - V2{r * 4, 0}, p + V2{r * 4, 0}, 0.9f) | Shape::Capsule(p - V2{0, r * 4}, p + V2{0, r * 4}, 0.9f),
                       Hex(0xfff6dc), 0.8f);
        }
        // The moon.
        const V2 moon{1110, 330};
        c.Fill(Shape::Circle(moon, 230), Radial(moon, 230, Hex(0xfff0c8, 0.3f), Hex(0xfff0c8, 0)));
        c.Fill(Shape::Circle(moon, 96), Linear(moon - V2{60, 80}, Hex(0xfff8e2), moon + V2{60, 80}, Hex(0xf2d9a4)));
        // With Hash between 0 and 1 a spot lies at most 50 off on each axis, about 71 from the
        // centre, and is at most 22 in radius. That adds up to 93, so it stays within the disc of
        // 96.
        for (int k = 0; k < 5; ++k)
            c.Fill(Shape::Circle(moon + V2{-50 + Hash(k, 8) * 100, -50 + Hash(k, 9) * 100}, 8 + Hash(k, 10) * 14), Hex(0xe2c690), 0.6f);

        // Two rows of city, the far one paler.
        Skyline(c, 7, horizon, 260, Hex(0x3e2f70), Hex(0xffd36b, 0.35f), 64);
        // Skyline reads Hash at seed, seed + 1 and seed + 2 for its buildings, so 7 and 11 keep
        // the two rows on different values. Seeds closer than 3 apart would share some of them.
        Skyline(c, 11, horizon, 420, Hex(0x241a45), Hex(0xffd36b, 0.75f), 90);
        // A water tower on a roof to the left.
        const V2 tower{250, 690};
        // The legs start at y 750, inside the tank that ends at 764, so no gap shows at the joint.
        // The factor 1.2 splays them from 50 to 60 off the centre.
        for (float dx : {-50.0f, 50.0f}) c.Fill(Shape::Capsule(tower + V2{dx, 60}, tower + V2{dx * 1.2f, 260}, 5), Hex(0x1a1233));
        c.Fill(Shape::RoundRect(tower + V2{0, 10}, {66, 64}, 8) | Shape::Polygon({tower + V2{-74, -50}, tower + V2{0, -110}, tower + V2{74, -50}}),
               Hex(0x1a1233));
        // A neon note over the next roof.
        NeonNote(c, {1100, 690});

        // The parapet at the back of our roof, and the speakers stacked against it.
        t.Part(Rect(-10, horizon - 30, kStageWidth + 10, horizon + 70), Hex(0x5a4a7e), 0.6f, 0.6f);
        // The coping runs from 1016 to 1036 and overlaps the wall, which starts at 1030, so no sky
        // shows between them.
        t.Part(Rect(-10, horizon - 44, kStageWidth + 10, horizon - 24), Hex(0x7a6aa0), 0.4f, 0.8f);
        // Odd joints are shifted by 30, so the gaps alternate between 140 and 80 (0, 140, 220,
        // 360).
        for (int b = 0; b < 14; ++b)
            c.Fill(Rect(b * 110.0f + (b % 2) * 30, horizon - 2, b * 110.0f + (b % 2) * 30 + 4, horizon + 66), Hex(0x3e3260), 0.6f);
        Speakers(t, {230, 1160}, 1);
        // A side of -1 shifts the upper cabinet left, so both stacks step in toward the middle of
        // the stage.
        Speakers(t, {1210, 1160}, -1);

        // String lights along the parapet.
        Bulbs(c, {120, 880}, {720, 990}, {1320, 880});

        // The roof: dark, with seams and light pools.
        const float top = horizon + 70;
        c.Fill(Rect(0, top, kStageWidth, kStageHeight), Linear({0, top}, Hex(0x3e3358), {0, static_cast<float>(kStageHeight)}, Hex(0x2a2240)));
        // The seams fan out from a vanishing point at {720, -300}. The Lerp share (top + 300) /
        // 2460 is where such a line crosses y = top, as 2460 is the drop from -300 to 2160. With
        // top at 1130 it is about 0.58, so each seam begins right at the parapet's foot. Changing
        // the vanishing point or the 2160 means changing those numbers together.
        for (int i = 0; i < 24; ++i) {
            const float bottomX = -700 + i * 120.0f;
            // The intersection trims the rounded ends and the outer seams that run off the stage.
            c.Fill(Shape::Capsule(Lerp({720, -300}, {bottomX, 2160}, (top + 300) / 2460), {bottomX, 2160}, 1.2f, 3) & Rect(0, top, kStageWidth, kStageHeight),
                   Hex(0x1f1a30), 0.6f);
        }
        // The spacing widens toward the viewer for perspective: rows fall at 1170, 1238, 1342 and
        // so on to 2118, each gap 36 larger than the one before.
        for (int row = 0; row < 7; ++row) {
            const float y = top + 40 + row * row * 18.0f + row * 50;
            c.Fill(Rect(0, y, kStageWidth, y + 2.5f + row), Hex(0x1f1a30), 0.5f);
        }
        for (const StagePlace& p : Places()) LightPool(c, p.feet, p.role == "girlfriend" ? 190.0f : 150.0f, Hex(0xff9ed0), 0.26f);
        // A puddle catching the moon.
        c.Fill(Shape::Ellipse({1180, 1700}, {150, 34}), Hex(0x4c3f78), 0.7f);
        c.Fill(Shape::Ellipse({1200, 1696}, {40, 8}), Hex(0xfff0c8), 0.4f);
        // This goes last so that it falls over everything painted above.
        Vignette(c, 1380, 0.6f);
        return c;
    }

    Canvas Front() const override {
        // There is no Flood here, unlike in Background, so everything outside the props stays as
        // the new canvas was.
        Canvas c(kStageWidth, kStageHeight);
        Toon t(c, 5, Hex(0x0e0918));
        // An air vent and a crate at the front corners of the roof, in shadow.
        const Rgba dark = Hex(0x221a34);
        t.Part(Shape::RoundRect({120, 1900}, {170, 150}, 14), dark, 0.4f, 0.4f);
        // The slats run from y 1790 to 1970 and x -20 to 250, inside the vent's 1750 to 2050 and
        // -50 to 290. Moving the vent means moving them too.
        for (int k = 0; k < 6; ++k) c.Fill(Rect(-20, 1790.0f + k * 34, 250, 1800.0f + k * 34), Hex(0x120d1e), 0.8f);
        t.Part(Shape::RoundRect({1330, 1950}, {150, 120}, 8), Hex(0x2a1f30), 0.4f, 0.4f);
        t.Inked(Shape::Capsule({1190, 1840}, {1440, 2060}, 6) | Shape::Capsule({1190, 2060}, {1440, 1840}, 6), 0.7f);
        return c;
    }

private:
    static void Skyline(Canvas& c, int seed, float base, float tallest, Rgba colour, Rgba window, float minWidth) {
        // The walk starts left of the stage and ends right of it, so cut-off buildings fill both
        // edges.
        float x = -40;
        int i = 0;
        while (x < kStageWidth + 40) {
            // With Hash between 0 and 1 a width is 1 to 2.6 times minWidth, and a height 35 to 100
            // percent of tallest: 91 to 260 for the far row.
            const float w = minWidth + Hash(seed, i) * minWidth * 1.6f;
            const float h = tallest * (0.35f + 0.65f * Hash(seed + 1, i));
            // The extra 10 below base is covered by the parapet, so no gap opens at the foot.
            c.Fill(Rect(x, base - h, x + w, base + 10), colour);
            if (Hash(seed + 2, i) > 0.6f) c.Fill(Shape::Capsule({x + w * 0.6f, base - h}, {x + w * 0.6f, base - h - 60}, 2), colour);
            // Lit windows.
            for (float wy = base - h + 24; wy < base - 20; wy += 34)
                for (float wx = x + 14; wx < x + w - 18; wx += 28)
                    if (Hash(static_cast<int>(wx), static_cast<int>(wy) + seed) > 0.62f) c.Fill(Rect(wx, wy, wx + 12, wy + 16), window);
            // The added 6 leaves a slit of sky between neighbours and keeps the loop moving even
            // for a width of 0.
            x += w + 6;
            ++i;
        }
    }

    static void NeonNote(Canvas& c, V2 at) {
        const Rgba neon = Hex(0xff5fc1);
        // The note is one united shape, so the translucent glow below does not darken or double
        // where stem and heads overlap.
        const Shape note = Shape::Stroke({at + V2{-30, 60}, at + V2{-30, -60}, at + V2{40, -80}, at + V2{40, 40}}, 7, 7) |
                           Shape::Ellipse(at + V2{-48, 62}, {24, 17}, -20) | Shape::Ellipse(at + V2{22, 42}, {24, 17}, -20);
        // Grown outlines of 27, 18 and 9 pixels are laid over each other. Near the tube all three
        // add up, farther out just one, which makes the glow fade.
        for (int i = 3; i >= 1; --i) c.Fill(note.Grown(i * 9.0f), neon, 0.12f);
        c.Fill(note, neon);
        // Shrinking by 3.5 halves the stroke radius of 7 and leaves a pale core inside the pink
        // tube.
        c.Fill(note.Grown(-3.5f), Hex(0xffe3f5));
    }

    static void Speakers(Toon& t, V2 base, float side) {
        Canvas& c = t.canvas();
        const Rgba box = Hex(0x262036);
        for (int k = 0; k < 2; ++k) {
            // Here w is half the cabinet's width but h its full height, as RoundRect takes half
            // sizes and is given w and h / 2.
            const float w = k == 0 ? 120.0f : 95.0f, h = k == 0 ? 150.0f : 120.0f;
            // The base point is the bottom middle of the lower cabinet. The upper centre sits at
            // 150 + 60 = 210 above it, so its lower edge meets the 150 high cabinet below.
            const V2 centre = base + V2{side * (k == 0 ? 0.0f : 20.0f), -(k == 0 ? h / 2 : 150 + h / 2)};
            t.Part(Shape::RoundRect(centre, {w, h / 2}, 10), box, 0.6f, 0.6f);
            for (int s = 0; s < 2; ++s) {
                // The cones sit w / 2 either side of the centre, 60 for the lower box. A rim there
                // is 48 + 6 = 54 in radius, so the two do not touch.
                const V2 cone = centre + V2{(s - 0.5f) * w, 0};
                const float r = h * 0.32f;
                c.Fill(Shape::Circle(cone, r + 6), Hex(0x141020));
                c.Fill(Shape::Circle(cone, r), Radial(cone - V2{r * 0.3f, r * 0.3f}, r * 1.4f, Hex(0x6a6384), Hex(0x2c2640)));
                c.Fill(Shape::Circle(cone, r * 0.3f), Hex(0x1a1528));
            }
        }
    }

    static void Bulbs(Canvas& c, V2 a, V2 mid, V2 b) {
        // A quadratic curve passes only halfway to its control point, so the control is pushed
        // past mid by the sag. For the parapet string that is {720, 1100}, and the curve then runs
        // through mid at {720, 990}.
        const auto pts = CurvePoints(a, mid + (mid - (a + b) * 0.5f), b, 40);
        c.Fill(Shape::Stroke(pts, 2.2f, 2.2f), Hex(0x160f22));
        const Rgba colours[] = {Hex(0xffd86b), Hex(0xff7fb8), Hex(0x6fe8d8), Hex(0xffb14a)};
        // The 41 points give 13 bulbs, at 2, 5 and so on to 38, clear of both ends. A step of 3
        // shares no factor with the 4 colours, so i % 4 still visits all of them; a step of 4
        // would give one colour.
        for (size_t i = 2; i + 2 < pts.size(); i += 3) {
            const V2 p = pts[i] + V2{0, 14};
            const Rgba col = colours[i % 4];
            // The halo is painted before the wire and the bulb so that it does not tint them.
            c.Fill(Shape::Circle(p, 34), Radial(p, 34, WithAlpha(col, 0.45f), WithAlpha(col, 0)));
            c.Fill(Shape::Capsule(pts[i], p, 2), Hex(0x160f22));
            c.Fill(Shape::Ellipse(p + V2{0, 4}, {8, 11}), col);
            c.Fill(Shape::Circle(p + V2{-2, 1}, 3), Hex(0xffffff), 0.8f);
        }
    }
};

}  // namespace

// The class is local to this file, so callers get it through this factory, as a StageArt they own.
std::unique_ptr<StageArt> MakeRooftop() { return std::make_unique<Rooftop>(); }

}  // namespace sprite_tool
