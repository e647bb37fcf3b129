#pragma once
// The level scene of falling notes ("Game"): the camera, the stage holder,
// the lanes and their lines, the song clock, the health bar and the level
// play controller, wired together. The session holder says what it plays.
#include <functional>

#include "play/game_ui_layout.h"

class GameController;

namespace scenes {

void SetupGameScene();

// The level scene with the controller makeLevel puts on the "GameController"
// object (a mode's kind of it); the wiring is the same for every mode.
struct LevelScene {
    GameController* level = nullptr;
    GameUILayout::Built hud;
};
LevelScene BuildLevelScene(const std::function<GameController*(engine::Object* root)>& makeLevel);

}  // namespace scenes
