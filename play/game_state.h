#pragma once
// Where a level stands: loading and counting down, playing, paused, over.
enum class GameState : int {
    PREPARING = 0,
    PLAYING = 1,
    PAUSE = 2,
    GAME_OVER = 3,
    PRE_GAME_OVER = 4,
    PAUSE_TUTORIAL = 5,
};
