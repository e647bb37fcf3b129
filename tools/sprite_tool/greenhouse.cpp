// Week 5's stage: inside a glasshouse on a bright morning, white frames
// against a green-blue sky, potted plants on staging, vines hanging from the
// roof and a tiled floor.
#include <cmath>

#include "tools/sprite_tool/stage_art.h"
#include "tools/sprite_tool/stage_paint.h"
#include "tools/sprite_tool/toon.h"

namespace sprite_tool {

namespace {

constexpr Rgba kLeaf = Hex(0x4fa45a);

class Greenhouse : public StageArt {
public:
    std::string id() const override { return "week5"; }
    std::vector<std::string> songs() const override { return {"week5-seedling", "week5-sunflower-stomp"}; }
    // Background() passes these same places to LightMarks, so a singer moved here takes the mark
    // along.
    std::vector<StagePlace> Places() const override {
        return {{"opponent", "fern", {450, 1310}}, {"player", "nova", {985, 1320}}, {"girlfriend", "luma", {722, 1200}}};
    }
    float pictureScale() const override { return 0.5f; }

    Canvas Background() const override {
        Canvas c(kStageWidth, kStageHeight);
        // The Toon paints on the same canvas as the direct Fill calls, so the two can be mixed
        // freely and the order of the calls alone decides what lies in front.
        Toon t(c, 5, Hex(0x1a2a22));
        const float floorY = 1090;
        c.Flood(Linear({0, 0}, Hex(0x8ad8e8), {0, floorY}, Hex(0xd8f4d0)));
        // Trees outside, through the glass.
        for (int k = 0; k < 9; ++k) c.Fill(Shape::Circle({k * 180.0f, 900 + Hash(k, 1) * 60}, 120 + Hash(k, 2) * 60), Hex(0x8ac890), 0.6f);
        // The frames: a gable roof and upright glazing bars.
        const Rgba frame = Hex(0xf4f8f4);
        // Nine uprights stand at 0, 180 and so on up to 1440. Each sends a rafter to the one ridge
        // point at x = 720, so the fifth rafter is vertical and the others slope in from both
        // sides.
        for (int k = 0; k <= 8; ++k) {
            const float x = k * 180.0f;
            c.Fill(Shape::Capsule({x, 380}, {x, floorY}, 7), frame);
            c.Fill(Shape::Capsule({x, 380}, {720, 60}, 5), frame, 0.8f);
        }
        for (float y : {380.0f, 620.0f, 860.0f}) c.Fill(Rect(0, y - 6, kStageWidth, y + 6), frame);
        for (int k = 0; k < 8; ++k) c.Fill(Shape::Polygon({{k * 180.0f + 20, 390}, {k * 180.0f + 70, 390}, {k * 180.0f + 30, 610}, {k * 180.0f - 20, 610}}), Hex(0xffffff), 0.25f);
        // Vines from the roof bars.
        for (int v = 0; v < 7; ++v) {
            // The length depends on the vine's index, so neighbouring vines don't end at one
            // height.
            const float x = 90 + v * 210.0f, len = 200 + Hash(v, 3) * 260;
            const auto pts = CurvePoints({x, 300}, {x + 40, 300 + len / 2}, {x - 10, 300 + len}, 12);
            c.Fill(Shape::Stroke(pts, 3, 2), Hex(0x2e7a3a));
            // The leaves reuse the stem's points, so they follow any change to the curve. Counting
            // from 1 leaves the roof end bare; odd points put a leaf on the right and even ones on
            // the left.
            for (size_t i = 1; i < pts.size(); ++i) t.Part(Shape::Ellipse(pts[i] + V2{i % 2 ? 12.0f : -12.0f, 0}, {12, 7}, i % 2 ? 30.0f : -30.0f), kLeaf, 0.3f, 0.3f);
        }
        // Staging along the back with pots on it.
        t.Part(Rect(-20, floorY - 160, kStageWidth + 20, floorY - 136), Hex(0x9a6a4a), 0.5f, 0.5f);
        for (int k = 0; k < 10; ++k) {
            // The pot's base lies 30 below this point, at floorY - 160, which is exactly the top
            // edge of the shelf. Move the two together or the pots float.
            const V2 pot{70.0f + k * 145, floorY - 190};
            const Rgba bloom[] = {Hex(0xff7a8a), Hex(0xffc21f), Hex(0xb08aff)};
            // Offset and ellipse turn by the same angle, from -60 to 60, so every leaf points away
            // from the pot. The leaves start 14 from the pot's centre, and the pot is painted
            // later to hide their roots.
            for (int l = 0; l < 5; ++l) t.Part(Shape::Ellipse(pot + Rotate(V2{0, -44}, -60 + l * 30.0f), {12, 30}, -60 + l * 30.0f), kLeaf, 0.4f, 0.4f);
            // Even pots alone flower. For k = 0, 2, 4, 6, 8 the colour index runs 0, 2, 1, 0, 2,
            // so pots in bloom next to each other differ.
            if (k % 2 == 0) t.Part(Shape::Circle(pot - V2{0, 70}, 16), bloom[k % 3], 0.3f, 0.5f);
            t.Part(Shape::Polygon({pot + V2{-34, -20}, pot + V2{34, -20}, pot + V2{24, 30}, pot + V2{-24, 30}}), Hex(0xd9784a), 0.5f, 0.5f);
        }
        t.Part(Rect(-20, floorY - 136, kStageWidth + 20, floorY), Hex(0x6b4a3a), 0.4f, 0.2f);
        // Terracotta tiles.
        c.Fill(Rect(0, floorY, kStageWidth, kStageHeight), Linear({0, floorY}, Hex(0xc87a58), {0, static_cast<float>(kStageHeight)}, Hex(0x9a5a44)));
        for (int row = 0; row < 12; ++row) {
            // The gaps widen toward the viewer: the first rows lie 0, 25, 60 and 105 below the
            // floor's edge, and the lines thicken too.
            const float y = floorY + row * (20.0f + row * 5);
            c.Fill(Rect(0, y, kStageWidth, y + 3 + row * 0.4f), Hex(0x7a4234), 0.5f);
        }
        for (int i = -12; i <= 24; ++i) {
            // The range goes far past both sides of the picture because the lines converge: those
            // that end outside at the bottom still cross the floor higher up.
            const float bottomX = -700 + i * 120.0f;
            c.Fill(Shape::Capsule(Lerp({720, 200}, {bottomX, 2160}, (floorY - 200) / 1960), {bottomX, 2160}, 1.2f, 3) & Rect(0, floorY, kStageWidth, kStageHeight),
                   Hex(0x7a4234), 0.5f);
        }
        // The light falls on the finished floor, and the vignette comes last so that it acts on
        // the whole picture.
        LightMarks(c, Places(), Hex(0xfff6c0), 0.3f);
        Vignette(c, 1450, 0.45f);
        return c;
    }

