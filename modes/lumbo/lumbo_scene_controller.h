#pragma once
// The controller of the ball-hop scenes: a scene controller as it stands.
#include "ui/flow/scene_controller.h"

class LumboSceneController : public SceneController {};
