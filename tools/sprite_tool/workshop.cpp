// Weeks 4 and 8: the tinkerers' workshop. By day, daylight through tall
// factory windows on a wall of tools and gears; after hours the windows are
// dark, a work lamp glows orange and sparks fly from the welding bench.
#include <cmath>

#include "tools/sprite_tool/stage_art.h"
#include "tools/sprite_tool/stage_paint.h"
#include "tools/sprite_tool/toon.h"

namespace sprite_tool {

namespace {

// Both weeks share one geometry. night_ selects the id, songs, opponent and colours, and adds the
// lamp and the sparks.
class Workshop : public StageArt {
public:
    explicit Workshop(bool afterHours) : night_(afterHours) {}
    std::string id() const override { return night_ ? "week8" : "week4"; }
    std::vector<std::string> songs() const override {
        if (night_) return {"week8-rust-and-sparks", "week8-full-throttle"};
        return {"week4-spare-parts", "week4-overclock"};
    }
    std::vector<StagePlace> Places() const override {
        return {{"opponent", night_ ? "sprocket" : "gizmo", {450, 1310}}, {"player", "nova", {985, 1320}}, {"girlfriend", "luma", {722, 1200}}};
    }
    float pictureScale() const override { return 0.5f; }
    // After hours the bench's clutter in front drifts with the pans, and the fast song rattles the room.
    float frontParallax() const override { return night_ ? 0.25f : 0; }
    // Matches the song id exactly, so renaming that entry in songs() means renaming it here, or
    // the shake stops.
    float shakeOnHit(const std::string& song) const override { return song == "week8-full-throttle" ? 0.12f : 0; }

    Canvas Background() const override {
        Canvas c(kStageWidth, kStageHeight);
        Toon t(c, 5, Hex(0x161420));
        const float floorY = 1100;
        c.Flood(Linear({0, 0}, night_ ? Hex(0x24202e) : Hex(0x5a6a8a), {0, floorY}, night_ ? Hex(0x3a2e2e) : Hex(0x8a8aa0)));
        // Tall windows of small panes.
        for (int w = 0; w < 3; ++w) {
            // Windows start at 200, 580 and 960, each 280 wide with 100 of wall between them.
            const float x0 = 200 + w * 380.0f;
            t.Part(Rect(x0, 220, x0 + 280, 720), night_ ? Hex(0x141a30) : Hex(0xbfe6ff), 0, 0.3f);
            // The band of daylight slants 100 to the left on its way down, which takes its lower
            // corner outside the frame; the intersection cuts it off at the window's edge.
            if (!night_) c.Fill(Shape::Polygon({{x0, 220}, {x0 + 120, 220}, {x0 + 20, 720}, {x0 - 100, 720}}) & Rect(x0, 220, x0 + 280, 720), Hex(0xffffff), 0.3f);
            else
                for (int s = 0; s < 6; ++s) c.Fill(Shape::Circle({x0 + Hash(w, s) * 280, 240 + Hash(s, w) * 460}, 2.5f), Hex(0xfff6dc), 0.8f);
            // Three uprights 70 apart and four crossbars 100 apart make 20 panes. They are drawn
            // after the daylight or the night's spots, so the bars stay in front.
            for (int k = 1; k < 4; ++k) c.Fill(Rect(x0 + k * 70 - 3, 220, x0 + k * 70 + 3, 720), Hex(0x3a3a4a));
            for (int k = 1; k < 5; ++k) c.Fill(Rect(x0, 220 + k * 100 - 3, x0 + 280, 220 + k * 100 + 3), Hex(0x3a3a4a));
        }
        // Gears on the wall and a pegboard of tools.
        Gear(t, {150, 860}, 110, 12, Hex(0xb08a4a));
        Gear(t, {1300, 820}, 140, 14, Hex(0x8a8a9a));
        Gear(t, {1180, 960}, 70, 9, Hex(0xd9a441));
        t.Part(Rect(420, 780, 1020, 1000), Hex(0xc9a878), 0.3f, 0.3f);
        for (int k = 0; k < 6; ++k) {
            const float x = 480 + k * 95.0f;
            // Handle and head are joined into one shape for a single outline. Odd tools lean right
            // and even ones left, and numbers 0 and 3 are red.
            t.Part(Shape::Capsule({x, 810}, {x + (k % 2 ? 10.0f : -10.0f), 950}, 6) | Shape::Circle({x, 810}, 14), k % 3 == 0 ? Hex(0xe04848) : Hex(0xb9bfcc), 0.3f);
        }
        // Concrete floor, hazard stripes along the wall.
        c.Fill(Rect(0, floorY, kStageWidth, kStageHeight), Linear({0, floorY}, night_ ? Hex(0x3a3440) : Hex(0x7a7a84), {0, static_cast<float>(kStageHeight)},
                                                                  night_ ? Hex(0x221e28) : Hex(0x4a4a56)));
        // Stripes repeat every 60 and are 30 wide, so paint and gap are equal.
        for (int k = 0; k < 30; ++k)
            c.Fill(Shape::Polygon({{k * 60.0f, floorY}, {k * 60.0f + 30, floorY}, {k * 60.0f + 10, floorY + 40}, {k * 60.0f - 20, floorY + 40}}),
                   Hex(0xf2c23a), night_ ? 0.5f : 0.8f);
        for (int k = 0; k < 8; ++k) c.Fill(Shape::Ellipse({Hash(k, 9) * kStageWidth, floorY + 200 + Hash(k, 8) * 800}, {80, 18}), Hex(0x1a1a22), 0.2f);
        const Rgba light = night_ ? Hex(0xff9a4a) : Hex(0xfff2d0);
        // The beam goes first, so the lamp's shade covers its pointed top. It fades to nothing at
        // y 1300, which leaves no hard edge on the floor.
        if (night_) {
            // The work lamp over the stage.
            c.Fill(Shape::Polygon({{720, 120}, {300, 1300}, {1140, 1300}}), Linear({0, 120}, Hex(0xffb060, 0.25f), {0, 1300}, Hex(0xffb060, 0)));
            t.Part(Shape::Ellipse({720, 130}, {70, 30}), Hex(0x3a3a4a), 0.4f);
            c.Fill(Shape::Circle({720, 150}, 24), Hex(0xffe0a0));
        }
        // Takes its positions from Places(), so moving a character moves the mark with it.
        LightMarks(c, Places(), light, night_ ? 0.35f : 0.22f);
        Vignette(c, 1400, night_ ? 0.7f : 0.5f);
        return c;
    }

