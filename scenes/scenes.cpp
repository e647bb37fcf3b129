#include "scenes/scenes.h"

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"

namespace scenes {

void RegisterAll() {
    engine::SceneManager::Register("Start", [] { engine::Object::Create("Start"); });
}

std::string FirstScene() { return "Start"; }

}  // namespace scenes
