// Week 3's stage: a harbour dock at sundown, the sea going gold, a
// lighthouse on the point, boats at their moorings and gulls overhead.
#include <cmath>

#include "tools/sprite_tool/stage_art.h"
#include "tools/sprite_tool/stage_paint.h"
#include "tools/sprite_tool/toon.h"

namespace sprite_tool {

namespace {

class Harbour : public StageArt {
public:
    std::string id() const override { return "week3"; }
    std::vector<std::string> songs() const override { return {"week3-lantern-light", "week3-low-tide"}; }
    // The light marks in Background() are made from this list, so they follow when a place
    // changes.
    std::vector<StagePlace> Places() const override {
        return {{"opponent", "marina", {450, 1310}}, {"player", "nova", {985, 1320}}, {"girlfriend", "luma", {722, 1200}}};
    }
    float pictureScale() const override { return 0.5f; }

    Canvas Background() const override {
        Canvas c(kStageWidth, kStageHeight);
        Toon t(c, 5, Hex(0x1a1224));
        // The horizon and the dock's edge. Nearly all of the background is measured from these two
        // heights.
        const float sea = 860, dock = 1090;
        c.Flood(Linear({0, 0}, Hex(0x3a2a6a), {0, sea}, Hex(0xff9a5a)));
        const V2 sun{520, sea - 40};
        // This glow isn't clipped at the horizon; the sea is painted after it and covers the lower
        // half.
        c.Fill(Shape::Circle(sun, 260), Radial(sun, 260, Hex(0xffe0a0, 0.5f), Hex(0xffe0a0, 0)));
        // The centre is 40 above the horizon and the radius is 90, so the clip cuts off the lowest
        // 50 pixels and the sun looks partly set.
        c.Fill(Shape::Circle(sun, 90) & Rect(0, 0, kStageWidth, sea), Hex(0xffe6a8));
        // The sea, with the sun's road on it.
        c.Fill(Rect(0, sea, kStageWidth, dock), Linear({0, sea}, Hex(0x3a5a9a), {0, dock}, Hex(0x1e2a5a)));
        for (int k = 0; k < 22; ++k) {
            // The streaks run from y = 870 to 1080, just short of the dock. They widen from 30 to
            // 156 on each side and fade from 0.6 to 0.18, so the reflection spreads toward the
            // viewer.
            const float y = sea + 10 + k * 10.0f, w = 30 + k * 6.0f;
            c.Fill(Shape::Capsule({sun.x - w + Hash(k, 1) * 40, y}, {sun.x + w - Hash(k, 2) * 40, y}, 2.5f), Hex(0xffd08a), 0.6f - k * 0.02f);
        }
        // The lighthouse on the point, its beam out to sea.
        c.Fill(Shape::Ellipse({1200, sea + 6}, {260, 40}) & Rect(0, 0, kStageWidth, sea + 6), Hex(0x2a2040));
        // The beam is painted before the lantern, whose rectangle then covers the narrow end at
        // (1180, 420).
        c.Fill(Shape::Polygon({{1180, 420}, {1000, 360}, {1000, 470}}), Hex(0xfff2c0), 0.25f);
        t.Part(Shape::Polygon({{1150, sea - 10}, {1250, sea - 10}, {1230, 440}, {1170, 440}}), Hex(0xf4f1ec), 0.5f, 0.3f);
        // Three bands, each 60 high and 130 above the last, with bottoms at 800, 670 and 540. They
        // step in by 4 a side to follow the tower's taper.
        for (int k = 0; k < 3; ++k)
            c.Fill(Shape::Polygon({{1155.0f + k * 4, sea - 60 - k * 130}, {1245.0f - k * 4, sea - 60 - k * 130}, {1242.0f - k * 4, sea - 120 - k * 130},
                                   {1158.0f + k * 4, sea - 120 - k * 130}}),
                   Hex(0xd8324f));
        t.Part(Rect(1165, 380, 1235, 440), Hex(0xfff2c0), 0.2f, 0.8f);
        t.Part(Shape::Polygon({{1150, 380}, {1250, 380}, {1200, 330}}), Hex(0xd8324f), 0.4f);
        // Boats moored off the dock.
        for (int k = 0; k < 3; ++k) {
            // Each boat sits 20 lower than the one before and is painted later, so it reads as
            // nearer.
            const V2 b{180.0f + k * 300, sea + 90 + k * 20};
            // The hull is 220 wide at the top and 160 at the bottom. Mind the signs: subtracting
            // V2{80, -20} moves left and down.
            t.Part(Shape::Polygon({b - V2{110, 30}, b + V2{110, -30}, b + V2{80, 20}, b - V2{80, -20}}), k == 1 ? Hex(0x2aa39a) : Hex(0xf4f1ec), 0.5f);
            t.Part(Shape::Capsule(b - V2{0, 30}, b - V2{0, 230}, 4), Hex(0x6b4428), 0);
            // Subtracting negative x values puts the whole sail to the right of the mast, starting
            // 6 pixels away from it.
            t.Part(Shape::Polygon({b - V2{-6, 220}, b - V2{-6, 50}, b - V2{-90, 60}}), Hex(0xfbf2e0), 0.3f);
        }
        // Gulls.
        for (int k = 0; k < 5; ++k) {
            const V2 g{300.0f + Hash(k, 5) * 800, 200 + Hash(k, 6) * 300};
            c.Fill(Shape::Curve(g - V2{22, 0}, g - V2{10, -12}, g, 2.5f, 2) | Shape::Curve(g, g + V2{10, -12}, g + V2{22, 0}, 2, 2.5f), Hex(0x2a2040));
        }
        // The dock: planks, posts and a rope along the edge.
        PlankFloor(c, dock, Hex(0xb08a5a), {720, 300}, 12);  // sun-bleached boards
        // The posts run from 80 above the dock's edge to 20 below it, so they have to come after
        // the planks to stand in front of them.
        for (int k = 0; k < 7; ++k) t.Part(Shape::RoundRect({60.0f + k * 220, dock - 30}, {18, 50}, 6), Hex(0x5a3a28), 0.6f, 0.6f);
        // Both ends lie 20 pixels outside the picture, so the rope seems to carry on past it.
        c.Fill(Shape::Stroke(CurvePoints({-20, dock - 50}, {720, dock - 10}, {kStageWidth + 20.0f, dock - 50}, 30), 4, 4), Hex(0xd9c08a));
        LightMarks(c, Places(), Hex(0xffc88a), 0.28f);
        Vignette(c, 1400, 0.55f);
        return c;
    }

