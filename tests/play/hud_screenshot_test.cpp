// The HUD over a stage at 540 x 960, drawn headless into a PNG as a player
// would see it mid-song: the time bar, the health bar, the info line and the
// pause button across the top, the receptors on the tap line and a judgement
// text rising over the lanes.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/app/application.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "play/health_bar.h"
#include "play/text_score_bonus_effect.h"
#include "tests/play/hud_fixture.h"

namespace {

// Runs the app headless once per moment, has it save a screenshot, and reads single pixels back to
// see that the HUD is drawn where a player expects it. BuildStage lays out the scenery, the
// fixture adds level and HUD, and the test then sets scores, clock and health before the moment's
// own action and the run. Each moment is a full cycle of Init, scene load, Run, Shutdown and
// reset. PngPixel takes four bytes per pixel in the order red, green, blue, alpha, so a surface
// must be converted to RGBA32 first, and x and y must lie inside it.
engine::Color PngPixel(SDL_Surface* s, int x, int y) {
    // Rows are stepped by pitch, the real bytes per row, which may exceed width times four. Pixel
    // (160, 26) lies 26 pitches and 640 bytes in.
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return engine::Color::FromRGBA8(p[0], p[1], p[2], p[3]);
}

// A stage at rest: the picture's view of 1080 x 1920 pixels fills the camera's 10.67 units.
void BuildStage() {
    engine::Object* cam = engine::Object::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetLocalPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    // Half the height of the view. 0.5625 is 540 / 960, so the view is 6.4 units wide and about
    // 11.38 high.
    camera->orthographicSize = 3.2f / 0.5625f;
    camera->backgroundColor = engine::Color::FromRGBA8(12, 8, 24);
    // Scales a picture 19.2 units high to the full height of the view: 11.38 / 19.2 is about 0.59.
    const float scale = 2 * camera->orthographicSize / 19.2f;
    int order = -100;
    for (const char* layer : {"maps/week1/background.png", "maps/week1/front.png"}) {
        engine::Object* picture = engine::Object::Create(layer);
        picture->transform().SetLocalScale({scale, scale, 1});
        auto* r = picture->AddComponent<engine::SpriteRenderer>(
            engine::Sprite::FromTexture(engine::Texture::Load(layer)));
        // The background gets -100 and the front -99, so the front covers it and both stay behind
        // the notes at 10.
        r->sortingOrder = order++;
    }
    auto skin = engine::Atlas::Load("notes/default-note.xml");
    const char* lanes[] = {"Left", "Down", "Up", "Right"};
    for (int lane = 0; lane < 4; ++lane) {
        // Four lanes 1.1 apart and centred on zero: -1.65, -0.55, 0.55 and 1.65.
        const float x = (lane - 1.5f) * 1.1f;
        engine::Object* receptor = engine::Object::Create(std::string("Receptor") + lanes[lane]);
        receptor->transform().SetLocalPosition({x, -2.9f, 0});
        receptor->transform().SetLocalScale({0.75f, 0.75f, 1});
        // The frame name is put together from the lane, staticLeft0000 for lane 0, so the lane
        // names must match the atlas to the letter.
        receptor->AddComponent<engine::SpriteRenderer>(skin->Get(std::string("static") + lanes[lane] + "0000"));
        // Only Down and Right get a note, at different heights above the receptors, so the lanes
        // look like a song in progress.
        if (lane == 1 || lane == 3) {
            engine::Object* note = engine::Object::Create(std::string("Note") + lanes[lane]);
            note->transform().SetLocalPosition({x, lane == 1 ? 0.6f : 2.4f, 0});
            note->transform().SetLocalScale({0.75f, 0.75f, 1});
            note->AddComponent<engine::SpriteRenderer>(skin->Get(std::string("note") + lanes[lane] + "0000"))
                ->sortingOrder = 10;
        }
    }
}

// Replaces the fixture's set up and tear down, because the app has to be started and stopped once
// per moment and not once per test.
class HudScreenshotTest : public HudTest {
protected:
    void SetUp() override {
        // The same app as the other HUD tests, drawing into pixels.
        engine::Application::ResetForTests();
    }
    // Left empty since each moment ends with its own Shutdown and ResetForTests.
    void TearDown() override {}
};

}  // namespace

