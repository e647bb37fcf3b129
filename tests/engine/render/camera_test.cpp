/*
 * Checks how a camera maps world points to screen pixels and back, and what it paints as a result.
 * Some tests only compare numbers, over tables of output sizes, zooms, viewports, aspect limits
 * and perspective views. Others render sprites and backgrounds and sample pixels, which covers the
 * bars and the drawing order of several cameras. The world runs y up and the screen y down, and a
 * screen point's z is its depth ahead of the camera.
 */
#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "tests/engine/render/render_test_util.h"

using namespace engine;
using namespace render_test;

namespace {

void ExpectNear(Vec3 got, Vec3 want, float tol, const char* what) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
    EXPECT_NEAR(got.z, want.z, tol) << what;
}

// The viewport is given in fractions of the output, and a maxAspect of 0 means no limit. The
// expected pixels are the area left after both are applied.
struct ViewCase {
    const char* name;
    int width, height;
    float orthographicSize;
    Vec3 cameraAt;
    Rect viewport;
    float maxAspect;
    Rect expectedPixels;
};

void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

class CameraViewTest : public testing_support::EngineTest, public testing::WithParamInterface<ViewCase> {};

TEST_P(CameraViewTest, ScreenAndWorldRoundTrip) {
    const ViewCase& c = GetParam();
    Graphics::InitNull(c.width, c.height);
    Object* o = Object::Create("Camera");
    o->transform().SetLocalPosition(c.cameraAt);
    auto* cam = o->AddComponent<Camera>();
    cam->orthographicSize = c.orthographicSize;
    cam->rect = c.viewport;
    cam->maxAspect = c.maxAspect;

    const Rect r = cam->pixelRect();
    EXPECT_EQ(r, c.expectedPixels);
    // The view is 2 * orthographicSize units high, so Landscape has 1080 / 10 = 108 pixels a unit.
    const float ppu = r.h / (2 * c.orthographicSize);
    const Vec3 centre{c.cameraAt.x, c.cameraAt.y, 0};
    ExpectNear(cam->WorldToScreenPoint(centre), {r.x + r.w / 2, r.y + r.h / 2, -c.cameraAt.z}, 1e-3f, "centre");
    // y up in the world is y down on screen; the top of the view is the top of the picture.
    ExpectNear(cam->WorldToScreenPoint(centre + Vec3{1, c.orthographicSize, 0}),
               {r.x + r.w / 2 + ppu, r.y, -c.cameraAt.z}, 1e-2f, "top edge");
    // Half the view's width follows from its height: 4.8 * 540 / 960 = 2.7 in Portrait, so the
    // corner is at x -2.7, y -4.8. A screen z of 0 lands on the camera's own z.
    ExpectNear(cam->ScreenToWorldPoint({r.x, r.y + r.h, 0}),
               {c.cameraAt.x - c.orthographicSize * r.w / r.h, c.cameraAt.y - c.orthographicSize, c.cameraAt.z},
               1e-3f, "bottom-left corner");
    ExpectNear(cam->WorldToViewportPoint(centre), {0.5f, 0.5f, -c.cameraAt.z}, 1e-5f, "viewport centre");
    // Points off the screen and at other depths must come back too, which needs the screen z to
    // carry the depth.
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{1.5f, -2, 0}, Vec3{-3, 4, 5}, Vec3{123.25f, -77.5f, 1}}) {
        ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p, 1e-3f, "screen round trip");
        ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p, 1e-3f, "viewport round trip");
    }
}