    Canvas Front() const override {
        Canvas c(kStageWidth, kStageHeight);
        Toon t(c, 5, Hex(0x0e0a16));
        // A coil of rope on a bollard at the left, lobster pots at the right.
        t.Part(Shape::RoundRect({140, 1990}, {90, 120}, 30), Hex(0x2a2a38), 0.5f, 0.5f);
        // Each ring is 24 lower and 6 narrower on each side than the last, and overlaps it, which
        // makes separate rings look like one stacked coil.
        for (int k = 0; k < 4; ++k)
            c.Fill(Shape::Ellipse({150, 1880.0f + k * 24}, {130.0f - k * 6, 34}).Minus(Shape::Ellipse({150, 1880.0f + k * 24}, {100.0f - k * 6, 20})),
                   Hex(0x9a7a4a));
        // The second pot sits 60 to the left and 170 higher. Each is 180 tall, so they overlap by
        // 10 and look stacked.
        for (int k = 0; k < 2; ++k) {
            const Shape pot = Shape::RoundRect({1300.0f - k * 60, 1990.0f - k * 170}, {140, 90}, 40);
            t.Part(pot, Hex(0x3a4a5a), 0.5f, 0.4f);
            // The seven bars are 36 apart and as tall as the pot. Cutting them with the pot shrunk
            // by 4 keeps them off its rounded corners and its outline.
            for (int s = -3; s <= 3; ++s)
                c.Fill(Shape::Capsule({1300.0f - k * 60 + s * 36, 1900.0f - k * 170}, {1300.0f - k * 60 + s * 36, 2080.0f - k * 170}, 2) & pot.Grown(-4),
                       Hex(0x1a2430), 0.7f);
        }
        return c;
    }
};

}  // namespace

std::unique_ptr<StageArt> MakeHarbour() { return std::make_unique<Harbour>(); }

}  // namespace sprite_tool
