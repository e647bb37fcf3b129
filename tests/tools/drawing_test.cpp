/*
 * Tests the sprite tool's drawing from shapes up to limbs. A shape is a function of a point,
 * negative inside, and Canvas::Fill turns it into pixels; the shape tests judge the result by its
 * summed alpha and its painted bounds. The canvas tests go on to blending, cropping and redrawing,
 * and the last one checks where Knee puts the joint between hip and foot. Expected values come
 * from plain geometry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/sprite_tool/canvas.h"
#include "tools/sprite_tool/shape.h"
#include "tools/sprite_tool/skeleton.h"

using namespace sprite_tool;

namespace {


// Sums alpha over the canvas, so a pixel half covered at an edge adds about a half and the total
// approaches the true area. The shape must lie within the 120 by 120 canvas, or the part outside
// is not counted.
double FilledArea(const Shape& s) {
    Canvas c(120, 120);
    c.Fill(s, Hex(0xffffff));
    return c.AlphaSum();
}

}  // namespace

TEST(ShapeTest, FilledAreasMatchTheirGeometry) {
    struct Case {
        std::string name;
        Shape shape;
        double area;
    };
    const Shape square = Shape::Polygon({{40, 40}, {60, 40}, {60, 60}, {40, 60}});
    // Two areas worked out: the rounded rectangle takes half sizes, so it is 40 x 20 = 800 less
    // about 21.5 for its corners. Growing the 20 x 20 square by 3 adds 4 * 20 * 3 = 240 along the
    // sides and a full circle of radius 3 at the corners, about 668 in all.
    const Case cases[] = {
        {"circle", Shape::Circle({60, 60}, 20), sprite_tool::kPi * 400},
        {"turned ellipse", Shape::Ellipse({60, 60}, {30, 15}, 30), sprite_tool::kPi * 450},
        {"rounded rectangle", Shape::RoundRect({60, 60}, {20, 10}, 5), 800 - (4 - sprite_tool::kPi) * 25},
        {"polygon drawn clockwise", Shape::Polygon({{20, 20}, {60, 20}, {20, 50}}), 600},
        {"polygon drawn the other way", Shape::Polygon({{20, 20}, {20, 50}, {60, 20}}), 600},
        {"capsule", Shape::Capsule({30, 60}, {90, 60}, 8), 2 * 8 * 60 + sprite_tool::kPi * 64},
        {"union of two apart", Shape::Circle({30, 30}, 10) | Shape::Circle({90, 90}, 10), 2 * sprite_tool::kPi * 100},
        {"ring", Shape::Circle({60, 60}, 30).Minus(Shape::Circle({60, 60}, 20)), sprite_tool::kPi * 500},
        {"intersection", square & Shape::Polygon({{50, 30}, {70, 30}, {70, 70}, {50, 70}}), 200},
        {"moved and turned", square.Moved({17, -9}).Rotated({60, 60}, 33), 400},
        {"grown", square.Grown(3), 400 + 4 * 20 * 3 + sprite_tool::kPi * 9},
        {"scaled", Shape::Circle({60, 60}, 10).Scaled({60, 60}, {2, 1}), sprite_tool::kPi * 200},
        {"mirrored", Shape::Polygon({{20, 20}, {60, 20}, {20, 50}}).Mirrored(60), 600},
        {"empty", Shape(), 0},
    };
    // One per cent, but at least 4 pixels, so that small shapes have room for edge error: the
    // circle of 1257 may be off by 12.6, the square of 400 by 4.
    for (const Case& c : cases) EXPECT_NEAR(FilledArea(c.shape), c.area, std::max(4.0, c.area * 0.01)) << c.name;
}

TEST(ShapeTest, BoundsHoldEveryFilledPixel) {
    // A shape is only painted inside its box, so a box too small would clip it.
    const Shape shapes[] = {Shape::Ellipse({60, 60}, {40, 12}, 70), Shape::RoundRect({60, 60}, {30, 8}, 4, 45),
                            Shape::Capsule({20, 30}, {90, 80}, 12, 4), Shape::Curve({20, 90}, {60, 0}, {100, 90}, 5, 2),
                            Shape::Circle({50, 50}, 20).Rotated({60, 60}, 90).Grown(6)};
    for (const Shape& s : shapes) {
        Canvas everywhere(120, 120);
        // Flood asks the shape about the whole canvas without using its box, which makes it the
        // reference for Fill.
        everywhere.Flood([&](V2 p) { return s(p) < 0 ? Hex(0xffffff) : Rgba{0, 0, 0, 0}; });
        Canvas clipped(120, 120);
        clipped.Fill(s, Hex(0xffffff));
        const Box inked = everywhere.ContentBounds(0.5f);
        const Box painted = clipped.ContentBounds(0.5f);
        EXPECT_EQ(painted.x0, inked.x0);
        EXPECT_EQ(painted.y0, inked.y0);
        EXPECT_EQ(painted.x1, inked.x1);
        EXPECT_EQ(painted.y1, inked.y1);
    }
}

TEST(CanvasTest, PaintsOverWhatIsThereAndGivesStraightColoursBack) {
    Canvas c(4, 4);
    c.Fill(Shape::Polygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}}), Hex(0x0000ff));
    // Half red over solid blue: each colour ends at 0.5, and alpha stays 0.5 + 1 * 0.5 = 1.
    c.Fill(Shape::Polygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}}), Hex(0xff0000), 0.5f);
    const Rgba p = c.At(1, 1);
    EXPECT_NEAR(p.r, 0.5f, 1e-5f);
    EXPECT_NEAR(p.b, 0.5f, 1e-5f);
    EXPECT_NEAR(p.a, 1.0f, 1e-5f);

    // Half-clear red over nothing stays red, at half alpha, in straight colour.
    Canvas clear(2, 2);
    clear.Fill(Shape::Polygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}}), Hex(0xff0000, 0.5f));
    EXPECT_NEAR(clear.At(0, 0).r, 1.0f, 1e-5f);
    EXPECT_NEAR(clear.At(0, 0).a, 0.5f, 1e-5f);
    const std::vector<unsigned char> bytes = clear.Bytes();
    EXPECT_EQ(bytes[0], 255);
    // Bytes run red, green, blue, alpha; 0.5 * 255 = 127.5 is rounded up to 128.
    EXPECT_EQ(bytes[3], 128);
}

TEST(CanvasTest, ContentBoundsCropsAndDrawsLineUp) {
    Canvas c(50, 40);
    EXPECT_TRUE(c.ContentBounds().empty());
    c.Fill(Shape::Polygon({{12, 5}, {22, 5}, {22, 13}, {12, 13}}), Hex(0x00ff00));
    // x1 and y1 are one past the last painted pixel: columns 12 to 21 give 12 and 22, a width of
    // 10.
    const Box b = c.ContentBounds();
    EXPECT_EQ(b.x0, 12);
    EXPECT_EQ(b.y0, 5);
    EXPECT_EQ(b.x1, 22);
    EXPECT_EQ(b.y1, 13);

    const Canvas cut = c.Cropped(12, 5, 10, 8);
    EXPECT_EQ(cut.AlphaSum(), c.AlphaSum());
    Canvas back(50, 40);
    back.Draw(cut, 12, 5);
    // ASSERT stops at the first wrong pixel instead of reporting up to 2000 of them.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_EQ(back.At(x, y), c.At(x, y)) << x << "," << y;

    // Past the edges a crop is clear and a draw is clipped.
    EXPECT_EQ(c.Cropped(45, 35, 10, 10).AlphaSum(), 0);
    Canvas small(5, 5);
    // Of the cut's ten columns only 8 and 9 land on the canvas, at 0 and 1, so the bounds end at
    // 2.
    small.Draw(cut, -8, -4);
    EXPECT_EQ(small.ContentBounds().x1, 2);
}

TEST(SkeletonTest, KneesKeepTheBonesTheirLengthAndBendTheWayAsked) {
    struct Case {
        const char* name;
        V2 hip, foot;
        float bend;
        bool reachable;
    };
    const Case cases[] = {
        {"bent to the left", {100, 100}, {100, 160}, 1, true},
        {"bent to the right", {100, 100}, {100, 160}, -1, true},
        {"foot off to the side", {100, 100}, {130, 150}, 1, true},
        {"out of reach", {100, 100}, {100, 200}, 1, false},
    };
    // Together the bones reach 80. The feet at distances 60 and about 58.3 can be reached; the one
    // at 100 cannot.
    const float thigh = 40, shin = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const V2 knee = Knee(c.hip, c.foot, thigh, shin, c.bend);
        if (c.reachable) {
            EXPECT_NEAR(Len(knee - c.hip), thigh, 1e-3f);
            EXPECT_NEAR(Len(c.foot - knee), shin, 1e-3f);
            // +1 bends toward Perp(foot - hip): the screen's left for a leg hanging down.
            EXPECT_GT(Dot(knee - c.hip, Perp(c.foot - c.hip)) * c.bend, 0);
        } else {
            // A stretched leg: the knee on the straight line, the thigh stretched in proportion.
            EXPECT_NEAR(Cross(c.foot - c.hip, knee - c.hip), 0, 1e-3f);
            // For the leg of 100 this is 40 * 100 / 80 = 50, which puts the knee at (100, 150).
            EXPECT_NEAR(Len(knee - c.hip), thigh * Len(c.foot - c.hip) / (thigh + shin), 1e-3f);
        }
    }
}
