#include "engine/render/sprite_mask.h"

#include <gtest/gtest.h>

#include "tests/engine/render/render_test_util.h"

using namespace engine;
using namespace render_test;

namespace {

class SpriteMaskTest : public RenderTest {
protected:
    // A red sprite over the whole view (pixels 0..100) that shows only inside masks.
    SpriteRenderer* MaskedBackdrop() {
        auto* s = MakeSprite("Backdrop", Solid(100, 100, kRed));
        s->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
        return s;
    }
    // A mask w x h pixels centred on a world point.
    SpriteMask* MakeMask(int w, int h, Vec3 at, float rotationZ = 0) {
        Object* o = Object::Create("Mask");
        o->transform().SetLocalPosition(at);
        o->transform().SetLocalEulerAngles({0, 0, rotationZ});
        return o->AddComponent<SpriteMask>(Sprite::FromTexture(Solid(w, h, kBlue)));
    }
    // Two masks side by side, and points inside and outside them.
    struct Point {
        int x, y;
        bool insideMask;
    };
    static constexpr Point kPoints[] = {{20, 50, true},  {11, 41, true}, {80, 35, true},  {80, 65, true},
                                        {50, 50, false}, {20, 35, false}, {5, 50, false},  {80, 25, false},
                                        {95, 50, false}, {20, 65, false}, {5, 5, false},   {95, 95, false}};
    void MakeTwoMasks() {
        MakeMask(20, 20, {-0.3f, 0, 0});  // pixels 10..30 across, 40..60 down
        MakeMask(20, 40, {0.3f, 0, 0});   // pixels 70..90 across, 30..70 down
    }
};

}  // namespace

TEST_F(SpriteMaskTest, AMaskedSpriteShowsOnlyInsideTheMasks) {
    MakeCamera();
    MaskedBackdrop();
    MakeTwoMasks();
    Step();
    for (const Point& p : kPoints) EXPECT_PIXEL(p.x, p.y, p.insideMask ? kRed : Color::Black());
}

TEST_F(SpriteMaskTest, WithoutAnActiveMaskNothingShowsAndPlainSpritesIgnoreMasks) {
    MakeCamera();
    MaskedBackdrop();
    Step();
    EXPECT_PIXEL(50, 50, Color::Black());

    SpriteMask* mask = MakeMask(20, 20, {});
    mask->SetEnabled(false);
    Step();
    EXPECT_PIXEL(50, 50, Color::Black());
    mask->SetEnabled(true);
    Step();
    EXPECT_PIXEL(50, 50, kRed);
    World::Destroy(mask->object());
    Step(2);
    EXPECT_PIXEL(50, 50, Color::Black());

    // A sprite that does not ask for masks is cut by none.
    auto* plain = MakeSprite("Plain", Solid(100, 100, kGreen));
    plain->sortingOrder = 1;
    MakeMask(20, 20, {});
    Step();
    EXPECT_PIXEL(5, 5, kGreen);
}

TEST_F(SpriteMaskTest, ATurnedMaskCutsAlongItsOwnEdges) {
    MakeCamera();
    MaskedBackdrop();
    MakeMask(40, 40, {}, 45);  // a diamond reaching about 28 pixels from the centre
    Step();
    EXPECT_PIXEL(50, 50, kRed);
    EXPECT_PIXEL(50, 25, kRed);  // along the diagonal, inside the diamond's tip
    EXPECT_PIXEL(67, 67, Color::Black());  // inside the unturned square's corner, outside the diamond
}

TEST_F(SpriteMaskTest, ACloneKeepsItsMaskChoice) {
    MakeCamera();
    SpriteRenderer* original = MaskedBackdrop();
    original->object()->SetActive(false);
    Object* copy = World::Instantiate(original->object());
    copy->SetActive(true);
    MakeMask(20, 20, {});
    Step();
    EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_PIXEL(50, 50, kRed);
    EXPECT_PIXEL(20, 20, Color::Black());
}

TEST_F(SpriteMaskTest, AnOutsideSpriteShowsEverywhereButInTheMasks) {
    MakeCamera();
    auto* s = MakeSprite("Backdrop", Solid(100, 100, kRed));
    s->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    Step();
    EXPECT_PIXEL(50, 50, kRed);  // no mask: all of it
    MakeTwoMasks();
    Step();
    for (const Point& p : kPoints) EXPECT_PIXEL(p.x, p.y, p.insideMask ? Color::Black() : kRed);
}
