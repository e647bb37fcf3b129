// Week 2's stage: a night market street, food stalls under striped awnings
// either side, paper lanterns strung overhead and steam from the grills.
#include <cmath>

#include "tools/sprite_tool/stage_art.h"
#include "tools/sprite_tool/stage_paint.h"
#include "tools/sprite_tool/toon.h"

namespace sprite_tool {

namespace {

// Paints one stage as two canvases of the same size: Background holds the whole street scene,
// Front the props along the bottom. Nothing is stored between calls; the shapes come from fixed
// numbers and Hash scatter. Paint order is the depth order, since later fills cover earlier ones.
// Places supplies the standing points, and Background reads them too, to light the ground there.
class NightMarket : public StageArt {
public:
    std::string id() const override { return "week2"; }
    std::vector<std::string> songs() const override { return {"week2-sizzle-street", "week2-hot-plate"}; }
    std::vector<StagePlace> Places() const override {
        return {{"opponent", "pepper", {450, 1310}}, {"player", "nova", {985, 1320}}, {"girlfriend", "luma", {722, 1200}}};
    }
    float pictureScale() const override { return 0.5f; }

    Canvas Background() const override {
        Canvas c(kStageWidth, kStageHeight);
        Toon t(c, 5, Hex(0x170d1c));
        const float street = 1080;
        c.Flood(Linear({0, 0}, Hex(0x1c1036), {0, street}, Hex(0x7a3a5a)));
        // Far roofs, then the stalls either side of the street.
        for (int i = 0; i < 12; ++i) {
            // Roofs step by 130 but are 124 wide, so a 6-pixel strip of sky shows between
            // neighbours.
            const float x = i * 130.0f - 20, h = 180 + Hash(i, 3) * 200;
            c.Fill(Rect(x, street - h - 120, x + 124, street), Hex(0x2e1a3e));
            if (Hash(i, 4) > 0.4f) c.Fill(Rect(x + 40, street - h - 80, x + 70, street - h - 40), Hex(0xffc46b, 0.6f));
        }
        const Rgba stripes[][2] = {{Hex(0xe23a3a), Hex(0xfbf2e0)}, {Hex(0x2aa39a), Hex(0xfbf2e0)}, {Hex(0xf2b84a), Hex(0x6a3aa8)}};
        for (int k = 0; k < 3; ++k)
            for (int side = -1; side <= 1; side += 2) {
                // For k = 0, 1, 2 the stalls close in on x = 720, shrink and start lower: centres
                // 560, 430 and 300 away, half-widths 150, 125 and 100, tops at 750, 790 and 830.
                const float cx = 720 + side * (560.0f - k * 130), w = 150 - k * 25.0f, top = street - 330 + k * 40;
                t.Part(Rect(cx - w, top + 60, cx + w, street + 40), Hex(0x4a2a3a), 0.5f, 0.4f);
                c.Fill(Rect(cx - w + 20, top + 90, cx + w - 20, street - 60), Hex(0xffb35a, 0.55f));
                t.Part(Rect(cx - w - 20, street - 70, cx + w + 20, street + 40), Hex(0x6b4428), 0.5f, 0.5f);
                const Shape awning = Shape::Polygon({{cx - w - 30, top + 80}, {cx + w + 30, top + 80}, {cx + w, top}, {cx - w, top}});
                t.Part(awning, stripes[k][0], 0.3f, 0.5f);
                // The awning's lower edge divides into six bands, 60 wide when w is 150. Bands 0,
                // 2 and 4 get the second colour, and the intersection trims them to the sloping
                // sides.
                for (int s = 0; s < 6; s += 2)
                    c.Fill(awning & Rect(cx - w - 30 + s * (w + 30) / 3, top, cx - w - 30 + (s + 1) * (w + 30) / 3, top + 80), stripes[k][1]);
                // Steam rising off the grill.
                for (int p = 0; p < 4; ++p)
                    c.Fill(Shape::Circle({cx + (Hash(k, p) - 0.5f) * w, top - 40 - p * 40.0f}, 26 + p * 8.0f), Hex(0xffffff), 0.08f);
            }
        // Lanterns on two strings across the street.
        for (int row = 0; row < 2; ++row) {
            const V2 a{-20, 560.0f + row * 140}, b{kStageWidth + 20.0f, 600.0f + row * 120};
            const auto pts = CurvePoints(a, V2{720, 760.0f + row * 160}, b, 24);
            c.Fill(Shape::Stroke(pts, 2, 2), Hex(0x170d1c));
            // Skips both end points, which lie off the canvas. Writing i + 1 < size() avoids the
            // unsigned wrap that size() - 1 would give on an empty list.
            for (size_t i = 1; i + 1 < pts.size(); i += 2) {
                const Rgba col = (i / 2) % 2 == 0 ? Hex(0xff5a4a) : Hex(0xffb03a);
                const V2 p = pts[i] + V2{0, 30};
                // The halo fades to nothing at its own radius of 60, so no rim shows; it precedes
                // the lantern so the body stays solid.
                c.Fill(Shape::Circle(p, 60), Radial(p, 60, WithAlpha(col, 0.4f), WithAlpha(col, 0)));
                t.Part(Shape::Ellipse(p, {22, 28}), col, 0.4f, 0.8f);
                c.Fill(Shape::Ellipse(p, {12, 18}), Hex(0xffe8b0), 0.5f);
                c.Fill(Rect(p.x - 10, p.y - 32, p.x + 10, p.y - 24) | Rect(p.x - 10, p.y + 24, p.x + 10, p.y + 32), Hex(0x170d1c));
            }
        }
        // Cobbles.
        c.Fill(Rect(0, street, kStageWidth, kStageHeight), Linear({0, street}, Hex(0x4a3450), {0, static_cast<float>(kStageHeight)}, Hex(0x2a1e34)));
        for (int row = 0; row < 16; ++row) {
            // Rows spread out toward the viewer: y runs 1100, 1122, 1152 and on to 2270, while h
            // grows from 10 to 47.5.
            const float y = street + 20 + row * (18.0f + row * 4), h = 10 + row * 2.5f;
            for (float x = (row % 2) * 40.0f - 60; x < kStageWidth; x += 60 + row * 6.0f)
                c.Fill(Shape::RoundRect({x, y}, {24.0f + row * 2, h * 0.5f}, h * 0.4f), Hex(0x6a4a6a), 0.35f);
        }
        // Must follow the cobbles, which would paint over the marks.
        LightMarks(c, Places(), Hex(0xffb35a), 0.3f);
        Vignette(c, 1400, 0.6f);
        return c;
    }

