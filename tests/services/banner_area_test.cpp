// The room kept for the banner: the banner's height at the canvas's width
// plus a margin, the listed screens' bottom edges lifted above it, again
// whenever the banner changes.
#include "services/banner_area.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

// Builds a canvas 540 by 960 with one listed screen and, made after it, the banner area along the
// bottom edge.
class BannerAreaTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The ratio is static and so outlives the test; it is cleared here and again in TearDown.
        BannerArea::heightDevideWidth = 0;
        canvas = engine::Canvas::Create("Canvas");
        canvas->referenceResolution = {540, 960};
        screen = engine::RectTransform::Create("Screen", canvas->object());
        // The screen fills the canvas except for 100 at the top, the edge the tests expect to stay
        // put.
        screen->Stretch(0, 100, 0, 0);
        engine::RectTransform* rect = engine::RectTransform::Create("BannerArea", canvas->object());
        rect->anchorMin = {0, 1};
        rect->anchorMax = {1, 1};
        rect->pivot = {0.5f, 1};
        rect->sizeDelta = {0, 0};
        area = rect->object()->AddComponent<BannerArea>();
        area->listReposition.push_back(screen);
    }
    void TearDown() override {
        BannerArea::heightDevideWidth = 0;
        EngineTest::TearDown();
    }

    engine::Canvas* canvas = nullptr;
    engine::RectTransform* screen = nullptr;
    BannerArea* area = nullptr;
};

TEST_F(BannerAreaTest, ItTakesTheBannersHeightAndLiftsTheScreensAboveIt) {
    // The height is 540 times the ratio plus 10: 0.1 gives 54 + 10 = 64 and 0.25 gives 135 + 10 =
    // 145. The last row returns to 0 and must give 10 again, so lifts replace each other and do
    // not add up.
    struct Case {
        float ratio;
        float height;  // at a canvas 540 wide
    } cases[] = {{0, 10}, {0.1f, 64}, {0.25f, 145}, {0, 10}};
    EXPECT_EQ(area->object()->GetSiblingIndex(), 1) << "made last, drawn on top";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        BannerArea::heightDevideWidth = c.ratio;
        Step(2);
        EXPECT_FLOAT_EQ(area->appliedHeight(), c.height);
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(area->object())->sizeDelta.y, c.height);
        EXPECT_FLOAT_EQ(BannerArea::BottomOffset(screen), c.height);
        Step();
        EXPECT_NEAR(screen->rect().y, 100, 0.01f) << "the top edge stays";
        EXPECT_NEAR(screen->rect().y + screen->rect().h, 960 - c.height, 0.01f);
    }
}

TEST_F(BannerAreaTest, SettingABottomOffsetKeepsTheTopEdgeForAnyPivot) {
    // The top edge is the anchored y minus pivot times size: 100 - 0 = 100, 20 + 70 = 90 and -40 +
    // 140 = 100. In the first row an offset of 60 has to change the size from -140 to -160, as -60
    // - 100 = -160, while the anchored y stays 100.
    struct Case {
        float pivotY, anchoredY, sizeY, offset;
    } cases[] = {{0, 100, -140, 60}, {0.5f, 20, -140, 0}, {1, -40, -140, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pivotY);
        screen->pivot = {0.5f, c.pivotY};
        screen->anchoredPosition = {0, c.anchoredY};
        screen->sizeDelta = {0, c.sizeY};
        const float top = c.anchoredY - c.pivotY * c.sizeY;
        BannerArea::SetBottomOffset(screen, c.offset);
        EXPECT_FLOAT_EQ(BannerArea::BottomOffset(screen), c.offset);
        // With a pivot other than 0, a new size alone would move the top edge, so the anchored
        // position has to change along with it.
        EXPECT_FLOAT_EQ(screen->anchoredPosition.y - c.pivotY * screen->sizeDelta.y, top);
    }
}
