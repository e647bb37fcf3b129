// The ball-hop mode from the command line: a song played by the autoplay that
// holds the ball over every platform, one where the ball is never steered, the
// flag's mistakes, and the track on the picture.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "tests/app/game_binary.h"
#include "tests/support/engine_fixture.h"

namespace {

using HopRun = app_testing::RecordRun;

HopRun Hop(std::vector<std::string> args) { return app_testing::RunForRecord(args); }

TEST(BallHopBinary, TheAutoplayLandsPerfectlyOnEveryPlatform) {
    for (const char* difficulty : {"easy", "normal"}) {
        const HopRun run = Hop({"--mode", "ball-hop", "--song", "week1-porch-lights", "--difficulty", difficulty,
                                "--autoplay"});
        ASSERT_EQ(run.code, 0) << difficulty << "\n" << run.err;
        ASSERT_TRUE(run.record.is_object()) << difficulty;
        EXPECT_EQ(run.record["Mode"], "LumboFreePlay");
        EXPECT_EQ(run.record["Difficulty"], difficulty);
        const int perfect = run.record["PerfectCount"].get<int>();
        EXPECT_GT(perfect, 20) << difficulty;
        for (const char* other : {"GoodCount", "CoolCount", "MissCount"}) EXPECT_EQ(run.record[other], 0) << other;
        EXPECT_EQ(run.record["Score"], 4 * perfect) << "four points a perfect landing";
        EXPECT_EQ(run.record["IsWin"], true);
    }
}

TEST(BallHopBinary, ABallNeverSteeredFallsThroughAndLoses) {
    // The lanes are drawn at random: a seed gives the same track each run.
    const HopRun run = Hop({"--mode", "ball-hop", "--song", "week1-porch-lights", "--autoplay=none", "--seed", "4"});
    ASSERT_EQ(run.code, 0) << run.err;
    ASSERT_TRUE(run.record.is_object());
    EXPECT_GT(run.record["MissCount"].get<int>(), 5);
    EXPECT_EQ(run.record["IsWin"], false);
}

TEST(BallHopBinary, ASongNotInTheCatalogueIsSaid) {
    const HopRun run = Hop({"--mode", "ball-hop", "--song", "no-such-song"});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("no song 'no-such-song'"), std::string::npos) << run.err;
    EXPECT_FALSE(run.record.is_object());
}

// Pixels matching a test from row top down (the picture read once as RGBA).
int Count(SDL_Surface* s, int top, bool (*match)(SDL_Color)) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    int n = 0;
    for (int y = top; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            if (match(SDL_Color{p[0], p[1], p[2], p[3]})) ++n;
        }
    SDL_FreeSurface(rgba);
    return n;
}

TEST(BallHopBinary, TheTrackIsDrawnInFrontOfTheStage) {
    testing_support::TempDir dir;
    const char* keep = std::getenv("BEATDUEL_HUD_SHOTS");
    const std::string shot = (keep ? std::string(keep) : dir.path()) + "/ball-hop-level.png";
    const HopRun run = Hop({"--mode", "ball-hop", "--song", "tutorial", "--autoplay", "--frames", "900",
                            "--screenshot", shot});
    ASSERT_EQ(run.code, 0) << run.err;
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr);
    // Below the singers' feet: the platforms' violet bodies and the ball's pale yellow.
    const int platforms = Count(s, s->h / 2 - 80, [](SDL_Color c) { return c.b > c.g + 40 && c.b > 90 && c.r < 160; });
    EXPECT_GT(platforms, 1500) << "platforms on the track";
    const int ball = Count(s, 0, [](SDL_Color c) { return c.r > 240 && c.g > 220 && c.b > 120 && c.b < 190; });
    EXPECT_GT(ball, 20) << "the ball";
    SDL_FreeSurface(s);
}

}  // namespace
