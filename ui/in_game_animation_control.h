#pragma once
// Marks an in-level animation: whether it may be left out, and whether it has played.
#include "engine/core/component.h"

class InGameAnimationControl : public engine::Cloneable<InGameAnimationControl> {
public:
    bool canIgnore = true;
    bool isPlayed = false;
};
