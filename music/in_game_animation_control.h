#pragma once
// Marks an object of a stage's opening, ending or losing animations: whether
// a skip may pass over it, and whether it has been played.
#include "engine/core/component.h"

class InGameAnimationControl : public engine::Cloneable<InGameAnimationControl> {
public:
    bool canIgnore = false;
    bool isPlayed = false;
};
