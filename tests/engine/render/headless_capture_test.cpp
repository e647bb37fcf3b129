/*
 * Runs the whole application headless on a small registered scene and checks the screenshot it
 * leaves on disk. The config bounds the run to three frames and names the output file; the scene
 * builds a camera and a moving two-coloured box. The pixels are read only after shutdown, from the
 * PNG itself.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "engine/app/application.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"
#include "tests/engine/render/render_test_util.h"

using namespace engine;
using namespace render_test;

namespace {

// Moves its object a tenth of a unit right every frame.
class Mover : public Component {
public:
    void Update() override { transform().Translate({0.1f, 0, 0}); }
};

Color PngPixel(SDL_Surface* s, int x, int y) {
    // Rows are stepped by pitch because SDL may pad them beyond w * 4 bytes. The surface must be
    // RGBA32, four bytes a pixel in r, g, b, a order.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    const uint8_t* p = row + x * 4;
    return Color::FromRGBA8(p[0], p[1], p[2], p[3]);
}

TEST(HeadlessCapture, ASmallSceneRunHeadlessWritesAPngOfItsLastFrame) {
    testing_support::TempDir data, assets;
    // Two halves of different colour let the checks see where the box's middle went, not just that
    // something was drawn.
    SavePng(assets.File("pics/box.png"), 30, 30, [](int x, int) { return x < 15 ? kRed : kBlue; });
    AppConfig config;
    config.headless = true;
    config.frames = 3;
    config.screenshot = data.File("shot.png");
    config.dataDir = data.path();
    config.assetsDir = assets.path();
    config.width = 120;
    config.height = 80;
    Application::ResetForTests();
    ASSERT_TRUE(Application::Init(config));
    EXPECT_EQ(Graphics::backend(), Graphics::Backend::Surface);
    SceneManager::Register("Shot", [] {
        Object* cam = Object::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetLocalPosition({0, 0, -10});
        auto* c = cam->AddComponent<Camera>();
        c->orthographicSize = 0.4f;  // 80 pixels over 0.8 units
        c->backgroundColor = kGreen;
        Object* box = Object::Create("Box");
        box->AddComponent<SpriteRenderer>(Sprite::FromTexture(Texture::Load("pics/box.png")));
        box->AddComponent<Mover>();
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow("Shot"));
    EXPECT_EQ(Application::Run(), 0);
    EXPECT_TRUE(Graphics::lastCaptureOk());
    Application::Shutdown();
    Application::ResetForTests();

    SDL_Surface* raw = IMG_Load(config.screenshot.c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // The loader chooses its own pixel format, so convert to the one PngPixel reads.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 120);
    EXPECT_EQ(shot->h, 80);
    // Three frames moved it 0.3 units right: x 75..105 around 90.
    EXPECT_PRED2(SameColor, PngPixel(shot, 80, 40), kRed);
    // The box is 30 pixels square, so it covers y 25..55, with its red and blue halves meeting at
    // x 90.
    EXPECT_PRED2(SameColor, PngPixel(shot, 100, 40), kBlue);
    EXPECT_PRED2(SameColor, PngPixel(shot, 70, 40), kGreen);
    EXPECT_PRED2(SameColor, PngPixel(shot, 90, 10), kGreen);
    EXPECT_PRED2(SameColor, PngPixel(shot, 10, 40), kGreen);
    SDL_FreeSurface(shot);
}

}  // namespace
