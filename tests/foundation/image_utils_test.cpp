/*
 * Checks that ImageUtils::FitHeightToSprite gives an image the proportions of its sprite at the
 * width it has now. The fixture builds a canvas, a row 300 wide and an icon inside it, and steps
 * the engine after each stage so that rectangles are laid out before a test relies on them.
 */
#include "foundation/image_utils.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

using engine::Image;
using engine::RectTransform;
using engine::Vec2;

namespace {

class ImageUtilsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = engine::Canvas::Create("Canvas");
        canvas->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
        Step();  // the canvas has its size
    }
    static engine::SpritePtr SpriteOf(float w, float h) {
        auto s = std::make_shared<engine::Sprite>();
        s->rect = {0, 0, w, h};
        return s;
    }
    // An icon of a fixed size, or stretched across its parent's width.
    Image* MakeIcon(Vec2 size, bool stretchWidth = false) {
        RectTransform* parent = RectTransform::Create("Row", canvas->object());
        parent->Place({0.5f, 0.5f}, {0, 0}, {300, 80});
        RectTransform* rt = RectTransform::Create("Icon", parent->object());
        // With equal anchors sizeDelta is the size itself. With anchors at 0 and 1 its x is added
        // to the parent's width, so a negative value narrows the icon.
        rt->anchorMin = {stretchWidth ? 0.0f : 0.5f, 0.5f};
        rt->anchorMax = {stretchWidth ? 1.0f : 0.5f, 0.5f};
        rt->sizeDelta = size;
        Step();  // laid out once
        return rt->object()->AddComponent<Image>();
    }

    engine::Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(ImageUtilsTest, TheHeightFollowsTheSpritesShapeAtTheSameWidth) {
    struct Case {
        Vec2 sprite;
        float height;
    };
    // Height is width times sprite height over sprite width: 200 * 32 / 64 = 100, 200 * 64 / 32 =
    // 400, 200 * 50 / 50 = 200.
    const Case cases[] = {{{64, 32}, 100}, {{32, 64}, 400}, {{50, 50}, 200}};
    for (const Case& c : cases) {
        Image* icon = MakeIcon({200, 30});
        icon->SetSprite(SpriteOf(c.sprite.x, c.sprite.y));
        ImageUtils::FitHeightToSprite(icon);
        EXPECT_FLOAT_EQ(icon->rectTransform()->sizeDelta.x, 200);
        EXPECT_FLOAT_EQ(icon->rectTransform()->sizeDelta.y, c.height) << c.sprite.x << "x" << c.sprite.y;
        Step();
        EXPECT_FLOAT_EQ(icon->rectTransform()->rect().h, c.height);
    }
}

TEST_F(ImageUtilsTest, AWidthStretchedByItsAnchorsCountsAsItIsNow) {
    Image* icon = MakeIcon({-100, 30}, true);  // the row's 300 less 100
    icon->SetSprite(SpriteOf(64, 32));
    ImageUtils::FitHeightToSprite(icon);
    Step();
    EXPECT_FLOAT_EQ(icon->rectTransform()->rect().w, 200);
    EXPECT_FLOAT_EQ(icon->rectTransform()->rect().h, 100);
}

TEST_F(ImageUtilsTest, NoSpriteOrAZeroWidthSpriteLeavesTheImageAsItIs) {
    Image* icon = MakeIcon({200, 30});
    ImageUtils::FitHeightToSprite(icon);
    EXPECT_FLOAT_EQ(icon->rectTransform()->sizeDelta.y, 30);
    // The sprite's width is the divisor of the ratio, so 0 has to leave the size alone instead of
    // producing infinity, or NaN for 0 by 0.
    for (Vec2 s : {Vec2{0, 32}, Vec2{0, 0}}) {
        icon->SetSprite(SpriteOf(s.x, s.y));
        ImageUtils::FitHeightToSprite(icon);
        EXPECT_FLOAT_EQ(icon->rectTransform()->sizeDelta.x, 200);
        EXPECT_FLOAT_EQ(icon->rectTransform()->sizeDelta.y, 30);
    }
    // Passes by returning; a null image has no size to compare.
    ImageUtils::FitHeightToSprite(nullptr);
}
