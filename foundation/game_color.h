#pragma once
// A theme colour, 0..1 a channel.
struct GameColor {
    float r = 1, g = 1, b = 1, a = 1;

    // r, g and b scaled by the factor; the alpha stays.
    GameColor Brightened(float factor) const { return {r * factor, g * factor, b * factor, a}; }
};
