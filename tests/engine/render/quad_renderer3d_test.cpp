#include <gtest/gtest.h>

#include "engine/render/quad_renderer3d.h"
#include "engine/render/world_renderer.h"
#include "tests/engine/render/render_test_util.h"

using namespace engine;
using namespace render_test;

namespace {

// A perspective camera at the origin looking along +z, 90 degrees high.
class PerspectiveTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        camera_ = MakeCamera({0, 0, 0});
        camera_->orthographic = false;
        camera_->fieldOfView = 90;
    }

    QuadRenderer3D* MakeQuad(const std::string& name, Vec3 at, Vec2 size, Color color, Vec3 euler = {}) {
        Object* o = Object::Create(name);
        o->transform().SetLocalPosition(at);
        o->transform().SetLocalEulerAngles(euler);
        auto* q = o->AddComponent<QuadRenderer3D>();
        q->size = size;
        q->color = color;
        return q;
    }

    Camera* camera_ = nullptr;
};

TEST_F(PerspectiveTest, FarOnesDrawFirstWithinALayerAndOrder) {
    // The near quad is created first, so creation order alone would bury it.
    auto* nearQuad = MakeQuad("Near", {0, 0, 2}, {0.5f, 0.5f}, kRed);
    auto* farQuad = MakeQuad("Far", {0, 0, 6}, {10, 10}, kBlue);
    Step();
    EXPECT_PIXEL(50, 50, kRed);
    EXPECT_PIXEL(20, 50, kBlue);
    EXPECT_PIXEL(5, 50, Color::Black());  // the far one spans 9..91 at its depth
    // Sorting order still outranks distance.
    farQuad->sortingOrder = 1;
    Step();
    EXPECT_PIXEL(50, 50, kBlue);
    farQuad->sortingOrder = 0;
    nearQuad->transform().SetLocalPosition({0, 0, 8});  // now behind the big one
    Step();
    EXPECT_PIXEL(50, 50, kBlue);
}

TEST_F(PerspectiveTest, SkipsQuadsBehindTheCamera) {
    auto* behind = MakeQuad("Behind", {0, 0, -5}, {4, 4}, kRed);
    auto* ahead = MakeQuad("Ahead", {0, 0, 5}, {1, 1}, kGreen);
    Step();
    EXPECT_FALSE(behind->renderedLastFrame());
    EXPECT_TRUE(ahead->renderedLastFrame());
    EXPECT_EQ(WorldRenderer::lastStats().culled, 1);
    camera_->transform().SetLocalEulerAngles({0, 180, 0});  // turn round
    Step();
    EXPECT_TRUE(behind->renderedLastFrame());
    EXPECT_FALSE(ahead->renderedLastFrame());
    EXPECT_PIXEL(50, 50, kRed);
}

class TrackTileTest : public PerspectiveTest, public testing::WithParamInterface<int> {};

// A floor tile one unit below the eye, running from behind the camera to far
// ahead: the part behind must be cut away, not folded over the sky.
TEST_P(TrackTileTest, ATileReachingBehindTheCameraIsCutAtTheNearPlane) {
    auto* tile = MakeQuad("Tile", {0, -1, 5}, {2, 20}, kGreen, {90, 0, 0});
    tile->subdivisions = GetParam();
    Step();
    EXPECT_TRUE(tile->renderedLastFrame());
    EXPECT_PIXEL(50, 95, kGreen);  // the floor just ahead of the feet
    EXPECT_PIXEL(50, 60, kGreen);
    EXPECT_PIXEL(50, 47, Color::Black());  // above the horizon
    EXPECT_PIXEL(50, 10, Color::Black());
    EXPECT_PIXEL(5, 60, Color::Black());  // beside the tile at that distance
}

INSTANTIATE_TEST_SUITE_P(Subdivisions, TrackTileTest, testing::Values(1, 8));

TEST_F(PerspectiveTest, AnAtlasSpriteTexturesTheQuad) {
    auto tex = MakeTexture(20, 10, [](int x, int) { return x < 10 ? kRed : kBlue; });
    auto right = std::make_shared<Sprite>(*Sprite::FromTexture(tex));
    right->rect = {10, 0, 10, 10};
    auto* q = MakeQuad("Q", {0, 0, 1}, {1, 1}, Color::White());
    q->SetSprite(right);
    Step();
    EXPECT_PIXEL(30, 50, kBlue);
    EXPECT_PIXEL(70, 50, kBlue);
}

}  // namespace
