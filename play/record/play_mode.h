#pragma once
// The names a play record writes for its kind of play and its difficulty.
#include <string_view>

#include "foundation/session_modes.h"

// The value's own name ("StoryMode"); "FreePlay" for a value outside the list.
std::string_view PlayModeName(PlayMode mode);
// "easy", "normal" or "hard"; "normal" for a value outside the list.
std::string_view DifficultyName(DifficultMode difficulty);
