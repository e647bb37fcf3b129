/*
 * Exercises the static Graphics interface on its pixel-backed surface and its null backend, along
 * with the fallback Texture gives for pictures it can't load. The two drawing tests each choose
 * their backend before BeginFrame, and the fixture shuts Graphics down after each test so that
 * this static state isn't carried into the next one.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "engine/log/log.h"
#include "engine/render/graphics.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

class GraphicsTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        Graphics::Shutdown();
        EngineTest::TearDown();
    }
};

TEST_F(GraphicsTest, OffscreenFrameHoldsWhatWasDrawnAndSavesAsPng) {
    ASSERT_TRUE(Graphics::InitSurface(64, 32));
    Graphics::BeginFrame(Color::Black());
    Graphics::FillRect({8, 8, 16, 16}, Color(1, 0, 0));
    Graphics::PushClip({40, 0, 10, 32});
    Graphics::FillRect({32, 0, 32, 32}, Color(0, 1, 0));  // only x 40..50 shows
    Graphics::PopClip();
    Color c;
    ASSERT_TRUE(Graphics::ReadPixel(12, 12, c));
    EXPECT_EQ(c, Color(1, 0, 0));
    // Pixel 35 lies inside the green rectangle (x 32..64) but left of the clip, so it stays black;
    // 45 lies in both.
    ASSERT_TRUE(Graphics::ReadPixel(35, 5, c));
    EXPECT_EQ(c, Color::Black());
    ASSERT_TRUE(Graphics::ReadPixel(45, 5, c));
    EXPECT_EQ(c, Color(0, 1, 0));

    const std::string shot = data_.File("shot.png");
    // This only asks for the capture. EndFrame carries it out, so lastCaptureOk and the file are
    // checked after that call.
    Graphics::CaptureAtEndOfFrame(shot);
    Graphics::EndFrame();
    EXPECT_TRUE(Graphics::lastCaptureOk());
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 64);
    EXPECT_EQ(s->h, 32);
    SDL_FreeSurface(s);
}

TEST_F(GraphicsTest, MissingOrBrokenPictureGivesTheFallbackAndOneLogLine) {
    LogCapture cap;
    auto missing = Texture::Load("nowhere/none.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isFallback());
    testing_support::WriteFile(data_.File("broken.png"), "not a png");
    auto broken = Texture::LoadFile(data_.File("broken.png"));
    EXPECT_TRUE(broken->isFallback());
    // One error for each failed load, counted before the refused path below logs its own.
    EXPECT_EQ(cap.Count(LogLevel::Error), 2);
    auto refused = Texture::Load("../secret.png");
    EXPECT_TRUE(refused->isFallback());
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Refused picture path"));
}

TEST_F(GraphicsTest, NullBackendCountsDrawsWithoutPixels) {
    Graphics::InitNull(540, 960);
    Graphics::BeginFrame(Color::Black());
    Graphics::FillRect({0, 0, 10, 10}, Color::White());
    Graphics::FillRect({0, 0, 10, 10}, Color::White());
    EXPECT_EQ(Graphics::drawCalls(), 2);
    // A filled rectangle is two triangles, so two fills make four.
    EXPECT_EQ(Graphics::triangles(), 4);
    LogCapture cap;
    Graphics::CaptureAtEndOfFrame(data_.File("none.png"));
    Graphics::EndFrame();
    EXPECT_FALSE(Graphics::lastCaptureOk());
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Screenshot"));
}
