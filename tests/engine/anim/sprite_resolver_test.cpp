/*
 * Resolves engine test assets by reference, both as a frame of an atlas, written file#frame, and
 * as a whole picture.
 */
#include "engine/anim/sprite_resolver.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

class SpriteResolverTest : public testing_support::EngineTest {};

TEST_F(SpriteResolverTest, AtlasFramesAndWholePicturesByReference) {
    SpritePtr frame = SpriteResolver::Resolve("enginetest/spinner.xml#spin0003");
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->rect.x, 192);
    EXPECT_FLOAT_EQ(frame->rect.w, 64);

    SpritePtr whole = SpriteResolver::Resolve("enginetest/spinner.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_FLOAT_EQ(whole->rect.w, 512);

    LogCapture cap;
    // An unknown frame gives null and a warning; no fallback picture stands in for it.
    EXPECT_EQ(SpriteResolver::Resolve("enginetest/spinner.xml#nothere"), nullptr);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "No frame 'nothere'"));
}
