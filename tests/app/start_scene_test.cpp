// The game binary and its start scene, run as a player would start them.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "scenes/scenes.h"
#include "scenes/start_scene.h"
#include "tests/app/game_binary.h"
#include "tests/support/engine_fixture.h"

namespace {

using app_testing::PixelAt;
using app_testing::RunGame;


// Adds nothing to the engine fixture but a name for the test that drives the scene inside this
// process; the GameBinary tests start the executable instead and need no fixture.
class StartSceneTest : public testing_support::EngineTest {};

}  // namespace

TEST(GameBinary, HeadlessRunOfTheStartSceneWritesAScreenshotShowingTheSprite) {
    testing_support::TempDir dir;
    const std::string shot = dir.File("start.png");
    ASSERT_EQ(RunGame({"--headless", "--frames", "20", "--screenshot", shot, "--data-dir", dir.File("data"),
                       "--assets", testing_support::AssetsDir(), "--scene", "Start"}),
              0);
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr) << "no screenshot written";
    EXPECT_EQ(s->w, 540);
    EXPECT_EQ(s->h, 960);
    // The star sits a little above the middle: warm yellow there, the night-blue background in a corner.
    SDL_Color star = PixelAt(s, 270, 418);
    // No single colour meets both these bounds and the later ones, which want red and green under
    // 60, so a picture of one flat colour fails.
    EXPECT_GT(star.r, 200);
    EXPECT_GT(star.g, 160);
    EXPECT_LT(star.b, 120);
    SDL_Color corner = PixelAt(s, 5, 400);
    EXPECT_LT(corner.r, 60);
    EXPECT_LT(corner.g, 60);
    SDL_FreeSurface(s);
}

TEST(GameBinary, BadFlagsAndUnknownScenesEndWithAMessageNotACrash) {
    testing_support::TempDir dir;
    // The exact exit codes matter: 2 is for flags that can't be used, 1 for a well-formed command
    // line naming a scene that doesn't exist. A crash would match neither.
    EXPECT_EQ(RunGame({"--frames", "many"}), 2);
    EXPECT_EQ(RunGame({"--bogus"}), 2);
    EXPECT_EQ(RunGame({"--headless", "--frames", "2", "--data-dir", dir.path(), "--scene", "Nowhere"}), 1);
}

TEST_F(StartSceneTest, TheSongPlaysAndTheButtonPlaysAClick) {
    // Registration comes first because the scene is then loaded by its name.
    scenes::RegisterAll();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Start"));
    Step(60);
    auto* controller = engine::World::FindObjectOfType<scenes::StartSceneController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->song().isPlaying());
    // Sixty steps make one second of song, so a step is a sixtieth of a second and the tolerance
    // is three steps.
    EXPECT_NEAR(controller->song().time(), 1.0, 0.05);
    auto* button = engine::World::FindObjectOfType<engine::Button>();
    ASSERT_NE(button, nullptr);
    // Taken while the song is already sounding, so its voice is in the baseline and the click
    // alone accounts for the one more.
    const int voices = engine::Mixer::ActiveVoices();
    button->Press();
    EXPECT_EQ(controller->clicks(), 1);
    EXPECT_EQ(engine::Mixer::ActiveVoices(), voices + 1) << "the click is a voice of its own";
    Step();
    // The song runs past its 8 s end and starts again.
    Step(60 * 8);
    // By now 60 + 1 + 480 = 541 steps have run, about 9.02 s. Less the 8 s length that leaves
    // about 1.02 s, under the bound of 2; a song that didn't loop would have stopped.
    EXPECT_TRUE(controller->song().isPlaying());
    EXPECT_LT(controller->song().time(), 2.0);
}