// In PillarboxedWide, 1080 * 0.5625 = 607.5 rounds to 608, and (1920 - 608) / 2 = 656. In
// PillarboxedViewport a y of 0.5 starts at pixel row 250 of 500, with rows counted down from the
// top.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraViewTest,
    testing::Values(
        // 960 pixels over 9.6 units: 100 pixels a unit.
        ViewCase{"Portrait", 540, 960, 4.8f, {0, 0, -10}, {0, 0, 1, 1}, 0, {0, 0, 540, 960}},
        ViewCase{"ZoomedIn", 540, 960, 2.4f, {1, 2, -10}, {0, 0, 1, 1}, 0, {0, 0, 540, 960}},
        ViewCase{"Landscape", 1920, 1080, 5, {2, -1, -10}, {0, 0, 1, 1}, 0, {0, 0, 1920, 1080}},
        ViewCase{"Tiny", 100, 100, 0.5f, {0, 0, -1}, {0, 0, 1, 1}, 0, {0, 0, 100, 100}},
        ViewCase{"PillarboxedWide", 1920, 1080, 4.8f, {0, 0, -10}, {0, 0, 1, 1}, 0.5625f, {656, 0, 608, 1080}},
        ViewCase{"PortraitWithinMaxAspect", 540, 960, 4.8f, {0, 0, -10}, {0, 0, 1, 1}, 0.5625f, {0, 0, 540, 960}},
        ViewCase{"RightHalfViewport", 1080, 1920, 4.8f, {-2, 0, -10}, {0.5f, 0, 0.5f, 1}, 0, {540, 0, 540, 1920}},
        ViewCase{"PillarboxedViewport", 1000, 500, 1, {0, 0, -10}, {0, 0.5f, 1, 0.5f}, 1, {375, 250, 250, 250}}),
    [](const testing::TestParamInfo<ViewCase>& i) { return std::string(i.param.name); });

struct FitCase {
    Rect full;
    float maxAspect;
    Rect expected;
};

// The width is cut and the bars share the rest: 500 * 0.5625 = 281.25 gives 281, and (500 - 281) /
// 2 = 109.5 gives 110. A zero height has no aspect to compare, so that rect comes back unchanged.
TEST(CameraFitAspect, PillarboxesOnlyWhatIsWiderThanAllowed) {
    const FitCase cases[] = {
        {{0, 0, 540, 960}, 0.5625f, {0, 0, 540, 960}},      // exactly at the limit
        {{0, 0, 400, 1000}, 0.5625f, {0, 0, 400, 1000}},    // narrower: no bars
        {{0, 0, 1920, 1080}, 0, {0, 0, 1920, 1080}},        // no limit
        {{0, 0, 960, 540}, 0.5625f, {328, 0, 304, 540}},    // 303.75 rounds to whole pixels
        {{0, 0, 500, 500}, 0.5625f, {110, 0, 281, 500}},
        {{100, 20, 300, 100}, 1, {200, 20, 100, 100}},      // offset viewport stays centred
        {{0, 0, 10, 0}, 1, {0, 0, 10, 0}},                  // a zero-height output is left alone
    };
    for (const FitCase& c : cases) EXPECT_EQ(Camera::FitAspect(c.full, c.maxAspect), c.expected) << c.full;
}

using CameraTest = RenderTest;

TEST_F(CameraTest, PillarboxBarsFrameThePictureAndFollowTheOutputSize) {
    ASSERT_TRUE(Graphics::InitSurface(200, 100));
    RenderSystem::SetClearColor(kRed);  // bars must be painted, not left over
    Camera* cam = MakeCamera();
    cam->maxAspect = 1;
    cam->backgroundColor = kGreen;
    MakeSprite("Wide", Solid(300, 20, kBlue));  // wider than the view; clipped to it
    Step();
    EXPECT_EQ(cam->pixelRect(), (Rect{50, 0, 100, 100}));
    EXPECT_PIXEL(100, 50, kBlue);
    EXPECT_PIXEL(100, 20, kGreen);
    // Columns 49 and 150 are the bar pixels right beside the picture, which spans 50 to 149.
    for (int x : {0, 10, 49, 150, 190, 199}) {
        EXPECT_PIXEL(x, 50, Color::Black());
        EXPECT_PIXEL(x, 20, Color::Black());
    }
    // A taller output than the limit: no bars, and 200 pixels a unit now.
    ASSERT_TRUE(Graphics::InitSurface(100, 200));
    // The sprite's 20 pixels are 0.2 units, now 40 rows from 80 to 120, so rows 70 and 125 show
    // the background.
    Step();
    EXPECT_EQ(cam->pixelRect(), (Rect{0, 0, 100, 200}));
    EXPECT_PIXEL(5, 100, kBlue);
    EXPECT_PIXEL(5, 70, kGreen);
    EXPECT_PIXEL(5, 125, kGreen);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstActiveOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera();
    Camera* second = MakeCamera();
    EXPECT_EQ(Camera::main(), first);
    second->object()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), second);
    second->object()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    second->object()->SetActive(true);
    EXPECT_EQ(Camera::main(), second);
    World::Destroy(second->object());
    Step();
    // The first camera still exists but is disabled, so it is neither the main one nor in the
    // list.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
}

