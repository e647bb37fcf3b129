#pragma once
// A colour with a fade time: a character's tint.
struct VornColor {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    float time = 0;  // seconds a change of tint takes
};