TEST_F(HudScreenshotTest, TheHudOverAStageReadsAsTheGame) {
    struct Moment {
        const char* name;
        int frames;
        // Called once the scene is loaded and the common values are set, just before Run, so it
        // may override them.
        std::function<void(FakeLevel&, GameUI&)> set;
        // A pixel (x, y) and what it must show.
        int x, y;
        // A range of colours and not one exact value, which leaves room for shading and blending.
        std::function<bool(engine::Color)> check;
        const char* what;
    };
    const Moment moments[] = {
        {"mid-song", 40,
         [](FakeLevel& level, GameUI&) {
             // ASSERT_NE returns from the lambda it stands in, so the lambda has to return void.
             TextScoreBonusEffect* text = level.GetTextScoreBonusEffect();
             ASSERT_NE(text, nullptr);
             text->PlayEffectByState(TouchedState::PERFECT, "42", "+12ms");
         },
         160, 26, [](engine::Color c) { return c.b > 0.8f && c.g > 0.7f; }, "the time bar's sky-blue fill"},
        {"countdown", 36, [](FakeLevel&, GameUI& ui) { ui.StartGameCount(); }, 270, 403,
         [](engine::Color c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.5f; }, "the gold 3"},
        {"game-over", 10, [](FakeLevel&, GameUI& ui) {
             // Once the HUD is up, as a loss comes in play.
             engine::Handle<GameUI> shown(&ui);
             // The call runs later, so it captures a handle and not the reference: if the HUD is
             // gone by then, get() gives null and nothing happens. At 60 frames a second 0.05 s is
             // three frames, well within this moment's ten.
             engine::Tweens::DelayedCall(0.05f, [shown] {
                 if (GameUI* u = shown.get()) u->ShowGameOverScreen(nullptr);
             });
         },
         170, 488,
         [](engine::Color c) { return c.r > 0.8f && c.g < 0.6f; }, "the pink retry button"},
    };
    testing_support::TempDir dir;
    // Only the pictures go to this folder; the data folders stay in the temporary one either way.
    const char* keep = std::getenv("BEATDUEL_HUD_SHOTS");  // a folder to keep the pictures in, to look at them
    for (const Moment& m : moments) {
        const std::string shot = (keep ? std::string(keep) : dir.path()) + "/hud-" + m.name + ".png";
        engine::AppConfig config;
        config.headless = true;
        config.frames = m.frames;
        config.screenshot = shot;
        // One data folder per moment, so nothing saved in one can colour the next.
        config.dataDir = dir.File(std::string("data-") + m.name);
        config.assetsDir = testing_support::AssetsDir();
        // The pixel positions in the table hold for this size only; changing it means measuring
        // them all again.
        config.width = 540;
        config.height = 960;
        ASSERT_TRUE(engine::Application::Init(config));
        ResetStatics();
        // The builder runs inside LoadSceneNow. The session, level, music and HUD pointers used
        // below are set by it, so they may not be touched earlier.
        engine::SceneManager::Register("HudShot", [this] {
            BuildStage();
            BuildLevelAndHud();
        });
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("HudShot"));
        session->currentScore = 10000;
        session->weekScore = 10000;
        session->weekScoreWeek = 1;
        level->scoreKeeper.score = 2345;
        level->scoreKeeper.missCount = 2;
        level->accuracy = 97.31f;
        level->boxSpeed = level->baseSpeed;
        level->gameState = GameState::PLAYING;
        player->length = 84;
        // 31 of 84 seconds is about 37 percent of the song, and the sky-blue pixel at x 160 must
        // fall within that filled part.
        music->now = 31;
        ui->UpdateScoreInfo();
        hud.healthBar->Reset(nullptr);
        // 62 percent leaves both colours on the bar, which the two pixels at x 100 and x 440 rely
        // on.
        hud.healthBar->SetPlayerHealth(hud.healthBar->MAX_HEALTH * 0.62f);
        m.set(*level, *ui);
        EXPECT_EQ(engine::Application::Run(), 0);
        EXPECT_TRUE(engine::Graphics::lastCaptureOk()) << m.name;
        engine::Application::Shutdown();
        engine::Application::ResetForTests();

        SDL_Surface* raw = IMG_Load(shot.c_str());
        ASSERT_NE(raw, nullptr) << m.name << ": " << IMG_GetError();
        // A loaded picture keeps its file's own pixel layout; the conversion gives the byte order
        // PngPixel reads. It makes a new surface, so the raw one can be freed straight away.
        SDL_Surface* png = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        EXPECT_EQ(png->w, 540);
        EXPECT_EQ(png->h, 960);
        const engine::Color seen = PngPixel(png, m.x, m.y);
        EXPECT_TRUE(m.check(seen)) << m.name << ": " << m.what << " at " << m.x << "," << m.y << " reads " << seen.r
                                   << " " << seen.g << " " << seen.b;
        // Made into a string first, because comparing two char pointers would compare addresses.
        if (std::string(m.name) == "mid-song") {
            // The health bar: the opponent's red on the left, the player's green on the right.
            const engine::Color opponent = PngPixel(png, 100, 76);
            const engine::Color mine = PngPixel(png, 440, 76);
            EXPECT_GT(opponent.r, 0.6f);
            EXPECT_LT(opponent.g, 0.4f);
            EXPECT_GT(mine.g, 0.6f);
            EXPECT_LT(mine.r, 0.6f);
        }
        SDL_FreeSurface(png);
    }
}
