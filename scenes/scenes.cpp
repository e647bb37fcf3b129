#include "scenes/scenes.h"

#include "engine/scene/scene_manager.h"
#include "scenes/start_scene.h"

namespace scenes {

void RegisterAll() { engine::SceneManager::Register("Start", SetupStartScene); }

std::string FirstScene() { return "Start"; }

}  // namespace scenes
