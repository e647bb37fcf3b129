// The result, week-clear, game-over and revival screens drawn headless at 540 x 960
// into PNGs, as a player sees them once their text has come in.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/app/application.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "tests/play/hud_fixture.h"

namespace {

class EndScreensShotTest : public HudTest {
protected:
    void SetUp() override { engine::Application::ResetForTests(); }
    void TearDown() override {}
    // A good play; in free play the song played is still locked, the next one open.
    void ShowResult(GameMode mode) {
        session->gameMode = mode;
        if (mode == GameMode::FreePlay) {
            auto next = std::make_shared<Song>("b1", "", "Night Market", "Pepper", false, false, true, true);
            session->listSong.push_back(next);
            GameStatic::setSongStatus(song->id, 0);
            GameStatic::setSongStatus("b1", 1);
        }
        level->scoreKeeper.score = 48210;
        level->scoreKeeper.perfectCount = 182;
        level->scoreKeeper.goodCount = 31;
        level->scoreKeeper.coolCount = 6;
        level->scoreKeeper.badCount = 2;
        level->scoreKeeper.missCount = 4;
        level->playerBoxPassCount = 225;
        level->accuracy = 93.55f;
        ui->ShowResultScreen();
    }
};

}  // namespace

TEST_F(EndScreensShotTest, TheEndScreensReadAsTheGame) {
    struct Shot {
        const char* name;
        int frames;
        std::function<void()> show;
        int x, y;  // a pixel of the screen's main button, pink
    };
    const Shot shots[] = {
        {"result", 330, [this] { ShowResult(GameMode::StoryMode); }, 390, 666},
        {"result-free-play", 330, [this] { ShowResult(GameMode::FreePlay); }, 390, 626},
        {"week-clear", 200,
         [this] {
             auto next = std::make_shared<Song>("b1", "", "Night Market", "Pepper", false, false, true, true);
             next->week = 2;
             auto last = std::make_shared<Song>("b2", "", "Spice Run", "Pepper", false, false, true, true);
             last->week = 2;
             session->listSong = {song, next, last};
             session->currentSongId = 0;
             session->gameMode = GameMode::StoryMode;
             session->weekScore = 61200;
             session->weekScoreWeek = 1;
             level->scoreKeeper.score = 48210;
             ui->ShowWeekClearScreen();
         },
         390, 680},
        {"game-over", 20, [this] { ui->ShowGameOverScreen(nullptr); }, 390, 500},
        // The revival offer with its free button (a new player's first loss).
        {"revival", 20, [this] { ui->ShowReplayScreen(); }, 390, 500},
        {"revival-auto", 80, [this] { ui->gReplayAutoScreen->SetActive(true); }, 390, 0},
    };
    testing_support::TempDir dir;
    const char* keep = std::getenv("BEATDUEL_HUD_SHOTS");  // a folder to keep the pictures in, to look at them
    for (const Shot& s : shots) {
        const std::string file = (keep ? std::string(keep) : dir.path()) + "/end-" + s.name + ".png";
        engine::AppConfig config;
        config.headless = true;
        config.frames = s.frames;
        config.screenshot = file;
        config.dataDir = dir.File(std::string("data-") + s.name);
        config.assetsDir = testing_support::AssetsDir();
        config.width = 540;
        config.height = 960;
        ASSERT_TRUE(engine::Application::Init(config));
        ResetStatics();
        startMode = std::string(s.name) == "result-free-play" ? GameMode::FreePlay : GameMode::StoryMode;
        engine::SceneManager::Register("EndShot", [this] {
            engine::Object* cam = engine::Object::Create("Main Camera");
            cam->tag = "MainCamera";
            cam->AddComponent<engine::Camera>()->backgroundColor = engine::Color::FromRGBA8(40, 30, 70);
            BuildLevelAndHud();
        });
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("EndShot"));
        // Once the HUD is up, as the end of a song comes in play.
        engine::Tweens::DelayedCall(0.05f, [&s] { s.show(); });
        EXPECT_EQ(engine::Application::Run(), 0);
        EXPECT_TRUE(engine::Graphics::lastCaptureOk()) << s.name;
        engine::Application::Shutdown();
        engine::Application::ResetForTests();

        SDL_Surface* raw = IMG_Load(file.c_str());
        ASSERT_NE(raw, nullptr) << s.name << ": " << IMG_GetError();
        SDL_Surface* png = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        EXPECT_EQ(png->w, 540);
        EXPECT_EQ(png->h, 960);
        const auto* p = static_cast<const uint8_t*>(png->pixels) + s.y * png->pitch + s.x * 4;
        if (s.y == 0) {  // no pink on this one: looked at, not checked
            SDL_FreeSurface(png);
            continue;
        }
        EXPECT_GT(p[0], 200) << s.name << ": the main button's pink at " << s.x << "," << s.y;
        EXPECT_LT(p[1], 150) << s.name;
        SDL_FreeSurface(png);
    }
}
