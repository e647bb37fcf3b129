#include "tools/sprite_tool/stage_art.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

#include "tools/sprite_tool/toon.h"

namespace sprite_tool {

namespace {

// Deterministic scatter: the same stage comes out every run.
float Hash(int a, int b) {
    unsigned h = static_cast<unsigned>(a) * 374761393u + static_cast<unsigned>(b) * 668265263u + 0x9e3779b9u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

Shape Rect(float x0, float y0, float x1, float y1) { return Shape::Polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}); }

// A soft pool of light on the floor.
void LightPool(Canvas& c, V2 at, float halfWidth, Rgba colour, float strength) {
    c.Fill(Shape::Ellipse(at, {halfWidth * 1.3f, halfWidth * 0.42f}), Radial(at, halfWidth * 1.3f, WithAlpha(colour, strength), WithAlpha(colour, 0)));
}

// The lower part of the stage darkens toward the bottom, where the notes fall.
void Vignette(Canvas& c, float fromY, float strength) {
    c.Fill(Rect(0, fromY, kStageWidth, kStageHeight), Linear({0, fromY}, Hex(0x0c0818, 0), {0, static_cast<float>(kStageHeight)}, Hex(0x0c0818, strength)));
    // And a little at the sides.
    for (int side = 0; side < 2; ++side) {
        const float x0 = side == 0 ? 0.0f : kStageWidth - 260.0f, x1 = side == 0 ? 260.0f : static_cast<float>(kStageWidth);
        c.Fill(Rect(x0, 0, x1, kStageHeight), Linear({side == 0 ? 0.0f : static_cast<float>(kStageWidth), 0}, Hex(0x0c0818, 0.45f),
                                                     {side == 0 ? 260.0f : kStageWidth - 260.0f, 0}, Hex(0x0c0818, 0)));
    }
}

// Planks on a floor seen from the front: lines running back to a vanishing point.
void PlankFloor(Canvas& c, float top, Rgba wood, V2 vanish, int planks) {
    c.Fill(Rect(0, top, kStageWidth, kStageHeight), Linear({0, top}, Lighter(wood, -0.25f), {0, static_cast<float>(kStageHeight)}, Lighter(wood, 0.05f)));
    for (int i = -planks; i <= planks * 2; ++i) {
        const float bottomX = kStageWidth / 2.0f + (i - planks / 2.0f) * (kStageWidth * 1.6f / planks);
        const V2 a = Lerp(vanish, V2{bottomX, static_cast<float>(kStageHeight)}, (top - vanish.y) / (kStageHeight - vanish.y));
        c.Fill(Shape::Capsule(a, {bottomX, static_cast<float>(kStageHeight)}, 1.2f, 3.5f) & Rect(0, top, kStageWidth, kStageHeight),
               Lighter(wood, -0.45f), 0.55f);
    }
    // Board ends, staggered.
    for (int row = 0; row < 9; ++row) {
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

class RehearsalHall : public StageArt {
public:
    std::string id() const override { return "tutorial"; }
    std::vector<StagePlace> Places() const override {
        return {{"opponent", "maestro", {470, 1290}}, {"player", "nova", {975, 1310}}, {"girlfriend", "luma", {722, 1205}}};
    }

    Canvas Background() const override {
        Canvas c(kStageWidth, kStageHeight);
        Toon t(c, 5, Hex(0x1e1428));
        const float floorY = 1150;
        // Back wall: violet plaster over dark wood panels.
        c.Flood(Linear({0, 0}, Hex(0x352a52), {0, floorY}, Hex(0x5a4878)));
        const float wainscot = 880;
        c.Fill(Rect(0, wainscot, kStageWidth, floorY), Linear({0, wainscot}, Hex(0x6e4030), {0, floorY}, Hex(0x4d2a22)));
        for (int i = 0; i < 12; ++i) {
            const float x = 40 + i * 125.0f;
            const Shape panel = Shape::RoundRect({x + 55, (wainscot + floorY) / 2}, {46, (floorY - wainscot) / 2 - 34}, 6);
            c.Fill(panel.Grown(4).Minus(panel), Hex(0x2e1a17), 0.6f);
            c.Fill(panel.Minus(panel.Moved({4, 4})), Hex(0xb77a55), 0.35f);
        }
        t.Part(Rect(-10, wainscot - 22, kStageWidth + 10, wainscot), Hex(0x8a5238), 0.6f, 0.8f);
        t.Part(Rect(-10, floorY - 20, kStageWidth + 10, floorY + 4), Hex(0x4a2820), 0.5f, 0.5f);

        // The tall arched window, evening outside.
        const V2 wc{720, 560};
        const Shape glass = Shape::RoundRect({wc.x, wc.y + 40}, {190, 260}, 12) | Shape::Circle({wc.x, wc.y - 200}, 190);
        const Shape frame = glass.Grown(26);
        t.Part(frame, Hex(0x7a4a34), 0.6f, 0.8f);
        c.Fill(glass, Linear({0, wc.y - 390}, Hex(0x5a3f8e), {0, wc.y + 300}, Hex(0xffa36a)));
        c.Fill(Shape::Circle({wc.x + 40, wc.y + 250}, 110) & glass, Hex(0xffd27a), 0.9f);
        c.Fill(Shape::Circle({wc.x + 40, wc.y + 250}, 150) & glass, Hex(0xffd27a), 0.25f);
        for (int k = 0; k < 4; ++k) {
            const float y = wc.y - 160 + k * 90.0f, x = wc.x - 140 + Hash(k, 1) * 180;
            c.Fill(Shape::Capsule({x, y}, {x + 150 + Hash(k, 2) * 90, y + 6}, 14 + k * 2.0f) & glass, Hex(0xffc3a0), 0.45f);
        }
        // Rooftops far off in the window.
        for (int k = 0; k < 9; ++k) {
            const float x = wc.x - 210 + k * 50.0f, h = 40 + Hash(k, 5) * 90;
            c.Fill(Rect(x, wc.y + 300 - h, x + 46, wc.y + 310) & glass, Hex(0x4a3466), 0.85f);
        }
        for (const Shape& bar : {Rect(wc.x - 7, wc.y - 390, wc.x + 7, wc.y + 300), Rect(wc.x - 190, wc.y - 20, wc.x + 190, wc.y - 6),
                                 Rect(wc.x - 190, wc.y + 150, wc.x + 190, wc.y + 164)})
            t.Part(bar & glass.Grown(2), Hex(0x7a4a34), 0.4f, 0);
        c.Fill(glass.Minus(glass.Moved({-18, -18})), Hex(0x1e1428), 0.25f);

        // A chalkboard with a tune on it.
        const Shape board = Shape::RoundRect({380, 590}, {150, 110}, 6);
        t.Part(board.Grown(14), Hex(0x8a5a3a), 0.5f, 0.8f);
        c.Fill(board, Linear({0, 480}, Hex(0x2f5446), {0, 700}, Hex(0x223d33)));
        const Rgba chalk = Hex(0xeaf2e6);
        for (int l = 0; l < 5; ++l) c.Fill(Shape::Capsule({250, 540.0f + l * 18}, {510, 538.0f + l * 18}, 1.3f), chalk, 0.55f);
        c.Fill(Shape::Curve({270, 600}, {250, 520}, {285, 515}, 3, 2) | Shape::Curve({285, 515}, {300, 580}, {262, 585}, 2, 3), chalk, 0.8f);
        for (int n = 0; n < 5; ++n) {
            const V2 head{330.0f + n * 38, 594.0f - (n % 3) * 18};
            c.Fill(Shape::Ellipse(head, {9, 6.5f}, -20), chalk, 0.85f);
            c.Fill(Shape::Capsule(head + V2{8, 0}, head + V2{8, -48}, 1.6f), chalk, 0.85f);
        }
        c.Fill(Shape::Curve({300, 660}, {380, 640}, {470, 662}, 2.5f, 2.5f), chalk, 0.5f);
        t.Part(Shape::RoundRect({380, 712}, {120, 6}, 3), Hex(0x8a5a3a), 0.5f, 0.5f);

        // A clock over the door side, and framed portraits of old maestros.
        t.Part(Shape::Circle({1090, 420}, 56), Hex(0xf3e5c8), 0.5f, 0.8f);
        t.Inked(Shape::Capsule({1090, 420}, {1090, 385}, 3.5f));
        t.Inked(Shape::Capsule({1090, 420}, {1115, 432}, 3.5f));
        for (int k = 0; k < 2; ++k) {
            const V2 at{1010.0f + k * 160, 650};
            t.Part(Shape::RoundRect(at, {56, 72}, 6), Hex(0xc9a04a), 0.5f, 0.8f);
            c.Fill(Shape::RoundRect(at, {42, 58}, 4), Hex(0x3d3454));
            c.Fill(Shape::Circle(at + V2{0, -12}, 18), Hex(0xd9b7a0), 0.8f);
            c.Fill(Shape::Ellipse(at + V2{0, 34}, {30, 18}), Hex(0x221c33), 0.9f);
        }

        // Lamps hanging from the ceiling.
        for (int k = 0; k < 3; ++k) {
            const float x = 300 + k * 420.0f;
            c.Fill(Shape::Capsule({x, -10}, {x, 150}, 3), Hex(0x1e1428));
            t.Part(Shape::Polygon({{x - 20, 150}, {x + 20, 150}, {x + 60, 220}, {x - 60, 220}}), Hex(0x3b6e6a), 0.6f, 0.6f);
            c.Fill(Shape::Polygon({{x - 58, 220}, {x + 58, 220}, {x + 230, 880}, {x - 230, 880}}),
                   Linear({0, 220}, Hex(0xffe6a8, 0.16f), {0, 880}, Hex(0xffe6a8, 0)));
            c.Fill(Shape::Ellipse({x, 222}, {44, 10}), Hex(0xfff1c4));
        }

        // A piano at the right, music stands behind the stage spot.
        t.Part(Shape::CurvedPolygon({{1130, 930}, {1250, 860}, {1460, 900}, {1470, 1010}, {1470, 1090}, {1300, 1100}, {1130, 1100}, {1120, 1010}}),
               Hex(0x1f1b2e), 0.5f, 0.6f);
        t.Part(Rect(1130, 1040, 1470, 1070), Hex(0xf4efe6), 0.3f, 0);
        for (int k = 0; k < 15; ++k) c.Fill(Rect(1140.0f + k * 22, 1040, 1152.0f + k * 22, 1056), Hex(0x1f1b2e));
        for (float legX : {1150.0f, 1440.0f}) t.Part(Rect(legX, 1090, legX + 16, 1190), Hex(0x1f1b2e), 0.4f, 0.4f);
        for (int k = 0; k < 2; ++k) {
            const float x = 180 + k * 1080.0f;
            c.Fill(Shape::Capsule({x, 1150}, {x, 960}, 4), Hex(0x1e1428));
            t.Part(Shape::Polygon({{x - 60, 900}, {x + 60, 900}, {x + 54, 970}, {x - 54, 970}}), Hex(0x2a2338), 0.5f, 0.6f);
            c.Fill(Shape::Capsule({x, 1150}, {x - 40, 1180}, 3) | Shape::Capsule({x, 1150}, {x + 40, 1180}, 3), Hex(0x1e1428));
        }

        // The floor, light where the singers stand.
        PlankFloor(c, floorY, Hex(0xb0703f), {720, -400}, 16);
        for (const StagePlace& p : Places()) LightPool(c, p.feet, p.role == "girlfriend" ? 190.0f : 150.0f, Hex(0xffe2a8), 0.32f);
        Vignette(c, 1350, 0.62f);
        return c;
    }

    Canvas Front() const override {
        Canvas c(kStageWidth, kStageHeight);
        Toon t(c, 5, Hex(0x120b1c));
        // Two empty chairs of the orchestra, dark against the floor.
        for (int k = 0; k < 2; ++k) {
            const float x = k == 0 ? 150.0f : 1290.0f, s = k == 0 ? 1.0f : -1.0f;
            const Rgba dark = Hex(0x24182a);
            t.Part(Shape::RoundRect({x, 1880}, {120, 22}, 10), dark, 0.4f, 0.3f);
            t.Part(Shape::RoundRect({x - 100 * s, 1740}, {18, 150}, 9, -6 * s), dark, 0.4f, 0.3f);
            for (float leg : {-90.0f, 90.0f}) t.Part(Shape::Capsule({x + leg, 1900}, {x + leg * 1.1f, 2160}, 9), dark, 0, 0);
        }
        return c;
    }
};

class Rooftop : public StageArt {
public:
    std::string id() const override { return "week1"; }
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
            const V2 p{Hash(i, 1) * kStageWidth, Hash(i, 2) * 760};
            const float r = 1.2f + Hash(i, 3) * 2.2f;
            c.Fill(Shape::Circle(p, r), Hex(0xfff6dc), 0.4f + 0.6f * Hash(i, 4));
            if (i % 17 == 0)
                c.Fill(Shape::Capsule(p - V2{r * 4, 0}, p + V2{r * 4, 0}, 0.9f) | Shape::Capsule(p - V2{0, r * 4}, p + V2{0, r * 4}, 0.9f),
                       Hex(0xfff6dc), 0.8f);
        }
        // The moon.
        const V2 moon{1110, 330};
        c.Fill(Shape::Circle(moon, 230), Radial(moon, 230, Hex(0xfff0c8, 0.3f), Hex(0xfff0c8, 0)));
        c.Fill(Shape::Circle(moon, 96), Linear(moon - V2{60, 80}, Hex(0xfff8e2), moon + V2{60, 80}, Hex(0xf2d9a4)));
        for (int k = 0; k < 5; ++k)
            c.Fill(Shape::Circle(moon + V2{-50 + Hash(k, 8) * 100, -50 + Hash(k, 9) * 100}, 8 + Hash(k, 10) * 14), Hex(0xe2c690), 0.6f);

        // Two rows of city, the far one paler.
        Skyline(c, 7, horizon, 260, Hex(0x3e2f70), Hex(0xffd36b, 0.35f), 64);
        Skyline(c, 11, horizon, 420, Hex(0x241a45), Hex(0xffd36b, 0.75f), 90);
        // A water tower on a roof to the left.
        const V2 tower{250, 690};
        for (float dx : {-50.0f, 50.0f}) c.Fill(Shape::Capsule(tower + V2{dx, 60}, tower + V2{dx * 1.2f, 260}, 5), Hex(0x1a1233));
        c.Fill(Shape::RoundRect(tower + V2{0, 10}, {66, 64}, 8) | Shape::Polygon({tower + V2{-74, -50}, tower + V2{0, -110}, tower + V2{74, -50}}),
               Hex(0x1a1233));
        // A neon note over the next roof.
        NeonNote(c, {1100, 690});

        // The parapet at the back of our roof, and the speakers stacked against it.
        t.Part(Rect(-10, horizon - 30, kStageWidth + 10, horizon + 70), Hex(0x5a4a7e), 0.6f, 0.6f);
        t.Part(Rect(-10, horizon - 44, kStageWidth + 10, horizon - 24), Hex(0x7a6aa0), 0.4f, 0.8f);
        for (int b = 0; b < 14; ++b)
            c.Fill(Rect(b * 110.0f + (b % 2) * 30, horizon - 2, b * 110.0f + (b % 2) * 30 + 4, horizon + 66), Hex(0x3e3260), 0.6f);
        Speakers(t, {230, 1160}, 1);
        Speakers(t, {1210, 1160}, -1);

        // String lights along the parapet.
        Bulbs(c, {120, 880}, {720, 990}, {1320, 880});

        // The roof: dark, with seams and light pools.
        const float top = horizon + 70;
        c.Fill(Rect(0, top, kStageWidth, kStageHeight), Linear({0, top}, Hex(0x3e3358), {0, static_cast<float>(kStageHeight)}, Hex(0x2a2240)));
        for (int i = 0; i < 24; ++i) {
            const float bottomX = -700 + i * 120.0f;
            c.Fill(Shape::Capsule(Lerp({720, -300}, {bottomX, 2160}, (top + 300) / 2460), {bottomX, 2160}, 1.2f, 3) & Rect(0, top, kStageWidth, kStageHeight),
                   Hex(0x1f1a30), 0.6f);
        }
        for (int row = 0; row < 7; ++row) {
            const float y = top + 40 + row * row * 18.0f + row * 50;
            c.Fill(Rect(0, y, kStageWidth, y + 2.5f + row), Hex(0x1f1a30), 0.5f);
        }
        for (const StagePlace& p : Places()) LightPool(c, p.feet, p.role == "girlfriend" ? 190.0f : 150.0f, Hex(0xff9ed0), 0.26f);
        // A puddle catching the moon.
        c.Fill(Shape::Ellipse({1180, 1700}, {150, 34}), Hex(0x4c3f78), 0.7f);
        c.Fill(Shape::Ellipse({1200, 1696}, {40, 8}), Hex(0xfff0c8), 0.4f);
        Vignette(c, 1380, 0.6f);
        return c;
    }

    Canvas Front() const override {
        Canvas c(kStageWidth, kStageHeight);
        Toon t(c, 5, Hex(0x0e0918));
        // An air vent and a crate at the front corners of the roof, in shadow.
        const Rgba dark = Hex(0x221a34);
        t.Part(Shape::RoundRect({120, 1900}, {170, 150}, 14), dark, 0.4f, 0.4f);
        for (int k = 0; k < 6; ++k) c.Fill(Rect(-20, 1790.0f + k * 34, 250, 1800.0f + k * 34), Hex(0x120d1e), 0.8f);
        t.Part(Shape::RoundRect({1330, 1950}, {150, 120}, 8), Hex(0x2a1f30), 0.4f, 0.4f);
        t.Inked(Shape::Capsule({1190, 1840}, {1440, 2060}, 6) | Shape::Capsule({1190, 2060}, {1440, 1840}, 6), 0.7f);
        return c;
    }

private:
    static void Skyline(Canvas& c, int seed, float base, float tallest, Rgba colour, Rgba window, float minWidth) {
        float x = -40;
        int i = 0;
        while (x < kStageWidth + 40) {
            const float w = minWidth + Hash(seed, i) * minWidth * 1.6f;
            const float h = tallest * (0.35f + 0.65f * Hash(seed + 1, i));
            c.Fill(Rect(x, base - h, x + w, base + 10), colour);
            if (Hash(seed + 2, i) > 0.6f) c.Fill(Shape::Capsule({x + w * 0.6f, base - h}, {x + w * 0.6f, base - h - 60}, 2), colour);
            // Lit windows.
            for (float wy = base - h + 24; wy < base - 20; wy += 34)
                for (float wx = x + 14; wx < x + w - 18; wx += 28)
                    if (Hash(static_cast<int>(wx), static_cast<int>(wy) + seed) > 0.62f) c.Fill(Rect(wx, wy, wx + 12, wy + 16), window);
            x += w + 6;
            ++i;
        }
    }

    static void NeonNote(Canvas& c, V2 at) {
        const Rgba neon = Hex(0xff5fc1);
        const Shape note = Shape::Stroke({at + V2{-30, 60}, at + V2{-30, -60}, at + V2{40, -80}, at + V2{40, 40}}, 7, 7) |
                           Shape::Ellipse(at + V2{-48, 62}, {24, 17}, -20) | Shape::Ellipse(at + V2{22, 42}, {24, 17}, -20);
        for (int i = 3; i >= 1; --i) c.Fill(note.Grown(i * 9.0f), neon, 0.12f);
        c.Fill(note, neon);
        c.Fill(note.Grown(-3.5f), Hex(0xffe3f5));
    }

    static void Speakers(Toon& t, V2 base, float side) {
        Canvas& c = t.canvas();
        const Rgba box = Hex(0x262036);
        for (int k = 0; k < 2; ++k) {
            const float w = k == 0 ? 120.0f : 95.0f, h = k == 0 ? 150.0f : 120.0f;
            const V2 centre = base + V2{side * (k == 0 ? 0.0f : 20.0f), -(k == 0 ? h / 2 : 150 + h / 2)};
            t.Part(Shape::RoundRect(centre, {w, h / 2}, 10), box, 0.6f, 0.6f);
            for (int s = 0; s < 2; ++s) {
                const V2 cone = centre + V2{(s - 0.5f) * w, 0};
                const float r = h * 0.32f;
                c.Fill(Shape::Circle(cone, r + 6), Hex(0x141020));
                c.Fill(Shape::Circle(cone, r), Radial(cone - V2{r * 0.3f, r * 0.3f}, r * 1.4f, Hex(0x6a6384), Hex(0x2c2640)));
                c.Fill(Shape::Circle(cone, r * 0.3f), Hex(0x1a1528));
            }
        }
    }

    static void Bulbs(Canvas& c, V2 a, V2 mid, V2 b) {
        const auto pts = CurvePoints(a, mid + (mid - (a + b) * 0.5f), b, 40);
        c.Fill(Shape::Stroke(pts, 2.2f, 2.2f), Hex(0x160f22));
        const Rgba colours[] = {Hex(0xffd86b), Hex(0xff7fb8), Hex(0x6fe8d8), Hex(0xffb14a)};
        for (size_t i = 2; i + 2 < pts.size(); i += 3) {
            const V2 p = pts[i] + V2{0, 14};
            const Rgba col = colours[i % 4];
            c.Fill(Shape::Circle(p, 34), Radial(p, 34, WithAlpha(col, 0.45f), WithAlpha(col, 0)));
            c.Fill(Shape::Capsule(pts[i], p, 2), Hex(0x160f22));
            c.Fill(Shape::Ellipse(p + V2{0, 4}, {8, 11}), col);
            c.Fill(Shape::Circle(p + V2{-2, 1}, 3), Hex(0xffffff), 0.8f);
        }
    }
};

}  // namespace

