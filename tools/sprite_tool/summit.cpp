// Weeks 6 and 10: the summit by the observatory, snow underfoot and peaks
// all round. Week 6 sings under a clear field of stars; the pack week's
// night has the aurora rippling over it, and the snow takes its colour.
#include <cmath>

#include "tools/sprite_tool/stage_art.h"
#include "tools/sprite_tool/stage_paint.h"
#include "tools/sprite_tool/toon.h"

namespace sprite_tool {

namespace {

// One class paints both nights. The flag picks the ids, songs, opponent, sky and snow colours,
// while the landscape and the marks stay the same, so moving a shape or a mark changes both
// stages.
class Summit : public StageArt {
public:
    explicit Summit(bool aurora) : aurora_(aurora) {}
    std::string id() const override { return aurora_ ? "week10" : "week6"; }
    // The aurora night ships in a pack named like its id; the other night returns an empty name
    // and goes with the build.
    std::string pack() const override { return aurora_ ? "week10" : ""; }
    std::vector<std::string> songs() const override {
        if (aurora_) return {"week10-thin-ice", "week10-aurora"};
        return {"week6-snowline", "week6-starfall"};
    }
    std::vector<StagePlace> Places() const override {
        // Feet are given at the full drawn size; WriteStage scales them. Background lights the
        // same marks, so a pool of light follows its character when a mark is moved.
        return {{"opponent", aurora_ ? "frost" : "astra", {450, 1310}}, {"player", "nova", {985, 1320}}, {"girlfriend", "luma", {722, 1200}}};
    }
    // Everything below is drawn at 1440 x 2160 and halved on export, so a detail one or two pixels
    // wide nearly disappears.
    float pictureScale() const override { return 0.5f; }
    // The snow in front drifts past faster than the peaks.
    float frontParallax() const override { return 0.3f; }

