#pragma once
// The kind of play a record was made in. 0 to 5 are the session's game modes
// of the same names; the upward-notes and two-player modes come on top.
#include <string_view>

#include "foundation/session_modes.h"

enum class PlayMode : int {
    FreePlay = 0,
    StoryMode = 1,
    EventMode = 2,
    Challenge = 3,
    LumboFreePlay = 4,
    FreePlayShottingGame = 5,
    NodeUp = 6,
    TwoDravik = 7,
};

// The value's own name ("StoryMode"); "FreePlay" for a value outside the list.
std::string_view PlayModeName(PlayMode mode);
// "easy", "normal" or "hard"; "normal" for a value outside the list.
std::string_view DifficultyName(DifficultMode difficulty);
