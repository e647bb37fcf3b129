// Weeks 7 and 9: the old variety theatre's stage, red curtains drawn back
// under a gilded arch, spotlights crossing, footlights along the front. Gala
// night hangs gold curtains and a banner, and confetti falls.
#include <cmath>

#include "tools/sprite_tool/stage_art.h"
#include "tools/sprite_tool/stage_paint.h"
#include "tools/sprite_tool/toon.h"

namespace sprite_tool {

namespace {

// One class paints the ordinary night and the gala. The flag changes ids, songs, opponent and
// colours and adds the banner and confetti; Front does not look at it, so both nights share the
// same footlights. Neither names a pack, so both go with the build.
class Theatre : public StageArt {
public:
    explicit Theatre(bool gala) : gala_(gala) {}
    std::string id() const override { return gala_ ? "week9" : "week7"; }
    std::vector<std::string> songs() const override {
        if (gala_) return {"week9-curtain-call", "week9-grand-finale"};
        return {"week7-sleight-of-hand", "week7-vanishing-act"};
    }
    std::vector<StagePlace> Places() const override {
        return {{"opponent", gala_ ? "maxim" : "vesper", {450, 1310}}, {"player", "nova", {985, 1320}}, {"girlfriend", "luma", {722, 1200}}};
    }
    float pictureScale() const override { return 0.5f; }

    // Painted from back to front: cloth, curtains, valance, gala decorations, beams, floor, pools
    // of light, darkening. The floor covers whatever hangs below floorY, so anything meant to lie
    // on it must be painted later.
    Canvas Background() const override {
        Canvas c(kStageWidth, kStageHeight);
        Toon t(c, 5, Hex(0x180a14));
        const float floorY = 1090;
        const Rgba curtain = gala_ ? Hex(0xd9a441) : Hex(0xa8203a);
        c.Flood(Linear({0, 0}, gala_ ? Hex(0x1a2a5a) : Hex(0x1a1030), {0, floorY}, gala_ ? Hex(0x3a4a8a) : Hex(0x3a1a40)));
        // The back cloth: a painted moon and stars (gala: a banner over it).
        c.Fill(Shape::Circle({720, 620}, 150), Hex(0xf4e8c0), 0.85f);
        for (int k = 0; k < 12; ++k) c.Fill(Shape::Circle({200 + Hash(k, 1) * 1040, 300 + Hash(k, 2) * 600}, 4 + Hash(k, 3) * 5), Hex(0xf4e8c0), 0.8f);
        // Curtains gathered to the sides and the valance across the top.
        for (int side = 0; side < 2; ++side) {
            // Both curtains are 320 wide and start 20 pixels outside the picture, which hides
            // their outer edges.
            const float x0 = side == 0 ? -20.0f : kStageWidth - 300.0f, x1 = side == 0 ? 300.0f : kStageWidth + 20.0f;
            t.Part(Rect(x0, 0, x1, floorY), curtain, 0.7f, 0.5f);
            for (int k = 1; k < 6; ++k) {
                const float x = x0 + k * (x1 - x0) / 6;
                // Five folds split the curtain into six equal parts, about 53 pixels each, and
                // lean 20 pixels toward the middle on the way down, so the cloth looks drawn
                // aside.
                c.Fill(Shape::Capsule({x, 0}, {x + (side == 0 ? 20.0f : -20.0f), floorY}, 8, 14), Lighter(curtain, -0.35f), 0.5f);
            }
            // The tie's right-hand numbers mirror the left ones about the middle: 1440 - 290 is
            // 1150 and 1440 - 200 is 1240.
            t.Part(Shape::Capsule({side == 0 ? 290.0f : 1150.0f, 760}, {side == 0 ? 200.0f : 1240.0f, 790}, 10), Hex(0xf2c23a), 0.3f, 0.6f);
        }
        // The ellipse makes the lower edge sag, from 230 at the ends to 290 in the middle.
        const Shape valance = Rect(-20, -20, kStageWidth + 20, 230) | Shape::Ellipse({720, 230}, {760, 60});
        t.Part(valance, Lighter(curtain, -0.1f), 0.6f, 0.5f);
        for (int k = 0; k < 12; ++k) t.Part(Shape::Circle({k * 130.0f + 20, 250 + 30 * std::sin(k * 0.5f)}, 16), Hex(0xf2c23a), 0.3f, 0.6f);
        if (gala_) {
            t.Part(Shape::Polygon({{340, 330}, {1100, 330}, {1060, 420}, {1100, 510}, {340, 510}, {380, 420}}), Hex(0xa8203a), 0.4f, 0.5f);
            // Five discs 125 apart run from 470 to 970, centred on 720 like the banner.
            for (int k = 0; k < 5; ++k) c.Fill(Shape::Circle({470.0f + k * 125, 420}, 22), Hex(0xf2c23a));
            for (int k = 0; k < 80; ++k) {
                const Rgba col[] = {Hex(0xff5a7a), Hex(0x5ad0e8), Hex(0xf2c23a), Hex(0x8aff8a)};
                // Half a turn is enough for the angle, since a rectangle looks the same after 180
                // degrees. The height is scaled by floorY, so the confetti stays in the air, and k
                // % 4 gives each colour 20 pieces.
                c.Fill(Shape::RoundRect({Hash(k, 40) * kStageWidth, Hash(k, 41) * floorY}, {7, 4}, 1, Hash(k, 42) * 180), col[k % 4]);
            }
        }
        // Spotlights from the flies, crossing on the stage.
        for (int side = -1; side <= 1; side += 2)
            c.Fill(Shape::Polygon({{720 + side * 600.0f, 200}, {720 + side * 520.0f, 200}, {720 - side * 160.0f, 1400}, {720 - side * 460.0f, 1400}}),
                   Linear({0, 200}, Hex(0xfff4d0, 0.2f), {0, 1400}, Hex(0xfff4d0, 0.02f)));
        PlankFloor(c, floorY, gala_ ? Hex(0x7a4a3a) : Hex(0x6a3a2a), {720, 200}, 14);
        LightMarks(c, Places(), Hex(0xfff0c0), 0.35f);
        Vignette(c, 1400, 0.6f);
        return c;
    }

    Canvas Front() const override {
        Canvas c(kStageWidth, kStageHeight);
        Toon t(c, 5, Hex(0x0c060c));
        // The stage lip with its footlights.
        t.Part(Rect(-20, 1990, kStageWidth + 20, 2200), Hex(0x2a1418), 0.4f, 0.4f);
        for (int k = 0; k < 12; ++k) {
            // Twelve lamps 120 apart fill the 1440 width evenly, with half a gap at each end.
            const V2 f{60 + k * 120.0f, 1990};
            // The glow goes under its own lamp. Its radius of 70 is more than half the spacing, so
            // neighbouring glows overlap into one band of light without reaching the next lamp.
            c.Fill(Shape::Circle(f, 70), Radial(f, 70, Hex(0xffe8a0, 0.35f), Hex(0xffe8a0, 0)));
            t.Part(Shape::Ellipse(f, {34, 16}), Hex(0x3a2a20), 0.3f, 0.5f);
            c.Fill(Shape::Ellipse(f - V2{0, 4}, {22, 8}), Hex(0xfff0c0));
        }
        return c;
    }

private:
    bool gala_;
};

}  // namespace

std::unique_ptr<StageArt> MakeTheatre(bool gala) { return std::make_unique<Theatre>(gala); }

}  // namespace sprite_tool
