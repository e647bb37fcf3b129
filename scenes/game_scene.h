#pragma once
// The level scene of falling notes ("Game"): the camera, the stage holder,
// the lanes and their lines, the song clock, the health bar and the level
// play controller, wired together. The session holder says what it plays.
#include <functional>

namespace engine {
class Object;
}
class GameController;
class MusicController;

namespace scenes {

void SetupGameScene();

// The level scene with the controller addController puts on the level's object
// (the falling layout: spawn row above the screen, exit line below it).
// addMusic puts the song clock on its object (the ordinary one when empty).
GameController* BuildLevelScene(const std::function<GameController*(engine::Object*)>& addController,
                                const std::function<MusicController*(engine::Object*)>& addMusic = {});

}  // namespace scenes
