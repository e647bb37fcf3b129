#pragma once
// The screen that lets the player take the opponent's side. Stand-in: the
// songs whose swap is open without an unlock.
#include <string>
#include <vector>

#include "engine/core/component.h"

class SwapCharacterSelect : public engine::Component {
public:
    // The tutorial, and the content's first story song once the catalogue names it.
    static inline std::vector<std::string> defaultUnlockSongIds{"tutorial"};
};
