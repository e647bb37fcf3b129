/*
 * Builds the shared level scene around the duel's controller, then adds the upper half. The shared
 * builder has to run first, because its spawn points, health bar and game UI are what the later
 * steps move, mirror or replace.
 */
#include "scenes/two_dravik_game_scene.h"

#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/texture.h"
#include "modes/two_dravik/two_dravik_game_controller.h"
#include "modes/two_dravik/two_dravik_game_result.h"
#include "modes/two_dravik/two_dravik_health_bar.h"
#include "modes/two_dravik/two_dravik_layout.h"
#include "play/game_ui.h"
#include "play/health_bar.h"
#include "scenes/game_scene.h"

using namespace engine;

namespace scenes {

namespace {

// Both halves' notes start just past the middle, where the mask hides them, and travel to their lines.
constexpr float kSpawnPastMiddle = 0.5f;
constexpr float kExitY = 6.0f;
// The mask covers everything above the middle.
constexpr float kMaskSize = 100;

}  // namespace

void SetupTwoDravikGameScene() {
    // The cast holds because the factory passed in makes exactly this controller.
    auto* level = static_cast<TwoDravikGameController*>(
        BuildLevelScene([](Object* root) { return root->AddComponent<TwoDravikGameController>(); }));
    // A column at x = 1.5 gets its lower spawn at (1.5, 0.5) and its upper one at (1.5, -0.5). An
    // empty slot still gets an upper spawn, at x = 0, so the indexes keep matching.
    for (size_t i = 0; i < level->defaulBoxPos.size(); ++i) {
        Object* lower = level->defaulBoxPos[i].get();
        const float x = lower ? lower->transform().localPosition().x : 0.0f;
        if (lower) lower->transform().SetLocalPosition({x, kSpawnPastMiddle, 0});
        Object* upper = Object::Create(("Spawn2_" + std::to_string(i)).c_str());
        upper->transform().SetLocalPosition({x, -kSpawnPastMiddle, 0});
        level->defaulBoxPos2[i] = upper;
    }
    level->boxsContainer2 = Object::Create("Boxes2");
    Object* exit = Object::Create("BottomLine2");
    exit->transform().SetLocalPosition({0, kExitY, 0});
    level->bottom2Transform = exit;

    Object* mask = Object::Create("HalfMask");
    auto sprite = Sprite::FromTexture(Texture::White(), "half mask");
    // Dividing by the sprite's own size makes the mask 100 units wide whatever the texture: a
    // 0.5-unit sprite is scaled by 200. Without a sprite the size counts as 1.
    const Vec2 size = sprite ? sprite->worldSize() : Vec2{1, 1};
    mask->transform().SetLocalPosition({0, kMaskSize / 2, 0});
    mask->transform().SetLocalScale({kMaskSize / size.x, kMaskSize / size.y, 1});
    mask->AddComponent<SpriteMask>(sprite);
    level->spriteMask = mask;

    TwoDravikHealthBar* bar = two_dravik_layout::TakeOverHealthBar(level->healthBar.get());
    level->healthBar = bar;
    // Both fields hold the same bar.
    level->twoDravikHealthBar = bar;
    // Without a game UI the key card and result stay unset.
    Object* canvas = level->gameUI ? level->gameUI->object() : nullptr;
    if (canvas) {
        level->keysCard = two_dravik_layout::BuildKeysCard(canvas);
        level->twoDravikGameResult = two_dravik_layout::BuildResult(canvas, level);
    }
}

}  // namespace scenes
