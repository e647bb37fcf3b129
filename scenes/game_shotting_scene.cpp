/*
 * Builds the falling level with a ShottingGameController, then changes two of its pieces: the
 * default tap area becomes one bar with four lane points, and an empty object is made to hold the
 * gun. The changes come after BuildLevelScene, because that call sets gDefaultTapArea itself and
 * would overwrite an earlier value.
 */
#include "scenes/game_shotting_scene.h"

#include <array>
#include <string>

#include "engine/core/object.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite_renderer.h"
#include "modes/shotting_game/shotting_game_controller.h"
#include "scenes/game_scene.h"

namespace scenes {

namespace {

constexpr const char* kLineSheet = "guns/guns.xml";
constexpr std::array<float, 4> kLaneX{-2.1f, -0.7f, 0.7f, 2.1f};

// The shooting line: one bar across the lanes, with the lane points the spawn row follows.
engine::Object* ShootingLine(engine::Object* holder) {
    engine::Object* line = engine::Object::Create("shootingLine", holder);
    auto* bar = line->AddComponent<engine::SpriteRenderer>();
    bar->SetSprite(engine::Atlas::Load(kLineSheet)->Get("tapLine"));
    bar->sortingOrder = 60;
    for (size_t i = 0; i < kLaneX.size(); ++i)
        engine::Object::Create("lane" + std::to_string(i), line)->transform().SetLocalPosition({kLaneX[i], 0, 0});
    // Kept inactive, like the tap area that PlainDefaults makes.
    line->SetActive(false);
    return line;
}

}  // namespace

void SetupGameShottingScene() {
    // The cast holds because BuildLevelScene returns the controller that this lambda adds.
    auto* level = static_cast<ShottingGameController*>(BuildLevelScene(
        [](engine::Object* root) -> GameController* { return root->AddComponent<ShottingGameController>(); }));
    engine::Object* templates = level->object()->Find("Templates");
    level->gDefaultTapArea = ShootingLine(templates ? templates : level->object());
    level->gunContainerTrans = engine::Object::Create("GunContainer");
}

}  // namespace scenes
