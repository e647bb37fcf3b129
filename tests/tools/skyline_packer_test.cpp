/*
 * Tries the rectangle packer on fixed and generated sizes and judges most layouts by rules instead
 * of exact positions. A shared helper takes the sizes asked for and the placements returned, in
 * the same order, and checks that no two come closer than the padding, that they stay inside the
 * width and that the reported height is the one used. Further tests pin the height of a known
 * layout, the refusals and how tightly the best sheet is filled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/sprite_tool/skyline_packer.h"

using sprite_tool::PackedRect;
using sprite_tool::SkylinePacker;

namespace {

// Each rectangle, grown by the padding to its right and below, overlaps no other.
void ExpectApartAndInside(const std::vector<PackedRect>& sizes, const std::vector<PackedRect>& placed, int width,
                          int height, int padding) {
    // Ends just this helper, not the calling test; it keeps placed[i] and sizes[i] valid below.
    ASSERT_EQ(placed.size(), sizes.size());
    int bottom = 0;
    for (size_t i = 0; i < placed.size(); ++i) {
        const PackedRect& a = placed[i];
        EXPECT_EQ(a.w, sizes[i].w);
        EXPECT_EQ(a.h, sizes[i].h);
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + a.w, width) << "rect " << i;
        bottom = std::max(bottom, a.y + a.h);
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const PackedRect& b = placed[j];
            // A gap along one axis is enough. With padding 2, a rectangle at x 0 and 50 wide lets
            // its neighbour begin at 52 or later.
            const bool apart = a.x + a.w + padding <= b.x || b.x + b.w + padding <= a.x || a.y + a.h + padding <= b.y ||
                               b.y + b.h + padding <= a.y;
            EXPECT_TRUE(apart) << "rects " << i << " and " << j;
        }
    }
    // The height ends at the lowest rectangle, with no padding counted beneath it.
    EXPECT_EQ(bottom, height);
}

std::vector<PackedRect> Sizes(std::initializer_list<std::pair<int, int>> wh) {
    std::vector<PackedRect> out;
    for (auto [w, h] : wh) out.push_back({0, 0, w, h});
    return out;
}

}  // namespace

TEST(SkylinePackerTest, PlacesEveryRectangleApartInsideTheSheet) {
    struct Case {
        std::string name;
        int width, padding;
        std::vector<PackedRect> sizes;
    };
    std::vector<PackedRect> frames(12, PackedRect{0, 0, 176, 280});
    std::vector<PackedRect> mixed;
    // Fixed arithmetic instead of random numbers: widths stay within 20 to 169 and heights within
    // 10 to 209, the same in each run.
    for (int i = 0; i < 40; ++i) mixed.push_back({0, 0, 20 + (i * 37) % 150, 10 + (i * 53) % 200});
    const Case cases[] = {
        {"one", 64, 2, Sizes({{64, 10}})},
        {"a row of frames alike", 1024, 2, frames},
        {"mixed sizes", 512, 2, mixed},
        {"mixed sizes without padding", 512, 0, mixed},
        {"exactly the sheet's width", 100, 2, Sizes({{100, 5}, {49, 5}, {49, 5}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PackedRect> placed;
        int height = 0;
        ASSERT_TRUE(SkylinePacker::Pack(c.width, c.padding, c.sizes, &placed, &height));
        ExpectApartAndInside(c.sizes, placed, c.width, height, c.padding);
    }
}

TEST(SkylinePackerTest, FillsRowsBeforeGrowingTaller) {
    // Four 50-wide frames fit two rows of a 104-wide sheet with 2 pixels between.
    std::vector<PackedRect> placed;
    int height = 0;
    ASSERT_TRUE(SkylinePacker::Pack(104, 2, Sizes({{50, 30}, {50, 30}, {50, 30}, {50, 30}}), &placed, &height));
    // 30 + 2 + 30: two rows and the one gap between them.
    EXPECT_EQ(height, 62);
}

TEST(SkylinePackerTest, RefusesWhatCannotFit) {
    std::vector<PackedRect> placed;
    int height = 0, width = 0;
    EXPECT_FALSE(SkylinePacker::Pack(100, 2, Sizes({{40, 10}, {101, 10}}), &placed, &height));
    EXPECT_FALSE(SkylinePacker::Pack(100, 2, Sizes({{0, 10}}), &placed, &height));
    // More area than a 512 square holds.
    std::vector<PackedRect> many(30, PackedRect{0, 0, 200, 200});
    // 30 x 200 x 200 is 1,200,000 pixels against 262,144.
    EXPECT_FALSE(SkylinePacker::PackBest(512, 2, many, &placed, &width, &height));
}

TEST(SkylinePackerTest, TheBestSheetStaysWithinItsSidesAndIsNoWiderThanUsed) {
    std::vector<PackedRect> sizes;
    for (int i = 0; i < 54; ++i) sizes.push_back({0, 0, 150 + (i * 13) % 60, 250 + (i * 7) % 60});
    std::vector<PackedRect> placed;
    int width = 0, height = 0;
    ASSERT_TRUE(SkylinePacker::PackBest(4096, 2, sizes, &placed, &width, &height));
    EXPECT_LE(width, 4096);
    EXPECT_LE(height, 4096);
    ExpectApartAndInside(sizes, placed, width, height, 2);
    int right = 0;
    for (const PackedRect& r : placed) right = std::max(right, r.x + r.w);
    // No empty columns are left: the width returned is the right edge of the furthest rectangle.
    EXPECT_EQ(right, width);
    // Not much wasted: the frames cover most of the sheet.
    long area = 0;
    for (const PackedRect& r : sizes) area += static_cast<long>(r.w) * r.h;
    EXPECT_GT(static_cast<double>(area) / (static_cast<double>(width) * height), 0.75);
}
