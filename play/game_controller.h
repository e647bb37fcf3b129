#pragma once
// The level play controller of a level scene. Stand-in: the reload the
// session holder's developer jumps ask for; play itself comes later.
#include "ui/scene_controller.h"

class GameController : public SceneController {
public:
    // A level keeps the session as the menus left it.
    void Awake() override {}
    // Stops the background music and loads the session's game scene again at once.
    void ReloadScene() override;
};
