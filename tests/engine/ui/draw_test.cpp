/*
 * Draws images, masks and canvases onto a 200 x 200 surface and reads single pixels back to see
 * what covered them. Each test sets up its images, steps a frame to have them drawn, and then
 * probes points chosen well inside or outside the expected edges. A changed property shows only
 * after another step. The probes take one canvas unit as one pixel and black as the empty
 * background, so a test that needs to see nothing looks for black. Tests that loop over cases
 * destroy the canvas at the end of each round, or the last drawing would show in the next.
 */
#include <gtest/gtest.h>

#include "engine/render/graphics.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

class DrawTest : public ui_testing::UiTest {
protected:
    // The base set-up goes first and the drawing surface follows it. A failure here is fatal, so
    // the test body does not run without pixels to read.
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(Graphics::InitSurface(200, 200));
    }
    // Uses EXPECT because gtest's ASSERT macros cannot stand in a function that returns a value.
    // If the read fails, the test is marked failed and the colour comes back as constructed.
    static Color At(int x, int y) {
        Color c;
        EXPECT_TRUE(Graphics::ReadPixel(x, y, c));
        return c;
    }
    // A tolerance of 0.02 is about 5 steps of an 8-bit channel, enough for rounding in blending.
    // Alpha is not compared.
    static bool Near(Color a, Color b) {
        return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
    }
    // A 4 x 4 texture: a red 1-pixel frame round a green middle, for slicing.
    static SpritePtr FramedSprite() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        SDL_Rect mid{1, 1, 2, 2};
        SDL_FillRect(s, &mid, SDL_MapRGBA(s->format, 0, 255, 0, 255));
        auto tex = Texture::FromSurface(s, "framed");
        // Without smoothing, a stretched texel keeps its pure colour right up to its edge, so a
        // probe near the frame reads red or green and not a mix.
        tex->pointFilter = true;
        // The borders are written to a separate copy of the sprite that the texture gave. A border
        // of 1 on each side marks the red frame as the part that slicing must not stretch.
        auto sprite = std::make_shared<Sprite>(*Sprite::FromTexture(tex));
        for (float& b : sprite->border) b = 1;
        return sprite;
    }
    const Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, black = Color::Black();
};

}  // namespace

