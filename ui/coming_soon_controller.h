#pragma once
// Stands in for a screen the game does not have yet: it says so and takes
// the player back to the mode list.
#include "ui/flow/scene_controller.h"

class ComingSoonController : public SceneController {
public:
    void OnClickBack() { LoadScene(SCENE_MODE_SELECT); }

    void Start() override;
    void Update() override;
};
