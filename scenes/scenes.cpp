#include "scenes/scenes.h"

#include "engine/scene/scene_manager.h"
#include "scenes/level_select_scene.h"
#include "scenes/start_scene.h"
#include "ui/scene_controller.h"

namespace scenes {

void RegisterAll() {
    engine::SceneManager::Register("Start", SetupStartScene);
    engine::SceneManager::Register(SceneController::SCENE_LEVEL_SELECT, SetupLevelSelectScene);
}

std::string FirstScene() { return "Start"; }

}  // namespace scenes
