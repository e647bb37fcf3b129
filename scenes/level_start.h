#pragma once
// Starting a level without the menus: the session holder made with the
// song catalogue, free play on one song at a difficulty, in its level scene.
#include <string>

#include "foundation/session_modes.h"

namespace scenes {

// The catalogue the session holder reads.
inline constexpr const char* kCatalogue = "Songs/catalogue.json";

// False, with the reason, when there is no catalogue or no such song.
bool StartFreePlay(const std::string& songId, DifficultMode difficulty, std::string& error);

// Story mode from the first song of the week (as the week list starts it).
bool StartStoryWeek(int week, DifficultMode difficulty, std::string& error);

// "easy", "normal" or "hard".
bool ParseDifficulty(const std::string& text, DifficultMode& out);

}  // namespace scenes