std::unique_ptr<StageArt> MakeRehearsalHall() { return std::make_unique<RehearsalHall>(); }
std::unique_ptr<StageArt> MakeRooftop() { return std::make_unique<Rooftop>(); }

std::vector<std::unique_ptr<StageArt>> AllStages() {
    std::vector<std::unique_ptr<StageArt>> all;
    all.push_back(MakeRehearsalHall());
    all.push_back(MakeRooftop());
    return all;
}

bool WriteStage(const StageArt& stage, const std::string& assetsDir, std::string* error) {
    const std::string dir = assetsDir + "/maps/" + stage.id();
    if (!stage.Background().SavePng(dir + "/background.png", error)) return false;
    if (!stage.Front().SavePng(dir + "/front.png", error)) return false;
    nlohmann::ordered_json places = nlohmann::ordered_json::array();
    for (const StagePlace& p : stage.Places())
        places.push_back({{"role", p.role}, {"character", p.character}, {"feet", {p.feet.x, p.feet.y}}});
    const nlohmann::ordered_json layout = {
        {"background", "maps/" + stage.id() + "/background.png"},
        {"front", "maps/" + stage.id() + "/front.png"},
        {"pixelsPerUnit", 100},
        {"size", {kStageWidth, kStageHeight}},
        {"view", {kViewX, kViewY, kViewWidth, kViewHeight}},
        {"places", places},
    };
    std::ofstream out(dir + "/layout.json", std::ios::binary);
    out << layout.dump(2) << "\n";
    if (!out) {
        if (error) *error = "could not write " + dir + "/layout.json";
        return false;
    }
    return true;
}

}  // namespace sprite_tool
