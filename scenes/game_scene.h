#pragma once
// The level scene of falling notes ("Game"): the camera, the stage holder,
// the lanes and their lines, the song clock, the health bar and the level
// play controller, wired together. The session holder says what it plays.
#include <functional>

namespace engine {
class Object;
}
class GameController;

namespace scenes {

void SetupGameScene();

// The level scene with the controller addController puts on the level's object
// (the falling layout: spawn row above the screen, exit line below it).
GameController* BuildLevelScene(const std::function<GameController*(engine::Object*)>& addController);

}  // namespace scenes
