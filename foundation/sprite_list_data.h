#pragma once
// One row of the note sprite lists.
#include <vector>

#include "engine/render/sprite.h"

struct SpriteListData {
    std::vector<engine::SpritePtr> sprites;
};