    // There is no flood here, unlike in Background(): this layer holds the corner leaves and
    // nothing else.
    Canvas Front() const override {
        Canvas c(kStageWidth, kStageHeight);
        Toon t(c, 5, Hex(0x0e1a12));
        // Big leaves reaching in at the bottom corners.
        for (int k = 0; k < 5; ++k) {
            // Each step moves both roots inward by 50 and upward, the left by 40 and the right by
            // 30, so the two clumps climb without mirroring each other exactly.
            const V2 l{-20.0f + k * 50, 2100.0f - k * 40}, r{1460.0f - k * 50, 2120.0f - k * 30};
            // The centre lies 120 from the root and the half-length is 130, so whatever the angle,
            // the leaf's lower end stays 10 past the root.
            t.Part(Shape::Ellipse(l + Rotate(V2{0, -120}, 20 + k * 14.0f), {44, 130}, 20 + k * 14.0f), Lighter(kLeaf, -0.2f - k * 0.04f), 0.6f, 0.5f);
            t.Part(Shape::Ellipse(r + Rotate(V2{0, -110}, -20 - k * 14.0f), {40, 120}, -20 - k * 14.0f), Lighter(kLeaf, -0.25f - k * 0.04f), 0.6f, 0.5f);
        }
        return c;
    }
};

}  // namespace

std::unique_ptr<StageArt> MakeGreenhouse() { return std::make_unique<Greenhouse>(); }

}  // namespace sprite_tool
