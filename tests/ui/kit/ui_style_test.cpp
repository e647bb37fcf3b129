// Where the style kits put what they make: each kit's placing rule (menus by
// top-left or top-right corner, screens by the centre on an anchor point,
// boxes from their top edge, the settings rows from their right edge) laid
// out in one parent, with the words of a pill button filling the button.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"
#include "ui/kit/menu_style.h"
#include "ui/kit/popup_style.h"
#include "ui/kit/screen_style.h"
#include "ui/kit/ui_style.h"

namespace {

using Placing = UiStyle::Placing;

// Turns a rectangle into text such as "30,45 50x20", so a failed comparison prints readable
// numbers. The stream's default six significant digits also hide tiny float differences.
std::string Shown(const engine::Rect& r) {
    std::ostringstream out;
    out << r.x << "," << r.y << " " << r.w << "x" << r.h;
    return out.str();
}

// The parent is deliberately off the origin and not square, so a rule that forgets the parent's
// offset or swaps the axes gives different numbers.
class UiStyleTest : public testing_support::EngineTest {
protected:
    engine::Object* parent = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        engine::Canvas* canvas = engine::Canvas::Create("Canvas");
        // 300 x 200 with its top-left corner at 20, 40: right edge 320, bottom 240, centre 170, 140.
        parent = UiStyle::Place(canvas->object(), "Parent", Placing::TopLeft({20, 40, 300, 200}))->object();
    }
};

// Expected rectangles include the parent's offset, with y growing downwards. From the top-left,
// {10, 5} gives 20 + 10 = 30 and 40 + 5 = 45. From the right, the 10 is a gap to the right edge:
// 320 - 10 - 50 = 260. A screen offset moves the centre instead: {-60, 30} from the corner 320, 40
// is 260, 70, and half of 80 x 40 less gives 220, 50.
TEST_F(UiStyleTest, EachKitPlacesByItsOwnRule) {
    // One row of the table: a name for failure messages, a maker that places something under the
    // given parent, and the rectangle it should end up with.
    struct Case {
        const char* what;
        std::function<engine::Object*(engine::Object*)> make;
        engine::Rect rect;
    } cases[] = {
        {"menu rect from the top-left",
         [](engine::Object* p) { return MenuStyle::Rect(p, "R", {10, 5, 50, 20})->object(); }, {30, 45, 50, 20}},
        {"menu rect from the top-right",
         [](engine::Object* p) { return MenuStyle::RectFromRight(p, "R", {10, 5, 50, 20})->object(); },
         {260, 45, 50, 20}},
        {"menu pill button",
         [](engine::Object* p) {
             // Same top-left rule as a plain menu rectangle: 20 + 10 = 30 and 40 + 150 = 190.
             return MenuStyle::PillButton(p, "B", {10, 150, 120, 40}, "Go", MenuStyle::kPink, MenuStyle::kInk)->object();
         },
         {30, 190, 120, 40}},
        {"menu label",
         [](engine::Object* p) { return MenuStyle::Label(p, "L", {0, 0, 80, 30}, 20, MenuStyle::kGold)->object(); },
         {20, 40, 80, 30}},
        {"screen rect centred on the parent's centre",
         [](engine::Object* p) { return ScreenStyle::Place(p, "R", {0.5f, 0.5f}, {0, 0}, {100, 40})->object(); },
         {120, 120, 100, 40}},
        {"screen rect centred off the top-right corner",
         [](engine::Object* p) { return ScreenStyle::Place(p, "R", {1, 0}, {-60, 30}, {80, 40})->object(); },
         {220, 50, 80, 40}},
        {"screen pill button off the bottom edge",
         [](engine::Object* p) {
             // The anchor is the middle of the bottom edge, 170, 240. Thirty up puts the centre at
             // 170, 210, and half of 200 x 50 less gives 70, 185.
             return ScreenStyle::PillButton(p, "B", {0.5f, 1}, {0, -30}, {200, 50}, "PLAY", ScreenStyle::kPink)
                 ->object();
         },
         {70, 185, 200, 50}},
        {"box title hanging from the top edge",
         [](engine::Object* p) { return PopupStyle::AddTitle(p, 24, 260)->object(); }, {40, 64, 260, 44}},
        {"box button before the box lays it out",
         [](engine::Object* p) { return PopupStyle::AddButton(p, "B", true, nullptr)->object(); },
         {50, 40, 240, 64}},
        {"a corner on a point of the right edge",
         [](engine::Object* p) { return UiStyle::Place(p, "R", Placing::At({1, 0.5f}, {-14, 0}, {76, 40}))->object(); },
         {230, 120, 76, 40}},
        {"centred under the top edge, wider than the parent",
         [](engine::Object* p) {
             // The centre is at 170, 40 + 70 = 110, so the left edge is 170 - 230 = -60. Being
             // wider than the parent neither clips nor shifts the box. In the row after this one
             // the margins run left, top, right, bottom: 300 - 8 - 12 = 280 wide and 200 - 4 - 6 =
             // 190 high.
             return UiStyle::Place(p, "R", Placing::Centred({0.5f, 0}, {0, 70}, {460, 56}))->object();
         },
         {-60, 82, 460, 56}},
        {"filling the parent inside margins",
         [](engine::Object* p) { return UiStyle::Fill(p, "R", 8, 4, 12, 6)->object(); }, {28, 44, 280, 190}},
    };
    // Everything is made under the one parent first and stepped once, so the rows also show that
    // siblings don't push each other about.
    std::vector<engine::Object*> made;
    for (const Case& c : cases) made.push_back(c.make(parent));
    Step();
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(Shown(engine::RectTransform::Of(made[i])->rect()), Shown(cases[i].rect)) << cases[i].what;
}

