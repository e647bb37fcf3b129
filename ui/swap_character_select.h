#pragma once
// The screen that lets the player take the opponent's side. Stand-in: the
// songs whose swap is open without an unlock.
#include <string>
#include <vector>

#include "engine/core/component.h"

class SwapCharacterSelect : public engine::Component {
public:
    // The tutorial and the first song of the first story week.
    static inline std::vector<std::string> defaultUnlockSongIds{"tutorial", "week1-porch-lights"};
};