    Canvas Front() const override {
        Canvas c(kStageWidth, kStageHeight);
        Toon t(c, 5, Hex(0x0e0812));
        // A grill cart at the front left, coals aglow; crates at the right.
        t.Part(Shape::RoundRect({150, 1960}, {200, 110}, 12), Hex(0x3a2a30), 0.5f, 0.4f);
        t.Part(Rect(-40, 1840, 340, 1870), Hex(0x5a5a66), 0.4f, 0.6f);
        // Coals reach down to 1852, overlapping the slab whose top is at 1840.
        for (int k = 0; k < 9; ++k) c.Fill(Shape::Circle({k * 40.0f, 1836}, 16), Hex(0xff7a2a), 0.8f);
        for (int k = 0; k < 4; ++k) c.Fill(Shape::Circle({60.0f + k * 70, 1760 - k * 20.0f}, 30.0f + k * 8), Hex(0xffffff), 0.07f);
        // The step of 190 is twice the half-height of 95, so the crates stack without a gap.
        for (int k = 0; k < 2; ++k) t.Part(Shape::RoundRect({1320, 1960.0f - k * 190}, {140, 95}, 8), Hex(0x6b4428), 0.5f, 0.4f);
        return c;
    }
};

}  // namespace

std::unique_ptr<StageArt> MakeNightMarket() { return std::make_unique<NightMarket>(); }

}  // namespace sprite_tool
