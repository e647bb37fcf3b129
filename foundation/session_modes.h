#pragma once
// What the player chose for the session: the mode, the difficulty and the
// way the notes move. Stored and compared as ints.

// The session's mode is one of FreePlay to FreePlayShottingGame; a play
// record's kind of play (PlayMode) may also be one of the last two, which the
// session carries as the note direction and the two-player flag instead.
enum class GameMode : int {
    FreePlay = 0,
    StoryMode = 1,
    EventMode = 2,
    Challenge = 3,
    LumboFreePlay = 4,
    FreePlayShottingGame = 5,
    NodeUp = 6,
    TwoDravik = 7,
};
using PlayMode = GameMode;

// Level files of easy and hard carry the value's name as a suffix.
enum class DifficultMode : int { easy = 0, normal = 1, hard = 2 };

enum class NoteDirection : int {
    UP_TO_DOWN = 0,  // notes fall toward a line at the bottom
    DOWN_TO_UP = 1,  // notes rise toward a line at the top
};
