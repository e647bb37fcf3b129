/*
 * Checks where rects end up on the screen, in pixels, once anchors, canvas scale, safe area and
 * layout groups have been applied. Nothing is looked at as a picture: the tests set layout fields,
 * step a frame to have the rects worked out, and compare the screen rect with numbers computed by
 * hand. A rect read before that step would not yet reflect the new fields. The y axis points down,
 * so a larger y is lower on the screen.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/safe_area_fitter.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

class LayoutTest : public ui_testing::UiTest {};

// The margin of 0.05 pixel absorbs the rounding of expected values such as 13.3333. The text goes
// with each number so that a failure tells which rect it was.
void ExpectRectNear(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.05f) << what;
    EXPECT_NEAR(got.y, want.y, 0.05f) << what;
    EXPECT_NEAR(got.w, want.w, 0.05f) << what;
    EXPECT_NEAR(got.h, want.h, 0.05f) << what;
}

}  // namespace

TEST_F(LayoutTest, AnchoredRectsFollowTheScreenAndTheCanvasScale) {
    struct Case {
        const char* name;
        int screenW, screenH;
        Canvas::ScaleMode mode;
        float match;  // or the constant scale factor
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Vec3 scale;
        Rect expected;  // screen pixels
    };
    const Vec2 mid{0.5f, 0.5f};
    const auto kWith = Canvas::ScaleMode::ScaleWithScreenSize;
    const auto kConst = Canvas::ScaleMode::ConstantPixelSize;
    // The box is laid out in canvas units and then scaled. At 1080 x 1920 the scale is 1080 / 540
    // = 2, so 100 x 50 becomes 200 x 100, centred from (440, 910). Halfway between a width ratio
    // of 2 and a height ratio of 1 the scale is their geometric mean, 1.4142. For the top bar it
    // is 1.3333: 540 - 20 = 520 units give 693.3333 pixels, starting 10 units in.
    const Case cases[] = {
        {"reference screen", 540, 960, kWith, 0, mid, mid, mid, {0, 0}, {100, 50}, {1, 1, 1}, {220, 455, 100, 50}},
        {"double size", 1080, 1920, kWith, 0, mid, mid, mid, {0, 0}, {100, 50}, {1, 1, 1}, {440, 910, 200, 100}},
        {"wide, match width", 1080, 960, kWith, 0, mid, mid, mid, {0, 0}, {100, 50}, {1, 1, 1}, {440, 430, 200, 100}},
        {"wide, match height", 1080, 960, kWith, 1, mid, mid, mid, {0, 0}, {100, 50}, {1, 1, 1}, {490, 455, 100, 50}},
        {"wide, halfway", 1080, 960, kWith, 0.5f, mid, mid, mid, {0, 0}, {100, 50}, {1, 1, 1},
         {540 - 70.7107f, 480 - 35.3553f, 141.4214f, 70.7107f}},
        {"bottom-right corner", 1080, 1920, kWith, 0, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {80, 40}, {1, 1, 1},
         {900, 1820, 160, 80}},
        {"top bar stretched across", 720, 1280, kWith, 0, {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-20, 100}, {1, 1, 1},
         {13.3333f, 6.6667f, 693.3333f, 133.3333f}},
        {"constant pixel size", 800, 600, kConst, 1.5f, mid, mid, mid, {0, 0}, {100, 50}, {1, 1, 1},
         {325, 262.5f, 150, 75}},
        {"scaled about its pivot", 540, 960, kWith, 0, mid, mid, mid, {0, 0}, {100, 50}, {2, 2, 1}, {170, 430, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case brings its own screen size, which must be in place before the step that works
        // out the canvas scale.
        Graphics::InitNull(c.screenW, c.screenH);
        Canvas* canvas = Canvas::Create("Canvas");
        canvas->scaleMode = c.mode;
        canvas->referenceResolution = {540, 960};
        // One table column feeds both fields, and the scale mode decides which counts. With a
        // match of 0 the factor is 0 as well, yet the box is still expected at its full scaled
        // size.
        canvas->matchWidthOrHeight = c.match;
        canvas->scaleFactor = c.match;
        auto* rt = RectTransform::Create("Box", canvas->object());
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.position;
        rt->sizeDelta = c.size;
        rt->transform().SetLocalScale(c.scale);
        Step();
        ExpectRectNear(rt->screenRect(), c.expected, c.name);
        World::DestroyImmediate(canvas->object());
    }
}

TEST_F(LayoutTest, ChildrenResolveInsideTheirParentAndFollowItsMoves) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect(canvas->object(), {100, 100, 200, 200}, "Panel");
    auto* inner = RectTransform::Create("Inner", panel->object());
    // The insets run left, top, right, bottom. Inside the 200 x 200 panel at (100, 100) that
    // leaves 200 - 10 - 30 = 160 across and 200 - 20 - 40 = 140 down, from (110, 120).
    inner->Stretch(10, 20, 30, 40);
    Step();
    ExpectRectNear(inner->screenRect(), {110, 120, 160, 140}, "stretched with insets");
    // An offset on the parent's transform carries the child along.
    panel->transform().SetLocalPosition({50, -25, 0});
    Step();
    ExpectRectNear(inner->screenRect(), {160, 95, 160, 140}, "moved parent");
    // Hit tests must follow the move too: the first point is just inside the new corner, the
    // second just inside the old one and now outside.
    EXPECT_TRUE(inner->ContainsScreenPoint({161, 96}));
    EXPECT_FALSE(inner->ContainsScreenPoint({111, 121}));
    // Out of an active canvas nothing is laid out.
    canvas->object()->SetActive(false);
    Step();
    EXPECT_FALSE(inner->resolved());
    EXPECT_EQ(inner->canvas(), nullptr);
}

TEST_F(LayoutTest, SafeAreaFitterKeepsContentOutOfTheNotch) {
    Canvas* canvas = Canvas::Create("Canvas");  // reference 540 x 960, one unit a pixel here
    auto* safe = RectTransform::Create("Safe", canvas->object());
    safe->object()->AddComponent<SafeAreaFitter>();
    Step();
    ExpectRectNear(safe->screenRect(), {0, 0, 540, 960}, "desktop: the whole screen");
    // Leaves 44 pixels free at the top and 960 - 44 - 882 = 34 at the bottom.
    Screen::SetSafeArea({0, 44, 540, 882});
    Step();
    ExpectRectNear(safe->screenRect(), {0, 44, 540, 882}, "phone with a notch");
    // The safe area is set through a static call and not on an object of this test, so it is put
    // back by hand here.
    Screen::ResetSafeArea();
}

TEST_F(LayoutTest, LayoutGroupsLineChildrenUpWithPaddingAndSpacing) {
    Canvas* canvas = MakeCanvas();
    auto* column = MakeRect(canvas->object(), {10, 10, 200, 400}, "Column");
    auto* v = column->object()->AddComponent<VerticalLayoutGroup>();
    v->padding = {5, 10, 5, 0};
    v->spacing = 4;
    // Lets the column set its children's width: they ask for 10 and get 200 less 5 on each side,
    // which is 190.
    v->controlChildCross = true;
    std::vector<RectTransform*> items;
    for (float h : {30.0f, 50.0f, 20.0f}) items.push_back(MakeRect(column->object(), {0, 0, 10, h}, "Item"));
    auto* hidden = MakeRect(column->object(), {0, 0, 10, 999}, "Hidden");
    hidden->object()->SetActive(false);

    auto* row = MakeRect(canvas->object(), {10, 500, 0, 40}, "Row");
    auto* hg = row->object()->AddComponent<HorizontalLayoutGroup>();
    hg->spacing = 10;
    // The row starts with no width and takes it from its content: 60 + 10 + 40 = 110.
    hg->fitContent = true;
    hg->childAlignment = Alignment::Center;
    auto* a = MakeRect(row->object(), {0, 0, 60, 20}, "A");
    auto* b = MakeRect(row->object(), {0, 0, 40, 40}, "B");
    Step();

    // The first item starts at 10 plus the top padding of 10. Each next one adds the height before
    // it and the spacing: 20 + 30 + 4 = 54, then 54 + 50 + 4 = 108.
    ExpectRectNear(items[0]->screenRect(), {15, 20, 190, 30}, "first");
    ExpectRectNear(items[1]->screenRect(), {15, 54, 190, 50}, "second");
    ExpectRectNear(items[2]->screenRect(), {15, 108, 190, 20}, "third");
    ExpectRectNear(row->screenRect(), {10, 500, 110, 40}, "row fits its children");
    // A is 20 high in a row of 40, so it sits 10 below the row's top. B fills the height and
    // starts at 10 + 60 + 10 = 80.
    ExpectRectNear(a->screenRect(), {10, 510, 60, 20}, "centred across");
    ExpectRectNear(b->screenRect(), {80, 500, 40, 40}, "after the spacing");
}
