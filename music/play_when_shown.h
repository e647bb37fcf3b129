#pragma once
// Each time its object is shown: the particle effect on it plays, and the named sound effect.
#include <string>

#include "engine/core/component.h"

class PlayWhenShown : public engine::Cloneable<PlayWhenShown> {
public:
    std::string soundFx;

    void OnEnable() override;
};
