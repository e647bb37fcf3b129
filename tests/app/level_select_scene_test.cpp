// The free-play scene run by the game binary: it opens on the real catalogue
// with its song rows on screen, and without a catalogue it still opens, empty,
// saying why in the log.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/game_binary.h"
#include "tests/support/engine_fixture.h"

using app_testing::PixelAt;
using app_testing::RunGame;

namespace {

// The scene after a second of a fresh game, as drawn (null when the run failed).
SDL_Surface* FirstSecondOf(const char* scene, const testing_support::TempDir& dir) {
    const std::string shot = dir.File("shot.png");
    if (RunGame({"--headless", "--frames", "60", "--screenshot", shot, "--data-dir", dir.File("data"), "--assets",
                 testing_support::AssetsDir(), "--scene", scene}) != 0)
        return nullptr;
    return IMG_Load(shot.c_str());
}

}  // namespace

TEST(FreePlayBinary, OpensOnTheCatalogueWithTheFirstSongReadyToPlay) {
    testing_support::TempDir dir;
    SDL_Surface* s = FirstSecondOf("LevelSelect2", dir);
    ASSERT_NE(s, nullptr) << "no screenshot written";
    // The tutorial is open from the start: its pink play button sits at the first row's lower right
    // (the rows start under the tabs, the search box and the boost buttons).
    SDL_Color play = PixelAt(s, 362, 534);
    EXPECT_GT(play.r, 200);
    EXPECT_LT(play.g, 150);
    EXPECT_GT(play.b, 120);
    SDL_FreeSurface(s);
}

TEST(FreePlayBinary, WithoutACatalogueItOpensEmptyAndSaysSo) {
    testing_support::TempDir dir;
    testing_support::WriteFile(dir.File("assets/readme.txt"), "no songs here");
    ASSERT_EQ(RunGame({"--headless", "--frames", "30", "--data-dir", dir.File("data"), "--assets",
                       dir.File("assets"), "--scene", "LevelSelect2"}),
              0);
    EXPECT_NE(testing_support::ReadFile(dir.File("data/log.txt")).find("Songs/catalogue.json"), std::string::npos);
}

// The ball-hop and shooting lists keep their own locks: in a fresh game the
// tutorial, open in free play, waits there behind its advertisement.
TEST(ModeListBinary, InAFreshGameTheFirstSongIsLockedInTheMode) {
    for (const char* scene : {"LevelSelectLumbo", "LevelSelectShottingGame"}) {
        SCOPED_TRACE(scene);
        testing_support::TempDir dir;
        SDL_Surface* s = FirstSecondOf(scene, dir);
        ASSERT_NE(s, nullptr) << "no screenshot written";
        // The first row's yellow unlock button, over its label.
        SDL_Color unlock = PixelAt(s, 450, 515);
        EXPECT_GT(unlock.r, 200);
        EXPECT_GT(unlock.g, 170);
        EXPECT_LT(unlock.b, 120);
        SDL_FreeSurface(s);
    }
}