TEST_F(CameraTest, CamerasDrawInDepthOrderInsideTheirViewports) {
    Camera* full = MakeCamera();
    full->backgroundColor = kBlue;
    Camera* right = MakeCamera();
    right->rect = {0.5f, 0, 0.5f, 1};
    right->backgroundColor = kGreen;
    full->depth = 0;
    right->depth = 1;
    Step();
    EXPECT_PIXEL(25, 50, kBlue);
    EXPECT_PIXEL(75, 50, kGreen);
    full->depth = 2;  // now drawn last, over the right one
    Step();
    EXPECT_PIXEL(75, 50, kBlue);
    ASSERT_EQ(Camera::allCameras().size(), 2u);
    EXPECT_EQ(Camera::allCameras().front(), right);

    // A camera that does not clear shows what was drawn before it.
    full->clearFlags = Camera::ClearFlags::Nothing;
    Step();
    EXPECT_PIXEL(75, 50, kGreen);
    // This point lies outside the right camera's viewport; black instead of the earlier blue shows
    // that the previous frame does not linger.
    EXPECT_PIXEL(25, 50, Color::Black());
}

struct PerspectiveCase {
    const char* what;
    Vec3 cameraAt, cameraEuler, world, screen;
};

// With a 90 degree view, half the height equals the depth: at depth 10, 10 units fill 50 pixels,
// so a point 5 up and 5 right lands at (75, 25). At depth 20 the same 50 pixels span 20 units, and
// x -10 lands at 25.
TEST_F(CameraTest, PerspectiveProjectsAlongTheCameraRotation) {
    const float s30 = 0.5f, c30 = std::sqrt(3.0f) / 2;
    // A yaw of 90 faces +x and a positive pitch looks down. The pitched point is 10 units along
    // the view, at (0, -5, 8.66), so it lands in the middle.
    const PerspectiveCase cases[] = {
        {"straight ahead", {0, 0, -10}, {}, {0, 0, 0}, {50, 50, 10}},
        {"up and right", {0, 0, -10}, {}, {5, 5, 0}, {75, 25, 10}},
        {"farther is smaller", {0, 0, -10}, {}, {-10, 0, 10}, {25, 50, 20}},
        {"turned right, +x ahead", {0, 0, 0}, {0, 90, 0}, {10, 0, 0}, {50, 50, 10}},
        {"turned right, -z is right", {0, 0, 0}, {0, 90, 0}, {10, 0, -5}, {75, 50, 10}},
        {"pitched down", {0, 0, 0}, {30, 0, 0}, {0, -10 * s30, 10 * c30}, {50, 50, 10}},
        {"behind has negative depth", {0, 0, 0}, {}, {0, 0, -4}, {50, 50, -4}},
    };
    Camera* cam = MakeCamera();
    cam->orthographic = false;
    cam->fieldOfView = 90;
    for (const auto& c : cases) {
        cam->transform().SetLocalPosition(c.cameraAt);
        cam->transform().SetLocalEulerAngles(c.cameraEuler);
        const Vec3 s = cam->WorldToScreenPoint(c.world);
        ExpectNear(s, c.screen, 1e-3f, c.what);
        ExpectNear(cam->ScreenToWorldPoint(s), c.world, 1e-3f, c.what);
    }
}

}  // namespace
