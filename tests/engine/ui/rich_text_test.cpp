/*
 * Runs a table of strings through RichText::Parse and compares the runs that come back, each
 * holding its text, whether a tag coloured it, and the colour; Strip is checked once on a single
 * tag.
 */
#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"

using namespace engine;

TEST(RichTextTest, ParsesColourTagsAndKeepsWhatIsNotOne) {
    // The eight-digit tag #00FF0080 carries alpha in its last two digits, so the nested case needs
    // this half-transparent green.
    const Color red(1, 0, 0), green(0, 1, 0), halfGreen = Color::FromRGBA8(0, 255, 0, 0x80);
    struct Case {
        const char* name;
        const char* text;
        std::vector<RichRun> runs;
    };
    // A tag without its partner stays in the text and joins its neighbours: with the outer tag
    // unclosed, that tag and the "a" after it form one uncoloured run, while the closed green pair
    // inside still takes effect.
    const Case cases[] = {
        {"plain", "Hạ Long Bay", {{"Hạ Long Bay", false, {}}}},
        {"one tag", "a<color=#FF0000>b</color>c", {{"a", false, {}}, {"b", true, red}, {"c", false, {}}}},
        {"lower-case hex and quotes", "<color=\"#ff0000\">x</color>", {{"x", true, red}}},
        {"nested, innermost wins", "<color=#FF0000>r<color=#00FF0080>g</color>r</color>",
         {{"r", true, red}, {"g", true, halfGreen}, {"r", true, red}}},
        {"neighbours of one colour merge", "<color=#FF0000>a</color><color=#ff0000>b</color>", {{"ab", true, red}}},
        {"named colour is not a tag", "<color=red>x</color>", {{"<color=red>x</color>", false, {}}}},
        {"other tags stay as text", "<b>bold</b> <size=3>", {{"<b>bold</b> <size=3>", false, {}}}},
        {"short hex stays", "<color=#12345>x</color>", {{"<color=#12345>x</color>", false, {}}}},
        {"unclosed", "<color=#FF0000>abc", {{"<color=#FF0000>abc", false, {}}}},
        {"unclosed outer, closed inner", "<color=#FF0000>a<color=#00FF00>b</color>",
         {{"<color=#FF0000>a", false, {}}, {"b", true, green}}},
        {"close without open", "ab</color>", {{"ab</color>", false, {}}}},
        {"lone angle brackets", "1 < 2 > 0", {{"1 < 2 > 0", false, {}}}},
        {"empty inside", "<color=#FF0000></color>x", {{"x", false, {}}}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RichText::Parse(c.text), c.runs);
    }
    EXPECT_EQ(RichText::Strip("a<color=#00FF00>b</color>c"), "abc");
}
