#pragma once
// How well a note was hit, best first.
enum class TouchedState : int {
    PERFECT = 0,
    GOOD = 1,
    COOL = 2,
    BAD = 3,
};
