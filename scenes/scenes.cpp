#include "scenes/scenes.h"

#include "engine/scene/scene_manager.h"
#include "scenes/game_scene.h"
#include "scenes/start_scene.h"

namespace scenes {

void RegisterAll() {
    engine::SceneManager::Register("Start", SetupStartScene);
    engine::SceneManager::Register("Game", SetupGameScene);
}

std::string FirstScene() { return "Start"; }

}  // namespace scenes
