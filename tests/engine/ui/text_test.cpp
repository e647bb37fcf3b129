/*
 * Checks how a Text component is rasterised and drawn: its colours, its line breaking, when it
 * makes its texture again, and what a missing font does. Each test sets properties on a Text and
 * runs a frame before looking, since layout and drawing happen there. One test reads real pixels
 * from an offscreen surface, and another counts draw calls on the null graphics backend.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/render/graphics.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

class TextTest : public ui_testing::UiTest {
protected:
    Text* MakeText(Rect r, const std::string& s, int size = 24) {
        auto* t = MakeRect(MakeCanvas()->object(), r, "Label")->object()->AddComponent<Text>();
        t->text = s;
        t->fontSize = size;
        return t;
    }
    void TearDown() override {
        // The font path is static, so the bad one set by the missing-font test would otherwise
        // carry over into later tests.
        Font::SetPath("");
        UiTest::TearDown();
    }
};

// The x extent of the pixels of one colour. The start values are inverted, so the first pixel
// found sets both ends, and a maxX of -1 means that none was found.
struct Span {
    int count = 0, minX = 1 << 30, maxX = -1;
};

}  // namespace

TEST_F(TextTest, ColourTagShowsItsColourOnTheOffscreenSurface) {
    ASSERT_TRUE(Graphics::InitSurface(240, 100));
    // U+2588 is a solid block, which gives large areas of pure colour to count. The last two
    // blocks have no tag and take the component's own blue.
    Text* t = MakeText({0, 0, 240, 100}, "<color=#FF0000>\u2588\u2588</color>\u2588\u2588", 60);
    t->color = Color(0, 0, 1);
    Step();  // laid out and drawn
    Span red, blue, other;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 240; ++x) {
            Color c;
            ASSERT_TRUE(Graphics::ReadPixel(x, y, c));
            // Nearly pure red and blue are sorted out first, then whatever else is bright enough
            // to see; darker pixels count as background and are skipped.
            Span* s = c.r > 0.9f && c.g < 0.1f && c.b < 0.1f   ? &red
                      : c.b > 0.9f && c.r < 0.1f && c.g < 0.1f ? &blue
                      : c.r + c.g + c.b > 0.3f                 ? &other
                                                               : nullptr;
            if (!s) continue;
            ++s->count;
            s->minX = std::min(s->minX, x);
            s->maxX = std::max(s->maxX, x);
        }
    EXPECT_GT(red.count, 500);
    EXPECT_GT(blue.count, 500);
    EXPECT_LT(red.maxX, blue.minX);  // the tagged blocks come first
    EXPECT_LT(other.count, red.count / 5);  // only anti-aliased edges are neither
}

TEST_F(TextTest, TextureIsMadeAgainOnlyWhenTextOrSizeChanges) {
    Text* t = MakeText({0, 0, 300, 200}, "Xin chào Việt Nam");
    Step();
    ASSERT_EQ(t->renderCount(), 1);
    ASSERT_NE(t->texture(), nullptr);
    struct Change {
        const char* name;
        std::function<void()> apply;
        bool rerenders;
    };
    // The changes pile up on one Text and the expected count goes with them, ending at 1 + 3 = 4.
    // Colour, placement and height leave the texture alone, while text, font size and width alter
    // what is in it.
    const Change changes[] = {
        {"colour", [&] { t->color = Color(1, 0, 0); }, false},
        {"alignment", [&] { t->alignment = Alignment::BottomRight; }, false},
        {"position", [&] { t->rectTransform()->anchoredPosition = {30, 40}; }, false},
        {"height", [&] { t->rectTransform()->sizeDelta.y = 150; }, false},
        {"same text again", [&] { t->text = std::string("Xin chào ") + "Việt Nam"; }, false},
        {"text", [&] { t->text = "Hà Nội"; }, true},
        {"font size", [&] { t->fontSize = 30; }, true},
        {"wrapping width", [&] { t->rectTransform()->sizeDelta.x = 120; }, true},
    };
    int expected = 1;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        c.apply();
        Step(2);
        expected += c.rerenders ? 1 : 0;
        EXPECT_EQ(t->renderCount(), expected);
    }
}

TEST_F(TextTest, WrapsAtTheRectWidthAndTruncatesToItsHeight) {
    Text* t = MakeText({0, 0, 1000, 1000}, "one two three four five six");
    Step();
    EXPECT_EQ(t->lineCount(), 1);
    const Vec2 one = t->PreferredSize();
    EXPECT_GT(one.x, 100);
    // Narrow enough for about two words a line.
    t->rectTransform()->sizeDelta.x = one.x / 2.2f;
    Step();
    const int lines = t->lineCount();
    EXPECT_GE(lines, 3);
    const int texHeight = t->texture()->height();
    // The texture is a stack of lines of equal whole-pixel height, so its height divides evenly by
    // their number.
    EXPECT_EQ(texHeight % lines, 0);
    // A word too long for any line still shows, broken by letters.
    t->text = "Supercalifragilisticexpialidocious";
    t->rectTransform()->sizeDelta.x = 60;
    Step();
    EXPECT_GT(t->lineCount(), 2);
    EXPECT_LE(t->texture()->width(), 60);
    // Overflow keeps the paragraph on one line however narrow.
    t->horizontalOverflow = Text::HorizontalOverflow::Overflow;
    Step();
    EXPECT_EQ(t->lineCount(), 1);
    // Newlines always break; an empty text draws nothing.
    t->text = "a\nb\n\nc";
    Step();
    // The empty line between b and c counts too. Horizontal overflow is still on from the step
    // above, so this also shows that it does not stop newlines from breaking.
    EXPECT_EQ(t->lineCount(), 4);
    t->text = "";
    Step();
    EXPECT_EQ(t->texture(), nullptr);
}

TEST_F(TextTest, TruncatedLinesAreNotDrawn) {
    Graphics::InitNull(540, 960);
    Text* t = MakeText({0, 0, 400, 1000}, "a\nb\nc\nd");
    Step();
    // The counter covers the latest frame and does not run on: the last check below expects this
    // same number again.
    const int64_t all = Graphics::drawCalls();
    const float lineHeight = t->PreferredSize().y / 4;
    // Two and a half lines fit two whole ones. The half-visible third line is dropped along with
    // the fourth, which makes two draw calls fewer, one for each line.
    t->rectTransform()->sizeDelta.y = lineHeight * 2.5f;
    Step();
    EXPECT_EQ(Graphics::drawCalls(), all - 2);
    t->verticalOverflow = Text::VerticalOverflow::Overflow;
    Step();
    EXPECT_EQ(Graphics::drawCalls(), all);
}

TEST_F(TextTest, MissingFontLogsOnceAndDrawsNothing) {
    LogCapture cap;
    Font::SetPath("/nowhere/NoSuchFont.ttf");
    Text* t = MakeText({0, 0, 200, 50}, "hello");
    // The font is missing in all three frames, yet only the first failure may be logged.
    Step(3);
    EXPECT_EQ(t->texture(), nullptr);
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Font could not be opened: /nowhere/NoSuchFont.ttf"));
}
