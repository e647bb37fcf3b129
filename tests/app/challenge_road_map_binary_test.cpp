// The challenge road map drawn by the game binary on a first run: the first
// challenge open, the one after it locked, the link between them.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/app/game_binary.h"
#include "tests/support/engine_fixture.h"

using app_testing::PixelAt;
using app_testing::RunGame;

TEST(ChallengeRoadMapBinary, OpensWithTheFirstChallengeOpenAndTheNextLocked) {
    testing_support::TempDir dir;
    const std::string shot = dir.File("challenge.png");
    ASSERT_EQ(RunGame({"--headless", "--frames", "30", "--screenshot", shot, "--data-dir", dir.File("data"), "--assets",
                       testing_support::AssetsDir(), "--scene", "Challenge"}),
              0);
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr) << "no screenshot written";
    // The open card's violet, beside its name.
    const SDL_Color open = PixelAt(s, 300, 140);
    EXPECT_NEAR(open.r, 58, 12);
    EXPECT_NEAR(open.g, 44, 12);
    EXPECT_NEAR(open.b, 112, 12);
    // The gold link down to the next card.
    const SDL_Color link = PixelAt(s, 270, 276);
    EXPECT_GT(link.r, 200);
    EXPECT_GT(link.g, 160);
    EXPECT_LT(link.b, 120);
    // The locked card under its shade: much darker than the open one.
    const SDL_Color locked = PixelAt(s, 300, 305);
    EXPECT_LT(locked.r, 30);
    EXPECT_LT(locked.b, 52);
    SDL_FreeSurface(s);
}
