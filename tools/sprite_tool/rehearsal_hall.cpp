// The tutorial's stage: a rehearsal hall at sunset, a chalkboard with a tune
// on it, lamps hanging low and a wooden floor.
#include <cmath>

#include "tools/sprite_tool/stage_art.h"
#include "tools/sprite_tool/stage_paint.h"
#include "tools/sprite_tool/toon.h"

namespace sprite_tool {

namespace {

class RehearsalHall : public StageArt {
public:
    // Also the folder name of the pictures in the stage record, "maps/tutorial/"; the record's own
    // file takes its name from the song instead.
    std::string id() const override { return "tutorial"; }
    std::vector<std::string> songs() const override { return {"tutorial"}; }
    std::vector<StagePlace> Places() const override {
        // The feet are in picture pixels, and all three marks lie below the floor line at 1150.
        // StageRecord looks up each character by this id and fails when it finds none. Background
        // lights the same marks, so moving one moves its pool of light too.
        return {{"opponent", "maestro", {470, 1290}}, {"player", "nova", {975, 1310}}, {"girlfriend", "luma", {722, 1205}}};
    }

    Canvas Background() const override {
        // Painted from back to front, each step covering what lies under it, so the order of the
        // blocks below is the depth of the room.
        Canvas c(kStageWidth, kStageHeight);
        Toon t(c, 5, Hex(0x1e1428));
        // Wall, panels, skirting and floor all follow this line, but the furniture further down
        // uses fixed heights and must be moved by hand.
        const float floorY = 1150;
        // Back wall: violet plaster over dark wood panels.
        c.Flood(Linear({0, 0}, Hex(0x352a52), {0, floorY}, Hex(0x5a4878)));
        const float wainscot = 880;
        c.Fill(Rect(0, wainscot, kStageWidth, floorY), Linear({0, wainscot}, Hex(0x6e4030), {0, floorY}, Hex(0x4d2a22)));
        for (int i = 0; i < 12; ++i) {
            const float x = 40 + i * 125.0f;
            // Panel middles run from 95 to 1470 in steps of 125. Half the height is (1150 - 880) /
            // 2 - 34 = 101, leaving 34 pixels of wood above and below.
            const Shape panel = Shape::RoundRect({x + 55, (wainscot + floorY) / 2}, {46, (floorY - wainscot) / 2 - 34}, 6);
            // A shape grown and then cut by itself leaves a ring, here a dark groove 4 pixels
            // wide.
            c.Fill(panel.Grown(4).Minus(panel), Hex(0x2e1a17), 0.6f);
            // Cutting the panel by a copy moved right and down leaves a thin strip along its top
            // and left edges, which reads as caught light.
            c.Fill(panel.Minus(panel.Moved({4, 4})), Hex(0xb77a55), 0.35f);
        }
        t.Part(Rect(-10, wainscot - 22, kStageWidth + 10, wainscot), Hex(0x8a5238), 0.6f, 0.8f);
        t.Part(Rect(-10, floorY - 20, kStageWidth + 10, floorY + 4), Hex(0x4a2820), 0.5f, 0.5f);

        // The tall arched window, evening outside.
        const V2 wc{720, 560};
        // The box and the circle share the half width 190, so the arch runs smoothly into the
        // sides. Together they span wc.y - 390 to wc.y + 300, the limits the sky's gradient and
        // the upright bar repeat.
        const Shape glass = Shape::RoundRect({wc.x, wc.y + 40}, {190, 260}, 12) | Shape::Circle({wc.x, wc.y - 200}, 190);
        const Shape frame = glass.Grown(26);
        t.Part(frame, Hex(0x7a4a34), 0.6f, 0.8f);
        c.Fill(glass, Linear({0, wc.y - 390}, Hex(0x5a3f8e), {0, wc.y + 300}, Hex(0xffa36a)));
        // The disc reaches 60 pixels below the glass, and the cut to the glass makes it a setting
        // sun. The wider, fainter circle after it is the glow.
        c.Fill(Shape::Circle({wc.x + 40, wc.y + 250}, 110) & glass, Hex(0xffd27a), 0.9f);
        c.Fill(Shape::Circle({wc.x + 40, wc.y + 250}, 150) & glass, Hex(0xffd27a), 0.25f);
        for (int k = 0; k < 4; ++k) {
            const float y = wc.y - 160 + k * 90.0f, x = wc.x - 140 + Hash(k, 1) * 180;
            c.Fill(Shape::Capsule({x, y}, {x + 150 + Hash(k, 2) * 90, y + 6}, 14 + k * 2.0f) & glass, Hex(0xffc3a0), 0.45f);
        }
        // Rooftops far off in the window.
        for (int k = 0; k < 9; ++k) {
            // Each roof is 46 wide on a step of 50, leaving slits of sky between. The bottoms run
            // 10 past the glass and are cut off there.
            const float x = wc.x - 210 + k * 50.0f, h = 40 + Hash(k, 5) * 90;
            c.Fill(Rect(x, wc.y + 300 - h, x + 46, wc.y + 310) & glass, Hex(0x4a3466), 0.85f);
        }
        // The bars are cut to the glass grown by 2, so they follow the arch and just overlap the
        // frame, with no gap at the ends.
        for (const Shape& bar : {Rect(wc.x - 7, wc.y - 390, wc.x + 7, wc.y + 300), Rect(wc.x - 190, wc.y - 20, wc.x + 190, wc.y - 6),
                                 Rect(wc.x - 190, wc.y + 150, wc.x + 190, wc.y + 164)})
            t.Part(bar & glass.Grown(2), Hex(0x7a4a34), 0.4f, 0);
        // The copy is moved up and left this time, so the strip left over shades the right and
        // bottom edges.
        c.Fill(glass.Minus(glass.Moved({-18, -18})), Hex(0x1e1428), 0.25f);

        // A chalkboard with a tune on it.
        const Shape board = Shape::RoundRect({380, 590}, {150, 110}, 6);
        t.Part(board.Grown(14), Hex(0x8a5a3a), 0.5f, 0.8f);
        c.Fill(board, Linear({0, 480}, Hex(0x2f5446), {0, 700}, Hex(0x223d33)));
        const Rgba chalk = Hex(0xeaf2e6);
        for (int l = 0; l < 5; ++l) c.Fill(Shape::Capsule({250, 540.0f + l * 18}, {510, 538.0f + l * 18}, 1.3f), chalk, 0.55f);
        c.Fill(Shape::Curve({270, 600}, {250, 520}, {285, 515}, 3, 2) | Shape::Curve({285, 515}, {300, 580}, {262, 585}, 2, 3), chalk, 0.8f);
        for (int n = 0; n < 5; ++n) {
            // The heads step by the same 18 as the lines: 594, 576, 558, then 594 and 576 again,
            // so each sits on a line. Change both spacings together.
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
            // The beam's alpha falls from 0.16 at the lamp to 0 at 880, so its lower end shows no
            // edge.
            c.Fill(Shape::Polygon({{x - 58, 220}, {x + 58, 220}, {x + 230, 880}, {x - 230, 880}}),
                   Linear({0, 220}, Hex(0xffe6a8, 0.16f), {0, 880}, Hex(0xffe6a8, 0)));
            c.Fill(Shape::Ellipse({x, 222}, {44, 10}), Hex(0xfff1c4));
        }

        // A piano at the right, music stands behind the stage spot.
        t.Part(Shape::CurvedPolygon({{1130, 930}, {1250, 860}, {1460, 900}, {1470, 1010}, {1470, 1090}, {1300, 1100}, {1130, 1100}, {1120, 1010}}),
               Hex(0x1f1b2e), 0.5f, 0.6f);
        t.Part(Rect(1130, 1040, 1470, 1070), Hex(0xf4efe6), 0.3f, 0);
        // The last key ends at 1460, inside the white strip that stops at 1470.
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
        // After the floor, or the planks would cover the light. The girlfriend's pool is wider,
        // 190 against 150.
        for (const StagePlace& p : Places()) LightPool(c, p.feet, p.role == "girlfriend" ? 190.0f : 150.0f, Hex(0xffe2a8), 0.32f);
        // Last, so that it darkens the finished picture towards its edges.
        Vignette(c, 1350, 0.62f);
        return c;
    }

