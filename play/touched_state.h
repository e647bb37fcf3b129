#pragma once
// How a hit was judged, from the best to the worst.
enum class TouchedState : int {
    PERFECT = 0,
    GOOD = 1,
    COOL = 2,
    BAD = 3,
};
