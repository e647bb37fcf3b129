/*
 * Checks the setters that place a rect by its distance from one edge of its parent, or set one
 * size or local coordinate. The fixture builds a 400 x 300 panel; each edge case makes a fresh
 * inset rect in it, calls one setter, steps the engine and compares the resulting rect. The same
 * cases run at several pivots, because a resize alone spreads around the pivot and the setter has
 * to shift the position to hold the opposite edge.
 */
#include "foundation/rect_edge_utils.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

namespace {

class RectEdgeUtilsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Canvas* canvas = engine::Canvas::Create("Canvas");
        canvas->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
        parent = RectTransform::Create("Panel", canvas->object());
        // Anchors and pivot share one corner, so the expected rects can be counted from the
        // panel's top-left.
        parent->anchorMin = parent->anchorMax = parent->pivot = {0, 0};
        parent->sizeDelta = {400, 300};
    }
    // A rect stretched over the panel, inset 10 left, 20 top, 30 right, 40 bottom, at a pivot.
    RectTransform* Inset(Vec2 pivot) {
        RectTransform* rt = RectTransform::Create("Rect", parent->object());
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->pivot = pivot;
        // With stretched anchors sizeDelta is added to the parent's size: 400 - 40 = 360 wide, 300
        // - 60 = 240 high.
        rt->sizeDelta = {-40, -60};
        // Left edge 10 and top edge 20 from the panel's: position - pivot * size.
        rt->anchoredPosition = {10 + pivot.x * -40, 20 + pivot.y * -60};
        return rt;
    }
    RectTransform* parent = nullptr;
};

}  // namespace

TEST_F(RectEdgeUtilsTest, EachEdgeMovesAloneWhateverThePivot) {
    struct Case {
        const char* name;
        std::function<void(RectTransform*)> set;
        Rect rect;  // in the panel, x right and y down
    };
    // The edge opposite the one set must stay put. Left 50 keeps the right edge at 370, so the
    // width is 370 - 50 = 320; right -20 puts that edge at 420, 20 outside the panel, for a width
    // of 410.
    const Case cases[] = {
        {"as made", [](RectTransform*) {}, {10, 20, 360, 240}},
        {"left 50", [](RectTransform* r) { RectEdgeUtils::SetLeft(r, 50); }, {50, 20, 320, 240}},
        {"right 0", [](RectTransform* r) { RectEdgeUtils::SetRight(r, 0); }, {10, 20, 390, 240}},
        {"right -20", [](RectTransform* r) { RectEdgeUtils::SetRight(r, -20); }, {10, 20, 410, 240}},
        {"top 100", [](RectTransform* r) { RectEdgeUtils::SetTop(r, 100); }, {10, 100, 360, 160}},
        {"bottom 0", [](RectTransform* r) { RectEdgeUtils::SetBottom(r, 0); }, {10, 20, 360, 280}},
        {"bottom 140", [](RectTransform* r) { RectEdgeUtils::SetBottom(r, 140); }, {10, 20, 360, 140}},
    };
    for (Vec2 pivot : {Vec2{0, 0}, Vec2{0.5f, 0.5f}, Vec2{1, 0.25f}}) {
        for (const Case& c : cases) {
            RectTransform* rt = Inset(pivot);
            c.set(rt);
            Step();
            SCOPED_TRACE(testing::Message() << c.name << ", pivot " << pivot.x << "," << pivot.y);
            const Rect got = rt->rect();
            EXPECT_NEAR(got.x, c.rect.x, 0.01f);
            EXPECT_NEAR(got.y, c.rect.y, 0.01f);
            EXPECT_NEAR(got.w, c.rect.w, 0.01f);
            EXPECT_NEAR(got.h, c.rect.h, 0.01f);
            engine::World::DestroyImmediate(rt->object());
        }
    }
}

TEST_F(RectEdgeUtilsTest, SizesAndLocalPlacesSetOneNumberEach) {
    RectTransform* rt = RectTransform::Create("Rect", parent->object());
    rt->sizeDelta = {80, 60};
    rt->transform().SetLocalPosition({3, 4, 5});
    RectEdgeUtils::SetWidth(rt, 120);
    RectEdgeUtils::SetHeight(rt, 30);
    EXPECT_EQ(rt->sizeDelta, (Vec2{120, 30}));
    RectEdgeUtils::SetLocalX(rt, 9);
    // Setting one local coordinate keeps the other and zeroes z, which is why z starts at 5.
    EXPECT_EQ(rt->transform().localPosition(), (engine::Vec3{9, 4, 0}));
    rt->transform().SetLocalPosition({3, 4, 5});
    RectEdgeUtils::SetLocalY(rt, -2);
    EXPECT_EQ(rt->transform().localPosition(), (engine::Vec3{3, -2, 0}));
    // The braced list needs one element type, so all eight setters must share a signature. Each
    // must also accept a null rect.
    for (auto set : {RectEdgeUtils::SetLeft, RectEdgeUtils::SetRight, RectEdgeUtils::SetTop, RectEdgeUtils::SetBottom,
                     RectEdgeUtils::SetWidth, RectEdgeUtils::SetHeight, RectEdgeUtils::SetLocalX, RectEdgeUtils::SetLocalY})
        set(nullptr, 1);
}
