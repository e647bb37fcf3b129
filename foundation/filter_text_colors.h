#pragma once
// The two colours of achievement and challenge descriptions.
struct FilterTextColors {
    // The operator symbol, and a condition that does not hold.
    static constexpr const char* Red = "#FF0000";
    // A condition that holds, and the mode name of the game-mode filter.
    static constexpr const char* Green = "#00FF00";
};
