/*
 * Checks world rendering by stepping frames, then reading pixels back or asking for the renderer's
 * statistics. Three table-driven suites, for sorting, for flips and colour, and for placement,
 * feed their rows through one test body per suite, while the WorldPassTest cases change a scene
 * between frames. The expected positions follow from one world unit being 100 pixels and the world
 * origin landing on pixel (50, 50), with screen y growing downward. Scene changes are checked
 * after a Step, because the pixels and counters describe the last rendered frame.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/log/log.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/world_renderer.h"
#include "tests/engine/render/render_test_util.h"

using namespace engine;
using namespace render_test;

namespace {

struct Placement {
    std::string layer;
    int order;
};

// One row of the sorting table. Both sprites have the same size and position, so the colour at the
// centre pixel tells which of them was drawn last.
struct SortCase {
    const char* name;
    std::vector<std::string> layerOrder;  // empty: leave the default order
    Placement first, second;              // first is red and created first; second is blue
    bool firstOnTop;
};

// GoogleTest finds this overload through the namespace of SortCase and prints the row by name in
// failure messages; otherwise it would dump the struct as raw bytes.
void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

class SortingTest : public RenderTest, public testing::WithParamInterface<SortCase> {};

TEST_P(SortingTest, DecidesWhichSpriteIsOnTop) {
    const SortCase& c = GetParam();
    if (!c.layerOrder.empty()) SortingLayers::SetOrder(c.layerOrder);
    MakeCamera();
    auto* a = MakeSprite("A", Solid(40, 40, kRed));
    auto* b = MakeSprite("B", Solid(40, 40, kBlue));
    a->SetSortingLayerName(c.first.layer);
    a->sortingOrder = c.first.order;
    b->SetSortingLayerName(c.second.layer);
    b->sortingOrder = c.second.order;
    Step();
    EXPECT_PIXEL(50, 50, c.firstOnTop ? kRed : kBlue);
}

// Layers later in the list draw above earlier ones: in LayerBeatsOrder, red at -100 in Front
// covers blue at 100 in Default, and LayerOrderIsSettable reverses the list, so Default wins. A
// layer missing from the list goes above Default, as Overlay at 0 over Default at 9, while a
// missing Default goes below the listed ones, as Back at 0 over Default at 50. The names become
// test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingTest,
    testing::Values(SortCase{"CreationBreaksTies", {}, {"Default", 0}, {"Default", 0}, false},
                    SortCase{"HigherOrderOnTop", {}, {"Default", 1}, {"Default", 0}, true},
                    SortCase{"NegativeOrders", {}, {"Default", -5}, {"Default", -10}, true},
                    SortCase{"LayerBeatsOrder", {"Default", "Front"}, {"Front", -100}, {"Default", 100}, true},
                    SortCase{"LayerOrderIsSettable", {"Front", "Default"}, {"Front", 100}, {"Default", -100}, false},
                    SortCase{"DefaultFirstWhenNotListed", {"Back"}, {"Back", 0}, {"Default", 50}, true},
                    SortCase{"UnknownLayerGoesOnTop", {}, {"Overlay", 0}, {"Default", 9}, true},
                    // Huge orders are clamped and must not spill into the layer.
                    SortCase{"HugeOrderStaysInItsLayer", {"Default", "Front"}, {"Default", 100000}, {"Front", -100000},
                             false}),
    [](const testing::TestParamInfo<SortCase>& i) { return std::string(i.param.name); });

using WorldPassTest = RenderTest;

// Each step builds on the state left by the one before. With equal orders the later-created blue
// sprite starts on top, and both ways of hiding a sprite, through its object and through its
// component, are then tried in turn.
TEST_F(WorldPassTest, OrderChangesAndDisablingTakeEffectNextFrame) {
    MakeCamera();
    auto* a = MakeSprite("A", Solid(40, 40, kRed));
    auto* b = MakeSprite("B", Solid(40, 40, kBlue));
    Step();
    EXPECT_PIXEL(50, 50, kBlue);
    a->sortingOrder = 5;
    Step();
    EXPECT_PIXEL(50, 50, kRed);
    a->object()->SetActive(false);
    Step();
    EXPECT_PIXEL(50, 50, kBlue);
    b->SetEnabled(false);
    Step();
    EXPECT_PIXEL(50, 50, Color::Black());
    // Blue is still disabled here, so red showing again comes from reactivating its object alone.
    a->object()->SetActive(true);
    Step();
    EXPECT_PIXEL(50, 50, kRed);
    // Destruction is given two frames to take effect, where the other changes are checked after
    // one.
    World::Destroy(a->object());
    Step(2);
    EXPECT_PIXEL(50, 50, Color::Black());
}

struct LookCase {
    const char* name;
    bool flipX, flipY;
    Color color;
    // When empty, the sprite's material is left untouched, so the vertex tint in color acts alone.
    std::optional<Color> materialColor;
    Color topLeft, topRight, bottomLeft, bottomRight;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class LookTest : public RenderTest, public testing::WithParamInterface<LookCase> {};

// Quadrants red, blue / green, yellow; the sprite covers pixels 30..70.
TEST_P(LookTest, FlipsAndTintShowInPixels) {
    const LookCase& c = GetParam();
    MakeCamera();
    auto tex = MakeTexture(40, 40, [](int x, int y) {
        return y < 20 ? (x < 20 ? kRed : kBlue) : (x < 20 ? kGreen : kYellow);
    });
    auto* s = MakeSprite("S", tex);
    s->flipX = c.flipX;
    s->flipY = c.flipY;
    s->color = c.color;
    // Calling material() gives the renderer its own copy, so the colour set here does not reach a
    // material shared with other sprites.
    if (c.materialColor) s->material().SetColor("_Color", *c.materialColor);
    Step();
    // Each point is the middle of a 20 pixel quadrant, clear of the edges where neighbouring
    // colours meet. The last check, at x 20, lies left of the sprite and must show the background.
    EXPECT_PIXEL(40, 40, c.topLeft);
    EXPECT_PIXEL(60, 40, c.topRight);
    EXPECT_PIXEL(40, 60, c.bottomLeft);
    EXPECT_PIXEL(60, 60, c.bottomRight);
    EXPECT_PIXEL(20, 50, Color::Black());
}

const Color kHalfRed{0.5f, 0, 0}, kHalfBlue{0, 0, 0.5f}, kHalfGreen{0, 0.5f, 0}, kHalfYellow{0.5f, 0.5f, 0};

// Sprite colour, material colour and texture multiply per channel. In TintAndMaterialTogether,
// (0.5, 1, 1) times (1, 1, 0) gives (0.5, 1, 0), which turns red into half red, blue into black,
// leaves green as it is and makes yellow (0.5, 1, 0). Half alpha over the black background yields
// the same pixels as a tint of one half.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookTest,
    testing::Values(LookCase{"Plain", false, false, Color::White(), {}, kRed, kBlue, kGreen, kYellow},
                    LookCase{"FlipX", true, false, Color::White(), {}, kBlue, kRed, kYellow, kGreen},
                    LookCase{"FlipY", false, true, Color::White(), {}, kGreen, kYellow, kRed, kBlue},
                    LookCase{"FlipBoth", true, true, Color::White(), {}, kYellow, kGreen, kBlue, kRed},
                    LookCase{"Tint", false, false, Color(0.5f, 0.5f, 0.5f), {}, kHalfRed, kHalfBlue, kHalfGreen,
                             kHalfYellow},
                    LookCase{"HalfAlphaOverBlack", false, false, Color(1, 1, 1, 0.5f), {}, kHalfRed, kHalfBlue,
                             kHalfGreen, kHalfYellow},
                    LookCase{"MaterialColorMultiplies", false, false, Color(1, 1, 1), Color(0, 1, 1), Color::Black(),
                             kBlue, kGreen, kGreen},
                    LookCase{"TintAndMaterialTogether", false, false, Color(0.5f, 1, 1), Color(1, 1, 0), kHalfRed,
                             Color::Black(), kGreen, Color(0.5f, 1, 0)}),
    [](const testing::TestParamInfo<LookCase>& i) { return std::string(i.param.name); });

struct PlaceCase {
    const char* name;
    float rotationZ;
    Vec3 scale;
    Vec2 pivot;
    Vec3 parentPosition;
    float parentRotationZ;
    // Pixel coordinates on screen: points in inside must be red, points in outside must be black.
    // They sit a few pixels off the expected edges, so a small shift or a wrong size is noticed
    // without depending on how the edge itself is rasterised.
    std::vector<std::pair<int, int>> inside, outside;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class PlacementTest : public RenderTest, public testing::WithParamInterface<PlaceCase> {};

// A 40 x 20 pixel red sprite; by default it covers x 30..70, y 40..60.
TEST_P(PlacementTest, RotationScalePivotAndParentPlaceTheSprite) {
    const PlaceCase& c = GetParam();
    MakeCamera();
    Object* parent = Object::Create("Parent");
    parent->transform().SetLocalPosition(c.parentPosition);
    parent->transform().SetLocalEulerAngles({0, 0, c.parentRotationZ});
    // The sprite is copied into a new object so that its pivot can be changed for this case
    // without editing the one FromTexture returned.
    auto sprite = std::make_shared<Sprite>(*Sprite::FromTexture(Solid(40, 20, kRed)));
    sprite->pivot = c.pivot;
    // As a child of parent, the sprite combines its own rotation and scale with the parent's
    // position and rotation.
    Object* o = Object::Create("S", parent);
    o->transform().SetLocalEulerAngles({0, 0, c.rotationZ});
    o->transform().SetLocalScale(c.scale);
    o->AddComponent<SpriteRenderer>(sprite);
    Step();
    for (auto [x, y] : c.inside) EXPECT_PIXEL(x, y, kRed);
    for (auto [x, y] : c.outside) EXPECT_PIXEL(x, y, Color::Black());
}

// Worked from the plain box of x 30..70, y 40..60: doubling the x scale gives x 10..90, and a
// parent offset of 0.25 moves the box 25 pixels right and up, to x 55..95, y 15..35. With the
// pivot at the bottom-left, an x scale of -1 mirrors the box around the origin, from x 50..90 to x
// 10..50.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementTest,
    testing::Values(
        PlaceCase{"Plain", 0, {1, 1, 1}, {0.5f, 0.5f}, {}, 0, {{32, 42}, {68, 58}}, {{27, 50}, {50, 37}, {50, 63}}},
        // A quarter turn makes it tall: x 40..60, y 30..70.
        PlaceCase{"QuarterTurn", 90, {1, 1, 1}, {0.5f, 0.5f}, {}, 0, {{50, 33}, {50, 67}}, {{33, 50}, {67, 50}}},
        PlaceCase{"ScaledWide", 0, {2, 1, 1}, {0.5f, 0.5f}, {}, 0, {{12, 50}, {88, 50}}, {{7, 50}, {50, 37}}},
        // Pivot bottom-left at the origin: x 50..90, y 30..50 on screen.
        PlaceCase{"PivotBottomLeft", 0, {1, 1, 1}, {0, 0}, {}, 0, {{52, 32}, {88, 48}}, {{48, 40}, {70, 53}, {70, 27}}},
        // The parent moves it a quarter unit right and up.
        PlaceCase{"ParentOffset", 0, {1, 1, 1}, {0.5f, 0.5f}, {0.25f, 0.25f, 0}, 0, {{57, 17}, {93, 33}},
                  {{52, 50}, {75, 38}}},
        PlaceCase{"ParentRotation", 0, {1, 1, 1}, {0.5f, 0.5f}, {}, 90, {{50, 33}, {50, 67}}, {{33, 50}, {67, 50}}},
        // Negative scale mirrors like a flip.
        PlaceCase{"NegativeScale", 0, {-1, 1, 1}, {0, 0}, {}, 0, {{12, 32}, {48, 48}}, {{52, 40}}}),
    [](const testing::TestParamInfo<PlaceCase>& i) { return std::string(i.param.name); });

// Separates the reasons for not drawing a sprite: outside the view, made invisible, or excluded by
// the camera's culling mask. Each sprite sits in a different place, so they cannot cover for one
// another.
TEST_F(WorldPassTest, SkipsWhatLiesOutsideTheViewAndWhatIsHidden) {
    Camera* cam = MakeCamera();
    auto* inView = MakeSprite("In", Solid(20, 20, kRed));
    auto* outOfView = MakeSprite("Out", Solid(20, 20, kBlue), {3, 0, 0});
    auto* hidden = MakeSprite("Hidden", Solid(20, 20, kGreen), {0.3f, 0, 0});
    hidden->SetVisible(false);
    auto* masked = MakeSprite("Masked", Solid(20, 20, kYellow), {-0.3f, 0, 0});
    masked->object()->layer = 3;
    // Clears bit 3 and keeps the rest, so the camera ignores objects on layer 3 and still sees the
    // other sprites. The sprite at 0.59 is 0.2 units wide, so its left edge is at 0.49, just
    // inside the view's edge at 0.5.
    cam->cullingMask = ~(1u << 3);
    // Just touching the edge still counts as in view.
    auto* edge = MakeSprite("Edge", Solid(20, 20, kGreen), {0.59f, 0, 0});
    Step();
    EXPECT_TRUE(inView->renderedLastFrame());
    EXPECT_TRUE(edge->renderedLastFrame());
    EXPECT_FALSE(outOfView->renderedLastFrame());
    EXPECT_FALSE(hidden->renderedLastFrame());
    EXPECT_FALSE(masked->renderedLastFrame());
    // In and Edge are drawn. Only Out counts as culled, because the hidden and the masked sprite
    // are left out of that number.
    EXPECT_EQ(WorldRenderer::lastStats().drawn, 2);
    EXPECT_EQ(WorldRenderer::lastStats().culled, 1);
    EXPECT_PIXEL(80, 50, Color::Black());
    EXPECT_PIXEL(20, 50, Color::Black());

    // The view follows the camera's transform.
    cam->transform().SetLocalPosition({3, 0, -10});
    // Made visible again, this sprite is still 2.7 units left of the moved camera, so it now stays
    // undrawn because of its position.
    hidden->SetVisible(true);
    Step();
    EXPECT_TRUE(outOfView->renderedLastFrame());
    EXPECT_FALSE(inView->renderedLastFrame());
    EXPECT_FALSE(hidden->renderedLastFrame());
    EXPECT_PIXEL(50, 50, kBlue);
}

// Sprites are drawn in creation order here, giving the textures red, red, blue, red. Neighbours
// with the same texture share a batch, hence three batches for four sprites; merging D with A and
// B would save one but put it under C.
TEST_F(WorldPassTest, BatchesRunsOfOneTextureWithoutChangingTheOrder) {
    MakeCamera();
    auto red = Solid(20, 20, kRed), blue = Solid(20, 20, kBlue);
    MakeSprite("A", red, {-0.3f, 0, 0});
    MakeSprite("B", red, {-0.2f, 0, 0});
    MakeSprite("C", blue, {0, 0, 0});
    MakeSprite("D", red, {0.05f, 0, 0});  // overlaps C and must stay above it
    Step();
    EXPECT_EQ(WorldRenderer::lastStats().drawn, 4);
    EXPECT_EQ(WorldRenderer::lastStats().batches, 3);
    // C covers x 40..60 and D covers x 45..65. Pixel 52 lies in both and must show D, while pixel
    // 43 is in C alone.
    EXPECT_PIXEL(52, 50, kRed);
    EXPECT_PIXEL(43, 50, kBlue);
}

// Covers two ways to get an empty frame: no camera at all, and a camera looking at a renderer
// whose sprite is null. The camera count tells them apart, since the second frame still runs a
// camera pass.
TEST_F(WorldPassTest, NothingIsDrawnWithoutACameraAndAnEmptySpriteDrawsNothing) {
    auto* s = MakeSprite("S", Solid(20, 20, kRed));
    Step();
    EXPECT_EQ(WorldRenderer::lastStats().cameras, 0);
    EXPECT_FALSE(s->renderedLastFrame());
    MakeCamera();
    s->SetSprite(nullptr);
    Step();
    EXPECT_EQ(WorldRenderer::lastStats().cameras, 1);
    EXPECT_FALSE(s->renderedLastFrame());
    EXPECT_TRUE(s->bounds().empty);
    EXPECT_PIXEL(50, 50, Color::Black());
}

// White textures let the material colour reach the screen unchanged, so each pixel shows which
// material its sprite used.
TEST_F(WorldPassTest, MaterialsAreSharedUntilOneIsAskedFor) {
    MakeCamera();
    auto shared = std::make_shared<Material>("Shared");
    shared->SetColor(Material::kColor, kGreen);
    auto* a = MakeSprite("A", Solid(20, 20, Color::White()), {-0.2f, 0, 0});
    auto* b = MakeSprite("B", Solid(20, 20, Color::White()), {0.2f, 0, 0});
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    b->material().SetColor(Material::kColor, kBlue);  // b's own copy
    EXPECT_EQ(shared->color(), kGreen);
    EXPECT_TRUE(b->material().HasColor("_Color"));
    EXPECT_FALSE(b->material().HasColor("_Tint"));
    // A colour that was never set reads as white, which leaves a product unchanged, and HasColor
    // is what tells it from a white that was set.
    EXPECT_EQ(b->material().GetColor("_Tint"), Color::White());
    Step();
    EXPECT_PIXEL(30, 50, kGreen);
    EXPECT_PIXEL(70, 50, kBlue);
}

// Colour, order and layer name must carry over to the clone, while its creation index must be a
// new, higher one, because ties in sorting are decided by creation.
TEST_F(WorldPassTest, ACloneDrawsLikeItsOriginal) {
    MakeCamera();
    auto* s = MakeSprite("S", Solid(20, 20, Color::White()), {-0.2f, 0, 0});
    s->color = kYellow;
    s->sortingOrder = 3;
    s->SetSortingLayerName("Front");
    Object* copy = World::Instantiate(s->object());
    // Moves the clone off the original so that each has its own pixels to check, around x 70 and x
    // 30.
    copy->transform().SetLocalPosition({0.2f, 0, 0});
    auto* c = copy->GetComponent<SpriteRenderer>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sortingOrder, 3);
    EXPECT_EQ(c->sortingLayerName(), "Front");
    EXPECT_GT(c->creationIndex(), s->creationIndex());
    Step();
    EXPECT_PIXEL(30, 50, kYellow);
    EXPECT_PIXEL(70, 50, kYellow);
}

}  // namespace
