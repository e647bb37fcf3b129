/*
 * Turns per-pixel colour functions into surfaces, textures and PNG files, and compares drawn
 * pixels with expected colours. MakeSurface is the common source: MakeTexture wraps its result for
 * drawing, and SavePng writes it to disk. RenderTest sets up the output that Pixel and
 * EXPECT_PIXEL read back, so a frame must be stepped before a pixel check can see a change.
 */
#pragma once
// Shared by the render tests: pictures made in the test, an offscreen output
// of 100 x 100 pixels seen by a camera at 100 pixels per world unit, and pixel reads.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/engine_fixture.h"

namespace engine {
// These operators sit in namespace engine so that GoogleTest finds them by argument-dependent
// lookup and prints readable values in failure messages.
inline std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "Color(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "Rect(" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << ")";
}
}  // namespace engine

namespace render_test {

using PixelFn = std::function<engine::Color(int x, int y)>;

inline const engine::Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kYellow{1, 1, 0};

// The caller owns the returned surface and must free it or hand it on.
inline SDL_Surface* MakeSurface(int w, int h, const PixelFn& fill) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const engine::Color c = fill(x, y);
            // Clamping first keeps values above 1 from wrapping in the 8-bit cast; rounding turns
            // 0.4 into 102 and 0.5 into 128.
            auto ch = [](float v) { return static_cast<Uint8>(std::lround(engine::Clamp01(v) * 255)); };
            SDL_Rect r{x, y, 1, 1};
            SDL_FillRect(s, &r, SDL_MapRGBA(s->format, ch(c.r), ch(c.g), ch(c.b), ch(c.a)));
        }
    return s;
}

inline engine::TexturePtr MakeTexture(int w, int h, const PixelFn& fill, std::string name = "test") {
    auto t = engine::Texture::FromSurface(MakeSurface(w, h, fill), std::move(name));
    // Point sampling keeps colour borders hard, so a pixel beside an edge isn't a mix of both
    // sides.
    t->pointFilter = true;
    return t;
}

inline engine::TexturePtr Solid(int w, int h, engine::Color c) {
    return MakeTexture(w, h, [c](int, int) { return c; });
}

inline void SavePng(const std::string& path, int w, int h, const PixelFn& fill) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SDL_Surface* s = MakeSurface(w, h, fill);
    // ASSERT_EQ needs a function returning void, and on failure it leaves only this function; the
    // calling test carries on.
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// Compares each channel, alpha included. The default tolerance is about 7 steps of 255, which
// absorbs 8-bit rounding.
inline bool Near(engine::Color a, engine::Color b, float tol = 0.03f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol &&
           std::fabs(a.a - b.a) <= tol;
}

// EXPECT_PRED2 needs a predicate of exactly two arguments, and a default argument doesn't count
// when a function is passed by name.
inline bool SameColor(engine::Color a, engine::Color b) { return Near(a, b); }

inline engine::Color Pixel(int x, int y) {
    // Starts from an impossible colour, so a read that leaves it untouched can't match an expected
    // one.
    engine::Color c{-1, -1, -1, -1};
    EXPECT_TRUE(engine::Graphics::ReadPixel(x, y, c)) << "pixel " << x << "," << y;
    return c;
}

#define EXPECT_PIXEL(x, y, color) \
    EXPECT_PRED2(render_test::SameColor, render_test::Pixel(x, y), color) << "at pixel " << (x) << "," << (y)

// A 100 x 100 offscreen output; the camera sees world x and y in -0.5..0.5.
class RenderTest : public testing_support::EngineTest {
protected:
    // A failed assertion here makes GoogleTest skip the test body, so no test draws without an
    // output.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::Graphics::InitSurface(100, 100));
    }

    // orthographicSize is half the visible height: 0.5 shows one unit over 100 pixels.
    engine::Camera* MakeCamera(engine::Vec3 at = {0, 0, -10}, float orthographicSize = 0.5f) {
        engine::Object* o = engine::Object::Create("Camera");
        o->transform().SetLocalPosition(at);
        auto* cam = o->AddComponent<engine::Camera>();
        cam->orthographicSize = orthographicSize;
        return cam;
    }

    // A sprite w x h pixels (so w/100 x h/100 world units) at a world position.
    engine::SpriteRenderer* MakeSprite(const std::string& name, engine::TexturePtr tex, engine::Vec3 at = {}) {
        engine::Object* o = engine::Object::Create(name);
        o->transform().SetLocalPosition(at);
        return o->AddComponent<engine::SpriteRenderer>(engine::Sprite::FromTexture(std::move(tex), name));
    }
};

}  // namespace render_test