TEST_F(DrawTest, FilledImagesCoverTheirShare) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        Image::FillOrigin origin;
        float amount;
        std::vector<std::pair<Vec2, bool>> probes;  // inside the 100 x 100 image at (50, 50): covered?
    };
    using M = Image::FillMethod;
    using O = Image::FillOrigin;
    // The image spans 50 to 150 both ways. A quarter from the left covers x 50 to 75, so 55 is in
    // and 80 is out. The radial cases turn about the centre at (100, 100): a quarter clockwise
    // from the top is the upper right corner, and three quarters leave only the upper left one
    // empty.
    const Case cases[] = {
        {"left quarter", M::Horizontal, O::Left, 0.25f, {{{55, 100}, true}, {{80, 100}, false}}},
        {"from the right", M::Horizontal, O::Right, 0.25f, {{{145, 100}, true}, {{120, 100}, false}}},
        {"from the bottom", M::Vertical, O::Bottom, 0.5f, {{{100, 140}, true}, {{100, 60}, false}}},
        {"from the top", M::Vertical, O::Top, 0.5f, {{{100, 60}, true}, {{100, 140}, false}}},
        {"radial quarter from the top, clockwise", M::Radial360, O::Top, 0.25f,
         {{{120, 70}, true}, {{130, 130}, false}, {{70, 70}, false}}},
        {"radial three quarters", M::Radial360, O::Top, 0.75f,
         {{{120, 70}, true}, {{130, 130}, true}, {{70, 130}, true}, {{70, 70}, false}}},
        {"empty", M::Horizontal, O::Left, 0, {{{55, 100}, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = MakeCanvas();
        Image* img = MakeImage(canvas->object(), {50, 50, 100, 100});
        img->color = blue;
        img->type = Image::Type::Filled;
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = c.amount;
        Step();
        // Each probe is checked both ways: a covered point must be blue and an uncovered one must
        // not be.
        for (auto& [p, covered] : c.probes)
            EXPECT_EQ(Near(At(static_cast<int>(p.x), static_cast<int>(p.y)), blue), covered) << p.x << "," << p.y;
        World::DestroyImmediate(canvas->object());
    }
}

TEST_F(DrawTest, SlicedImageKeepsItsBordersThinAtAnySize) {
    Image* img = MakeImage(MakeCanvas()->object(), {20, 20, 160, 80});
    img->SetSprite(FramedSprite());
    img->type = Image::Type::Sliced;
    Step();
    // The image spans x 20 to 180 and y 20 to 100, so the border is the single column at x 20. The
    // last row is y 99 and the last column x 179.
    EXPECT_TRUE(Near(At(20, 50), red));    // left border, one unit wide
    EXPECT_TRUE(Near(At(22, 50), green));  // the middle stretches
    EXPECT_TRUE(Near(At(100, 60), green));
    EXPECT_TRUE(Near(At(100, 99), red));   // bottom border
    EXPECT_TRUE(Near(At(179, 21), red));
    // Stretched plainly, the frame grows with the image.
    img->type = Image::Type::Simple;
    Step();
    // Four texels over 160 units make each 40 wide, so the red frame now reaches from x 20 to 60.
    // With slicing this point was in the green middle.
    EXPECT_TRUE(Near(At(40, 50), red));
}

// A pulsing button is sliced and scaled off the pixel grid: its pieces must still meet.
TEST_F(DrawTest, ASlicedImageScaledOffThePixelGridShowsNoSeams) {
    // One plain colour throughout: any pixel inside that is not green can only be background
    // showing between two pieces.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 12, 12, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 255, 0, 255));
    auto sprite = std::make_shared<Sprite>(*Sprite::FromTexture(Texture::FromSurface(surface, "plain")));
    // Borders of 4 on a 12-pixel texture cut it into nine equal pieces, with two joints in each
    // direction.
    for (float& b : sprite->border) b = 4;
    for (float scale : {1.06f, 1.013f, 0.97f, 1.27f}) {
        SCOPED_TRACE(scale);
        Canvas* canvas = MakeCanvas();
        // Fractional position and size, on top of the odd scales, put the joints between whole
        // pixels, where rounding neighbouring pieces differently would open a gap.
        Image* img = MakeImage(canvas->object(), {20.3f, 40.6f, 121.7f, 61.3f});
        img->SetSprite(sprite);
        img->type = Image::Type::Sliced;
        img->object()->transform().SetLocalScale({scale, scale, 1});
        Step();
        const Rect r = img->rectTransform()->screenRect();
        // The scan leaves out two pixels along each side, since the outer edge may cover its
        // pixels only in part. Along each scanned row every pixel is read, as a gap may be just
        // one pixel wide.
        int gaps = 0;
        for (int y = static_cast<int>(r.y) + 2; y < static_cast<int>(r.y + r.h) - 2; y += 3)
            for (int x = static_cast<int>(r.x) + 2; x < static_cast<int>(r.x + r.w) - 2; ++x)
                if (!Near(At(x, y), green)) ++gaps;
        EXPECT_EQ(gaps, 0);
        World::DestroyImmediate(canvas->object());
    }
}

TEST_F(DrawTest, PreserveAspectShrinksAboutThePivot) {
    Image* img = MakeImage(MakeCanvas()->object(), {0, 0, 200, 100});
    img->SetSprite(FramedSprite());  // square
    img->preserveAspect = true;
    // A square fitted into 200 x 100 is 100 x 100, here from x 0 to 100.
    Step();  // pivot at the top-left: the square keeps to the left
    EXPECT_TRUE(Near(At(50, 50), green));
    EXPECT_TRUE(Near(At(150, 50), black));
    RectTransform* rt = img->rectTransform();
    // Moving the pivot alone would shift the rect, so the position moves with it and the rect
    // stays 0 to 200 across. The square now spans x 50 to 150.
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {100, 50};
    Step();  // centred: both sides stay empty
    EXPECT_TRUE(Near(At(100, 50), green));
    EXPECT_TRUE(Near(At(10, 50), black));
    EXPECT_TRUE(Near(At(190, 50), black));
}

TEST_F(DrawTest, MaskClipsDrawingAndPointers) {
    Canvas* canvas = MakeCanvas();
    Image* window = MakeImage(canvas->object(), {50, 50, 100, 100}, "Window");
    // The window is as black as the background, so green can come only from the child.
    window->color = black;
    window->object()->AddComponent<RectMask>();
    // On screen the button runs from x 10 to 190 and the window from 50 to 150. The points at x 30
    // and 170 are on the button yet outside the mask.
    Button* inside = MakeButton(window->object(), {-40, 0, 180, 100}, "Wide");  // pokes out both sides
    inside->object()->GetComponent<Image>()->color = green;
    int clicks = 0;
    inside->onClick.AddSceneListener([&] { ++clicks; });
    Step();
    EXPECT_TRUE(Near(At(100, 100), green));
    EXPECT_TRUE(Near(At(30, 100), black));   // clipped away
    EXPECT_TRUE(Near(At(170, 100), black));
    // The mask must hold for presses as well as pixels: a part that is not drawn must not answer a
    // click.
    Click({30, 100});
    EXPECT_EQ(clicks, 0);
    Click({60, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(DrawTest, MaskKeepsTheInsidePartOfWhatSticksFarOut) {
    struct Case {
        const char* name;
        Rect child;   // inside the 100 x 100 window at (50, 50)
        Vec2 inside;  // a screen pixel that must show the child
    };
    // A child reaching outside must be cut down to the window, not dropped or drawn whole. The one
    // far out on the left runs from x -250 to 60, so only a strip 10 pixels wide, from 50 to 60,
    // remains to be seen.
    const Case cases[] = {
        {"half out above", {0, -35, 100, 70}, {100, 60}},
        {"half out below", {0, 65, 100, 70}, {100, 140}},
        {"mostly out left", {-300, 10, 310, 80}, {55, 100}},
        {"out on every side", {-500, -500, 1100, 1100}, {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = MakeCanvas();
        Image* window = MakeImage(canvas->object(), {50, 50, 100, 100}, "Window");
        window->color = black;
        window->object()->AddComponent<RectMask>();
        MakeImage(window->object(), c.child, "Child")->color = green;
        Step();
        EXPECT_TRUE(Near(At(static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)), green));
        // Both points lie outside the window, off its top-left and bottom-right corners, and the
        // last case covers them before clipping.
        EXPECT_TRUE(Near(At(40, 40), black));
        EXPECT_TRUE(Near(At(160, 160), black));
        World::DestroyImmediate(canvas->object());
    }
}

TEST_F(DrawTest, CanvasOrderSiblingOrderAndGroupAlpha) {
    Canvas* top = MakeCanvas(10);
    Canvas* bottom = MakeCanvas(0);
    Image* over = MakeImage(top->object(), {0, 0, 100, 100}, "Over");
    over->color = red;
    Image* under = MakeImage(bottom->object(), {0, 0, 200, 200}, "Under");
    under->color = blue;
    Image* sibling1 = MakeImage(bottom->object(), {100, 100, 50, 50}, "First");
    sibling1->color = green;
    Image* sibling2 = MakeImage(bottom->object(), {120, 120, 50, 50}, "Second");
    sibling2->color = red;
    Step();
    EXPECT_TRUE(Near(At(50, 50), red));      // the higher canvas is drawn over, though made first
    EXPECT_TRUE(Near(At(110, 110), green));
    EXPECT_TRUE(Near(At(130, 130), red));    // later siblings over earlier ones
    // The two squares overlap from 120 to 150. Moving the first to the end of its siblings swaps
    // who wins there without changing a rect.
    sibling1->object()->SetAsLastSibling();
    Step();
    EXPECT_TRUE(Near(At(130, 130), green));
    // The order runs from the bottom up, so its last entry is what lies on top of everything.
    EXPECT_EQ(UiSystem::DrawOrder().back(), over);

    // Sitting on the canvas object, the group fades what is drawn below it in that canvas. The
    // blue image belongs to the other canvas and keeps its full strength.
    auto* group = top->object()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    Step();
    EXPECT_TRUE(Near(At(50, 50), Color(0.5f, 0, 0.5f)));  // half red over blue
    group->alpha = 0;
    Step();
    EXPECT_TRUE(Near(At(50, 50), blue));
}
