#pragma once
// What the player chose for the session: the mode, the difficulty and the
// way the notes move. Stored and compared as ints.

enum class GameMode : int {
    FreePlay = 0,
    StoryMode = 1,
    EventMode = 2,
    Challenge = 3,
    LumboFreePlay = 4,
    FreePlayShottingGame = 5,
};

// Level files of easy and hard carry the value's name as a suffix.
enum class DifficultMode : int { easy = 0, normal = 1, hard = 2 };

enum class NoteDirection : int {
    UP_TO_DOWN = 0,  // notes fall toward a line at the bottom
    DOWN_TO_UP = 1,  // notes rise toward a line at the top
};
