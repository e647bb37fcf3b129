#pragma once
// One story week as the free-play tab bar shows it.
#include <string>

#include "engine/render/sprite.h"

struct WeekInfo {
    int week = 0;
    std::string weekId;
    std::string weekName;  // the singer of the week's first song
    engine::SpritePtr iconMyPlayer;  // not filled
    engine::SpritePtr iconOP;
};