    // Unlike Background, this paints no backdrop, just the foreground objects.
    Canvas Front() const override {
        Canvas c(kStageWidth, kStageHeight);
        Toon t(c, 5, Hex(0x0e0c14));
        // A workbench edge with a vise at the left, an oil drum at the right.
        t.Part(Rect(-40, 1820, 380, 1870), Hex(0x8a5a3a), 0.5f, 0.5f);
        t.Part(Rect(40, 1870, 80, 2200) | Rect(280, 1870, 320, 2200), Hex(0x4a3428), 0.5f);
        t.Part(Shape::RoundRect({220, 1780}, {60, 40}, 6), Hex(0x5a6a8a), 0.5f, 0.6f);
        t.Part(Shape::RoundRect({1320, 1960}, {130, 180}, 20), night_ ? Hex(0x8a3a2a) : Hex(0x3a6ab0), 0.6f, 0.5f);
        for (int k = 0; k < 2; ++k) t.Part(Rect(1180, 1880.0f + k * 140, 1460, 1896.0f + k * 140), Hex(0x2a2a34), 0.3f);
        if (night_)
            for (int k = 0; k < 14; ++k) {
                // Sparks leave the vise in a fan around straight up. Where both Hash calls give
                // 0.5, the angle is 0 and the length 130, and the streak is drawn from 78 to 130
                // out.
                const V2 a{230, 1760}, d = Rotate(V2{0, -1}, -80 + Hash(k, 1) * 160) * (60 + Hash(k, 2) * 140);
                c.Fill(Shape::Capsule(a + d * 0.6f, a + d, 3, 1), Hex(0xffe08a));
            }
        return c;
    }

private:
    static void Gear(Toon& t, V2 c, float r, int teeth, Rgba colour) {
        Shape g = Shape::Circle(c, r * 0.82f);
        // A tooth spans 0.76 to 1.04 of r, so it overlaps the disc at 0.82 and merges with it. The
        // float 360 keeps the fraction: 14 teeth stand about 25.7 degrees apart.
        for (int k = 0; k < teeth; ++k) g = g | Shape::RoundRect(c + Rotate(V2{0, -r * 0.9f}, k * 360.0f / teeth), {r * 0.12f, r * 0.14f}, 3, k * 360.0f / teeth);
        // The hole is cut after the teeth are joined, so the wall shows through it.
        t.Part(g.Minus(Shape::Circle(c, r * 0.3f)), colour, 0.6f, 0.6f);
    }

    bool night_;
};

}  // namespace

std::unique_ptr<StageArt> MakeWorkshop(bool afterHours) { return std::make_unique<Workshop>(afterHours); }

}  // namespace sprite_tool
