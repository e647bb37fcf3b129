/*
 * Packs small frames whose painted area is known, then reads the result back through
 * engine::Atlas, so that the writer and the engine's reader have to agree on sizes, offsets and
 * pivots. Offset gives a frame with clear margins to trim and Full one with none. The markup
 * itself is checked with pugixml where the engine's view would hide the detail, and the written
 * picture is compared with the rectangles in its atlas.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <set>
#include <string>
#include <utility>

#include "engine/log/log.h"
#include "engine/render/atlas.h"
#include "tests/support/engine_fixture.h"
#include "tools/sprite_tool/sprite_sheet.h"

using namespace sprite_tool;

namespace {

class SpriteSheetTest : public testing_support::EngineTest {
protected:
    // A 40 x 30 frame whose only paint is a 10 x 8 block at (12, 5).
    static Canvas Offset() {
        // The margins differ on all four sides (12 left, 18 right, 5 top, 17 bottom), so mixing up
        // two sides or the two axes changes the expected numbers.
        Canvas c(40, 30);
        c.Fill(Shape::Polygon({{12, 5}, {22, 5}, {22, 13}, {12, 13}}), Hex(0xff8800));
        return c;
    }
    // Paint reaches all the edges, so trimming has nothing to take off.
    static Canvas Full(int w, int h) {
        Canvas c(w, h);
        c.Flood(Solid(Hex(0x3366ff)));
        return c;
    }
};

}  // namespace

TEST_F(SpriteSheetTest, TrimmedFramesReadBackInTheEngineAtTheirUntrimmedPlace) {
    SpriteSheet sheet;
    sheet.Add("walk0000", Offset());
    sheet.Add("walk0001", Full(16, 16));
    sheet.Add("whole0000", Offset(), Trim::None);
    sheet.Add("blank0000", Canvas(8, 8));
    sheet.Add("stand0000", Offset(), Trim::Standing);
    std::vector<SheetFrame> frames;
    int w = 0, h = 0;
    std::string error;
    ASSERT_TRUE(sheet.Pack(1024, &frames, &w, &h, &error)) << error;
    // The note holds "--", which XML does not allow inside a comment, and an "&". The parse below
    // fails if the note breaks the markup.
    const std::string xml = SpriteSheet::AtlasXml("walk.png", frames, 256, "feet at -- the bottom & centre");

    auto atlas = engine::Atlas::Parse(xml, "chars/", &error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->imagePath(), "chars/walk.png");
    // A frameSize of zero marks a frame stored whole; a trimmed one gives its untrimmed size and
    // where the kept part sat in it.
    struct Expect {
        const char* name;
        engine::Vec2 size, frameSize, frameOffset;
    };
    // For the standing frame the smaller side margin, 12, comes off both sides: 40 - 24 = 16 wide,
    // though the right side has 18 clear. Only the top is cut in height, 30 - 5 = 25, and the 17
    // clear rows below the paint stay.
    const Expect expects[] = {
        {"walk0000", {10, 8}, {40, 30}, {12, 5}},
        {"walk0001", {16, 16}, {0, 0}, {0, 0}},  // nothing to trim: written whole
        {"whole0000", {40, 30}, {0, 0}, {0, 0}},
        {"blank0000", {1, 1}, {8, 8}, {0, 0}},  // a clear frame keeps one pixel
        // The bottom and the middle stay: 12 off each side, 5 off the top.
        {"stand0000", {16, 25}, {40, 30}, {12, 5}},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.name);
        engine::SpritePtr s = atlas->Get(e.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->rect.w, e.size.x);
        EXPECT_EQ(s->rect.h, e.size.y);
        EXPECT_EQ(s->frameSize, e.frameSize);
        EXPECT_EQ(s->frameOffset, e.frameOffset);
        EXPECT_FLOAT_EQ(s->pixelsPerUnit, 256);
    }
    // The trimmed frame's pivot is the untrimmed frame's centre: 20 - 12 pixels in from its left, 15 - 5 down.
    engine::SpritePtr walk = atlas->Get("walk0000");
    // Pivots are fractions of the trimmed rectangle with y counted up from its bottom. That gives
    // 0.8 across and 1 - 1.25 = -0.25 up, below the rectangle, so a pivot must not be clamped to 0
    // to 1.
    EXPECT_NEAR(walk->pivot.x, 8.0f / 10, 1e-5f);
    EXPECT_NEAR(walk->pivot.y, 1 - 10.0f / 8, 1e-5f);

    // A standing frame's bottom centre is the untrimmed frame's, for readers that stand frames on it.
    engine::SpritePtr stand = atlas->Get("stand0000");
    // The cut is even on both sides, so the middle does not move: 12 + 16 / 2 = 20, half of 40.
    EXPECT_NEAR(stand->pivot.x, 0.5f, 1e-5f);

    // Every frame starts at a pixel of its own, so readers that merge frames by position keep them all.
    std::set<std::pair<int, int>> starts;
    // insert reports false for a pair already in the set. The blank frame takes part as well, with
    // the one pixel it keeps.
    for (const SheetFrame& f : frames) EXPECT_TRUE(starts.insert({f.x, f.y}).second) << f.name;
}

TEST_F(SpriteSheetTest, APixelsPerUnitOf100IsLeftUnsaidAndTheNoteIsAComment) {
    const std::string xml = SpriteSheet::AtlasXml("a.png", {}, 100, "a -- b");
    EXPECT_EQ(xml.find("pixelsPerUnit"), std::string::npos);
    pugi::xml_document doc;
    // pugixml drops comments by default; without parse_comments the first child would not be the
    // note.
    ASSERT_TRUE(doc.load_string(xml.c_str(), pugi::parse_default | pugi::parse_comments));
    // The double hyphen is split by a space, and a space is put at either end.
    EXPECT_STREQ(doc.first_child().value(), " a - - b ");
    EXPECT_STREQ(doc.child("TextureAtlas").attribute("imagePath").value(), "a.png");
}

// The first round adds "twice" two times, the second an empty name followed by a good one, so each
// round has a single reason to be refused. Both get the same message from Pack.
TEST_F(SpriteSheetTest, NamesMustBeUniqueAndPresent) {
    for (const char* bad : {"twice", ""}) {
        SpriteSheet sheet;
        sheet.Add(bad, Full(4, 4));
        sheet.Add(std::string(bad) == "twice" ? "twice" : "fine", Full(4, 4));
        std::vector<SheetFrame> frames;
        int w = 0, h = 0;
        std::string error;
        EXPECT_FALSE(sheet.Pack(64, &frames, &w, &h, &error));
        EXPECT_NE(error.find("is empty or used twice"), std::string::npos) << error;
    }
}

TEST_F(SpriteSheetTest, WritesThePictureWithEachFrameWhereTheAtlasSays) {
    testing_support::TempDir dir;
    SpriteSheet sheet;
    sheet.Add("a0000", Offset());
    sheet.Add("b0000", Full(16, 16));
    std::string error;
    ASSERT_TRUE(sheet.Write(dir.path(), "test", 100, "", &error)) << error;
    // A picture that did not load shows up as a width of 0, which the next line checks.
    const Canvas png = Canvas::Load(dir.File("test.png"), &error);
    ASSERT_GT(png.width(), 0) << error;
    auto atlas = engine::Atlas::Parse(testing_support::ReadFile(dir.File("test.xml")), "", &error);
    ASSERT_TRUE(atlas) << error;
    for (const char* name : {"a0000", "b0000"}) {
        engine::SpritePtr s = atlas->Get(name);
        ASSERT_NE(s, nullptr);
        // The two frames have different colours, so rectangles that were swapped in the atlas
        // would be noticed.
        const Rgba want = std::string(name) == "a0000" ? Hex(0xff8800) : Hex(0x3366ff);
        for (int y = 0; y < static_cast<int>(s->rect.h); ++y)
            for (int x = 0; x < static_cast<int>(s->rect.w); ++x) {
                // The atlas rectangle is used directly as a position in the picture. The block's
                // edges lie on whole pixels, so once trimmed it has no soft border and even its
                // outermost pixels must be opaque and in full colour.
                const Rgba got = png.At(static_cast<int>(s->rect.x) + x, static_cast<int>(s->rect.y) + y);
                ASSERT_NEAR(got.r, want.r, 0.01f) << name << " " << x << "," << y;
                ASSERT_NEAR(got.g, want.g, 0.01f) << name << " " << x << "," << y;
                ASSERT_NEAR(got.a, 1.0f, 0.01f) << name << " " << x << "," << y;
            }
    }
}
