// The shooting song list with its gun chooser and weapon grid open, drawn at
// 540 x 960: the popups open from their buttons and the guns show.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "foundation/player_counters.h"
#include "modes/shotting_game/select_gun_controller.h"
#include "modes/shotting_game/weapon_select.h"
#include "scenes/scenes.h"
#include "tests/support/engine_fixture.h"

namespace {

// Presses the button at the path from the canvas (the path is of names, "a/b").
void Press(const char* path) {
    engine::Object* canvas = engine::World::FindObject("Canvas");
    ASSERT_NE(canvas, nullptr);
    engine::Object* o = canvas->Find(path);
    ASSERT_NE(o, nullptr) << path;
    o->GetComponent<engine::Button>()->onClick.Invoke();
}

// Opens the list, presses what open does, and keeps the last frame.
SDL_Surface* Shot(const std::string& file, void (*open)()) {
    testing_support::TempDir dir;
    engine::AppConfig config;
    config.headless = true;
    config.frames = 40;
    config.screenshot = file;
    config.dataDir = dir.File("data");
    config.assetsDir = testing_support::AssetsDir();
    config.width = 540;
    config.height = 960;
    engine::Application::ResetForTests();
    if (!engine::Application::Init(config)) return nullptr;
    PlayerCounters::ResetRunValues();
    scenes::RegisterAll();
    if (!engine::SceneManager::LoadSceneNow("LevelSelectShottingGame")) return nullptr;
    for (int i = 0; i < 10; ++i) engine::Application::RunFrame();
    open();
    engine::Application::Run();
    engine::Application::Shutdown();
    engine::Application::ResetForTests();
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return nullptr;
    SDL_Surface* png = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return png;
}

SDL_Color At(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// The folder the pictures go in: BEATDUEL_HUD_SHOTS to keep them and look at them, else the temporary one.
std::string Folder(const testing_support::TempDir& temporary) {
    const char* keep = std::getenv("BEATDUEL_HUD_SHOTS");
    return keep ? keep : temporary.path();
}

TEST(ShootingListShot, TheGunChooserOpensOnTheGunInUse) {
    testing_support::TempDir dir;
    SDL_Surface* s = Shot(Folder(dir) + "/shooting-guns.png", [] {
        Press("TopBar/Guns");
        const auto* chooser = engine::World::FindObjectOfType<SelectGunController>(true);
        ASSERT_NE(chooser, nullptr);
        EXPECT_TRUE(chooser->object()->activeSelf());
        EXPECT_EQ(chooser->ShownGunId(), "gun-1");
    });
    ASSERT_NE(s, nullptr);
    // The blue default gun in the middle of the panel, over its dark card.
    int blue = 0;
    for (int y = 300; y < 520; ++y)
        for (int x = 230; x < 310; ++x)
            if (SDL_Color c = At(s, x, y); c.b > c.r + 80 && c.b > 150) ++blue;
    EXPECT_GT(blue, 300);
    SDL_FreeSurface(s);
}

TEST(ShootingListShot, TheWeaponGridOpensFromTheChooser) {
    testing_support::TempDir dir;
    SDL_Surface* s = Shot(Folder(dir) + "/shooting-weapons.png", [] {
        Press("TopBar/Guns");
        Press("SelectGun/Panel/Weapons");
        const auto* grid = engine::World::FindObjectOfType<WeaponSelect>(true);
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(grid->object()->activeSelf());
        EXPECT_TRUE(grid->isInitialised());
        ASSERT_EQ(grid->cells.size(), 3u);
        EXPECT_FALSE(grid->cells[0]->isLock) << "the first weapon is open from the start";
        EXPECT_TRUE(grid->cells[0]->isInUse);
    });
    ASSERT_NE(s, nullptr);
    SDL_FreeSurface(s);
}

}  // namespace
