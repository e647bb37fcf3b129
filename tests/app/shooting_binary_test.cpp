// The shooting mode from the command line: a song played by the autoplay that
// aims and fires, one untouched, the flag's mistakes, and the level's picture.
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

using ShotRun = app_testing::RecordRun;

ShotRun Shoot(std::vector<std::string> args) { return app_testing::RunForRecord(args); }

TEST(ShootingBinary, TheAutoplayAimsAtEveryNoteAndHitsItPerfectly) {
    for (const char* difficulty : {"easy", "normal"}) {
        const ShotRun run = Shoot({"--mode", "shooting", "--song", "week1-porch-lights", "--difficulty", difficulty,
                               "--autoplay"});
        ASSERT_EQ(run.code, 0) << difficulty;
        ASSERT_TRUE(run.record.is_object()) << difficulty;
        EXPECT_EQ(run.record["Mode"], "FreePlayShottingGame");
        EXPECT_EQ(run.record["Difficulty"], difficulty);
        EXPECT_GT(run.record["PerfectCount"].get<int>(), 15) << difficulty;
        for (const char* other : {"GoodCount", "CoolCount", "MissCount"}) EXPECT_EQ(run.record[other], 0) << other;
        EXPECT_EQ(run.record["IsWin"], true);
    }
}

TEST(ShootingBinary, WithoutFiringEveryNoteIsMissed) {
    const ShotRun run = Shoot({"--mode", "shooting", "--song", "tutorial", "--autoplay=none"});
    ASSERT_EQ(run.code, 0);
    EXPECT_EQ(run.record["MissCount"], 21);
    EXPECT_EQ(run.record["PerfectCount"], 0);
}

TEST(ShootingBinary, AModeOrSongThatIsNotThereIsSaid) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* says;
    } cases[] = {
        {{"--mode", "juggling", "--song", "tutorial"}, 2, "not 'juggling'"},
        {{"--mode", "shooting", "--song", "no-such-song"}, 1, "no song 'no-such-song'"},
    };
    for (const Case& c : cases) {
        const ShotRun run = Shoot(c.args);
        EXPECT_EQ(run.code, c.code) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

// Pixels of the picture matching a test, in a box around (cx, cy).
int CountAround(SDL_Surface* s, int cx, int cy, int half, bool (*match)(SDL_Color)) {
    int n = 0;
    for (int y = cy - half; y <= cy + half; ++y)
        for (int x = cx - half; x <= cx + half; ++x)
            if (x >= 0 && y >= 0 && x < s->w && y < s->h && match(app_testing::PixelAt(s, x, y))) ++n;
    return n;
}

TEST(ShootingBinary, TheLevelShowsTheSightOnTheLineAndTheGunBelowIt) {
    testing_support::TempDir dir;
    const char* keep = std::getenv("BEATDUEL_HUD_SHOTS");  // a folder to keep the picture in, to look at it
    const std::string shot = (keep ? std::string(keep) : dir.path()) + "/shooting-level.png";
    const ShotRun run = Shoot({"--mode", "shooting", "--song", "tutorial", "--autoplay=none", "--frames", "400",
                           "--screenshot", shot});
    ASSERT_EQ(run.code, 0) << run.err;
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->w, 540);
    // The camera shows 5.69 units above and below the middle; the line stands at -2.5 of them,
    // the sight at its middle, the gun 2 units lower and half a unit to the right.
    const float unit = 480 / 5.69f;
    const int lineY = 480 + static_cast<int>(2.5f * unit);
    const int sight = CountAround(s, 270, lineY, 36, [](SDL_Color c) { return c.g > 200 && c.b > 200 && c.r < 160; });
    EXPECT_GT(sight, 40) << "the sight's cyan ring on the line";
    const int gun = CountAround(s, 270 + static_cast<int>(0.5f * unit), lineY + static_cast<int>(2 * unit), 50,
                                [](SDL_Color c) { return c.b > c.r + 80 && c.b > 150; });
    EXPECT_GT(gun, 150) << "the blue default gun";
    SDL_FreeSurface(s);
}

}  // namespace