    Canvas Front() const override {
        // Nothing floods this canvas; only the chairs are painted. StageRecord gives the layer
        // order 100, above the singers' 10 to 30.
        Canvas c(kStageWidth, kStageHeight);
        Toon t(c, 5, Hex(0x120b1c));
        // Two empty chairs of the orchestra, dark against the floor.
        for (int k = 0; k < 2; ++k) {
            // s mirrors the second chair: the backs stand at x 50 and 1390, both on the outer
            // side, and lean opposite ways.
            const float x = k == 0 ? 150.0f : 1290.0f, s = k == 0 ? 1.0f : -1.0f;
            const Rgba dark = Hex(0x24182a);
            t.Part(Shape::RoundRect({x, 1880}, {120, 22}, 10), dark, 0.4f, 0.3f);
            t.Part(Shape::RoundRect({x - 100 * s, 1740}, {18, 150}, 9, -6 * s), dark, 0.4f, 0.3f);
            // The foot of each leg is a tenth further out than its top, 99 against 90, so the legs
            // splay.
            for (float leg : {-90.0f, 90.0f}) t.Part(Shape::Capsule({x + leg, 1900}, {x + leg * 1.1f, 2160}, 9), dark, 0, 0);
        }
        return c;
    }
};

}  // namespace

// The class is local to this file, so other code gets the stage through this function.
std::unique_ptr<StageArt> MakeRehearsalHall() { return std::make_unique<RehearsalHall>(); }

}  // namespace sprite_tool
