/*
 * Checks that ScrollUtils::SnapTo scrolls a view until a given child sits at its start, without
 * going past the end of the content. MakeScroll builds a fresh canvas, view and row of cells for
 * one axis and steps once so that the layout is ready. The tests then snap to a cell and read the
 * offset back.
 */
#include "foundation/scroll_utils.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "tests/support/engine_fixture.h"

using engine::RectTransform;
using engine::Vec2;

namespace {

// A 300 x 400 view at the canvas's top-left whose content holds ten 100-unit
// cells along the axis it scrolls, its top-left anchored at the view's.
class ScrollUtilsTest : public testing_support::EngineTest {
protected:
    engine::ScrollRect* MakeScroll(bool vertical) {
        engine::Canvas* canvas = engine::Canvas::Create("Canvas");
        canvas->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
        RectTransform* view = RectTransform::Create("Scroll", canvas->object());
        view->anchorMin = view->anchorMax = view->pivot = {0, 0};
        view->sizeDelta = {300, 400};
        auto* scroll = view->object()->AddComponent<engine::ScrollRect>();
        RectTransform* content = RectTransform::Create("Content", view->object());
        content->anchorMin = content->anchorMax = content->pivot = {0, 0};
        content->sizeDelta = vertical ? Vec2{300, 1000} : Vec2{1000, 400};
        scroll->content = content;
        scroll->vertical = vertical;
        scroll->horizontal = !vertical;
        // A test may call this several times and destroy the earlier canvas in between, which
        // leaves the old pointers dangling.
        cells.clear();
        for (int i = 0; i < 10; ++i) {
            RectTransform* cell = RectTransform::Create("Cell", content->object());
            cell->anchorMin = cell->anchorMax = {0, 0};
            cell->pivot = {0, 0};
            cell->sizeDelta = vertical ? Vec2{300, 100} : Vec2{100, 400};
            cell->anchoredPosition = vertical ? Vec2{0, 100.0f * i} : Vec2{100.0f * i, 0};
            cells.push_back(cell);
        }
        Step();
        return scroll;
    }
    std::vector<RectTransform*> cells;
};

}  // namespace

TEST_F(ScrollUtilsTest, SnappingBringsTheChildToTheViewsStartWithinTheContentsLimits) {
    struct Case {
        bool vertical;
        int cell;
        float offset;  // along the scrolled axis
    };
    // The furthest offset is content size minus view size: 1000 - 400 = 600 down, 1000 - 300 = 700
    // across. Cell 9 starts at 900 and stops at 600; cell 8 across starts at 800 and stops at 700.
    const Case cases[] = {
        {true, 3, 300}, {true, 0, 0}, {true, 5, 500},
        {true, 9, 600},  // past the end: as far as the content goes
        {false, 2, 200}, {false, 8, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.vertical ? "vertical" : "horizontal") << " cell " << c.cell);
        engine::ScrollRect* scroll = MakeScroll(c.vertical);
        ScrollUtils::SnapTo(scroll, cells[static_cast<size_t>(c.cell)]);
        Step();
        const Vec2 offset = scroll->scrollOffset();
        EXPECT_NEAR(c.vertical ? offset.y : offset.x, c.offset, 0.01f);
        EXPECT_NEAR(c.vertical ? offset.x : offset.y, 0, 0.01f);  // the other axis does not move
        // The parent is the canvas, so the whole tree goes before the next case builds its own.
        engine::World::DestroyImmediate(scroll->object()->parent());
    }
}

TEST_F(ScrollUtilsTest, SnappingWithNothingToSnapToChangesNothing) {
    engine::ScrollRect* scroll = MakeScroll(true);
    // Starts from a non-zero offset, so a wrong reset to 0 would show.
    ScrollUtils::SnapTo(scroll, cells[4]);
    ScrollUtils::SnapTo(nullptr, cells[2]);
    ScrollUtils::SnapTo(scroll, nullptr);
    Step();
    EXPECT_NEAR(scroll->scrollOffset().y, 400, 0.01f);
    // Kept here because the scroll no longer leads to its content once the field is cleared.
    RectTransform* content = scroll->content.get();
    scroll->content = nullptr;
    ScrollUtils::SnapTo(scroll, cells[1]);
    // Offset 400 is the content moved up by 400; a snap to cell 1 would have left -100.
    EXPECT_EQ(content->anchoredPosition, (Vec2{0, -400}));
}