// Covers both kits that make pill buttons, and the lookup that finds the label again from the
// button alone.
TEST_F(UiStyleTest, APillButtonsWordsFillItAndAreFoundAgain) {
    engine::Button* menu = MenuStyle::PillButton(parent, "Menu", {0, 0, 140, 40}, "Play week", MenuStyle::kGold,
                                                 MenuStyle::kInk, 18);
    engine::Button* screen = ScreenStyle::PillButton(parent, "Screen", {0.5f, 0.5f}, {0, 0}, {160, 70}, "PLAY",
                                                     ScreenStyle::kViolet);
    // A rounded button made without words, for the case where there is no label to find.
    engine::Button* plain = UiStyle::RoundedButton(parent, "Plain", Placing::TopLeft({0, 100, 40, 40}),
                                                   UiStyle::kSky, 20);
    Step();
    // The two buttons differ in size and in placing rule, but their labels must meet the same
    // conditions.
    for (engine::Button* button : {menu, screen}) {
        SCOPED_TRACE(button->name());
        engine::Text* label = UiStyle::ButtonLabel(button);
        ASSERT_NE(label, nullptr);
        // Compares the laid-out rectangles, so the label has to match the button in position as
        // well as size.
        EXPECT_EQ(Shown(engine::RectTransform::Of(label->object())->rect()),
                  Shown(engine::RectTransform::Of(button->object())->rect()));
        EXPECT_TRUE(label->bold);
        EXPECT_FALSE(label->raycastTarget) << "a touch on the words presses the button";
    }
    EXPECT_EQ(MenuStyle::ButtonLabel(menu)->text, "Play week");
    // Words wider than the button run past its sides instead of wrapping onto a second line.
    EXPECT_EQ(MenuStyle::ButtonLabel(menu)->horizontalOverflow, engine::Text::HorizontalOverflow::Overflow);
    EXPECT_EQ(ScreenStyle::ButtonLabel(screen)->text, "PLAY");
    // A button without a label and a null button both give null, so callers can test the result
    // alone.
    EXPECT_EQ(UiStyle::ButtonLabel(plain), nullptr);
    EXPECT_EQ(UiStyle::ButtonLabel(nullptr), nullptr);
}

}  // namespace