    // Painted from back to front: sky, peaks, observatory, snow, light, darkening. Each step
    // covers the one before, so a new piece has to go in at its depth.
    Canvas Background() const override {
        Canvas c(kStageWidth, kStageHeight);
        Toon t(c, 5, Hex(0x101428));
        const float ground = 1080;
        c.Flood(Linear({0, 0}, Hex(0x060a20), {0, ground}, aurora_ ? Hex(0x1a3a5a) : Hex(0x2a3a7a)));
        // The second number given to Hash keeps position, size and brightness independent of each
        // other. Stars stay above y 900, have a radius of 1 to 3.4 and an opacity of 0.3 to 1.
        for (int i = 0; i < 220; ++i) {
            const V2 p{Hash(i, 11) * kStageWidth, Hash(i, 12) * 900};
            c.Fill(Shape::Circle(p, 1 + Hash(i, 13) * 2.4f), Hex(0xf4f8ff), 0.3f + 0.7f * Hash(i, 14));
        }
        if (aurora_) {
            // Curtains of green and violet light.
            for (int band = 0; band < 3; ++band) {
                const Rgba col = band == 1 ? Hex(0xb06aff) : Hex(0x5affb0);
                for (int k = 0; k < 60; ++k) {
                    // Strips 24 wide stand 26 apart, which leaves thin gaps like folds. They start
                    // at -60 and end at 1498, so a curtain spans the whole picture. The band
                    // number moves each curtain 120 lower and shifts its wave, so the three do not
                    // ripple together.
                    const float x = k * 26.0f - 60, y = 260 + band * 120 + 90 * std::sin(k * 0.22f + band * 1.7f);
                    c.Fill(Rect(x, y, x + 24, y + 260), Linear({0, y}, WithAlpha(col, 0), {0, y + 260}, WithAlpha(col, 0.22f)));
                }
            }
        } else {
            // A shooting star and the band of the galaxy.
            c.Fill(Shape::Polygon({{0, 640}, {kStageWidth, 160}, {kStageWidth, 420}, {0, 900}}), Hex(0xb0b8ff), 0.08f);
            c.Fill(Shape::Capsule({980, 220}, {1180, 140}, 0.5f, 3.5f), Hex(0xffffff), 0.9f);
        }
        // Peaks, the far ones paler.
        for (int row = 0; row < 2; ++row)
            for (int k = -1; k < 6; ++k) {
                // The nearer row is shifted by half the spacing, so its peaks stand in the gaps of
                // the far row, and it is 80 lower so the far row shows above it. Counting from -1
                // lets slopes come in from beyond the left edge.
                const float x = k * 300.0f + row * 150, h = 260 + Hash(k, row + 20) * 220 - row * 80;
                const float base = ground - 40 + row * 30;
                const Rgba rock = row == 0 ? Hex(0x3a4a7a) : Hex(0x26305a);
                c.Fill(Shape::Polygon({{x - 240, base}, {x, base - h}, {x + 240, base}}), rock);
                c.Fill(Shape::Polygon({{x - 70, base - h + 90}, {x, base - h}, {x + 70, base - h + 90}, {x + 20, base - h + 70}, {x - 20, base - h + 100}}),
                       Hex(0xeef4ff), row == 0 ? 0.7f : 0.9f);
            }
        // The observatory on the right.
        t.Part(Rect(1080, 800, 1340, ground), Hex(0xc9cfe8), 0.5f, 0.5f);
        // The rectangle keeps the upper half of the circle. Its radius of 130 about x 1210 spans
        // 1080 to 1340, exactly the width of the wall below, so change the two together.
        t.Part(Shape::Circle({1210, 800}, 130) & Rect(1060, 600, 1360, 800), Hex(0xe8ecf8), 0.6f, 0.8f);
        t.Part(Shape::Polygon({{1190, 680}, {1230, 680}, {1236, 800}, {1184, 800}}), Hex(0x1a2040), 0);
        t.Part(Shape::Capsule({1210, 700}, {1320, 620}, 16), Hex(0x8a8aa0), 0.5f, 0.6f);
        c.Fill(Rect(1130, 880, 1170, 930), Hex(0xffd88a), 0.9f);
        // Snow.
        const Rgba snowTop = aurora_ ? Hex(0xb8f0e0) : Hex(0xd8e0ff), snowBottom = aurora_ ? Hex(0x6a8ab8) : Hex(0x7a84c0);
        // The ellipse gives the snow a rounded crest, at y 1040 in the middle and about 1148 at
        // the picture's sides; the rectangle fills everything below y 1280.
        c.Fill(Shape::Ellipse({720, ground + 500}, {1200, 540}) | Rect(0, ground + 200, kStageWidth, kStageHeight),
               Linear({0, ground - 40}, snowTop, {0, static_cast<float>(kStageHeight)}, snowBottom));
        for (int k = 0; k < 40; ++k)
            c.Fill(Shape::Ellipse({Hash(k, 31) * kStageWidth, ground + 80 + Hash(k, 32) * 900}, {30 + Hash(k, 33) * 50, 6}), Hex(0xffffff), 0.25f);
        // The light has to follow the snow, or the snow would cover it, and the darkening comes
        // last so that it dims the lit snow too.
        LightMarks(c, Places(), aurora_ ? Hex(0x8affd0) : Hex(0xb0c0ff), 0.3f);
        Vignette(c, 1400, 0.55f);
        return c;
    }

    // Unlike Background, this floods nothing, so the characters show through wherever no shape is
    // painted. The rock and the post run on to y 2200, past the bottom edge, so their lower ends
    // are not seen.
    Canvas Front() const override {
        Canvas c(kStageWidth, kStageHeight);
        Toon t(c, 5, Hex(0x0a0c1c));
        // Snow-capped rocks at the corners, a marker post at the right.
        t.Part(Shape::Polygon({{-40, 2200}, {-40, 1820}, {120, 1740}, {300, 1900}, {360, 2200}}), Hex(0x2a3050), 0.6f, 0.4f);
        c.Fill(Shape::Ellipse({110, 1770}, {130, 40}), Hex(0xf4f8ff), 0.9f);
        // The part framed at rest ends at x 1260, so the post stands in the margin and just the
        // first 20 pixels of its sign reach into the frame.
        t.Part(Rect(1290, 1700, 1320, 2200), Hex(0x6b4428), 0.5f);
        t.Part(Shape::Polygon({{1240, 1720}, {1380, 1740}, {1390, 1800}, {1240, 1790}}), aurora_ ? Hex(0x5ad0e8) : Hex(0xe04848), 0.4f);
        // Painted after the post so that the snow buries its foot.
        t.Part(Shape::Ellipse({1320, 2140}, {220, 90}), Hex(0xe8eeff), 0.5f, 0.3f);
        return c;
    }

private:
    bool aurora_;
};

}  // namespace

std::unique_ptr<StageArt> MakeSummit(bool aurora) { return std::make_unique<Summit>(aurora); }

}  // namespace sprite_tool
