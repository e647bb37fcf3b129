#pragma once
// Faces and hands shared by the characters: eyes, brows, mouths, fists and
// open hands, a microphone, drops of sweat.
#include "tools/sprite_tool/pose.h"
#include "tools/sprite_tool/toon.h"

namespace sprite_tool {

struct EyeStyle {
    Rgba iris = Hex(0x5b3a29);
    float lashes = 0;   // flicks at the outer corner, 0 .. 1
    bool outerIsLeft = false;  // which corner is the outer one
};

// An eye of radius r (taller than wide) at c, turned with the head by deg.
void Eye(Toon& t, V2 c, float r, float deg, const Pose& p, const EyeStyle& style);
// A brow over an eye at c; side -1 the screen-left eye, +1 the right.
void Brow(Toon& t, V2 c, float halfLength, float thickness, float deg, const Pose& p, float side, Rgba colour);
// A mouth centred at c, half as wide as halfWidth at rest.
void Mouth(Toon& t, V2 c, float halfWidth, float deg, const Pose& p, Rgba inside = Hex(0x4a1426));
// A fist or (open > 0.5) an open hand at c, reaching along dir.
void Hand(Toon& t, V2 c, V2 dir, float r, Rgba skin, float open);
// A handheld microphone whose grip sits in the hand at c, head along dir.
void Microphone(Toon& t, V2 grip, V2 dir, float scale, Rgba body, Rgba head);
// Drops of sweat beside a head of radius r at c, on the given side.
void Sweat(Toon& t, V2 c, float r, float amount, float side);

}  // namespace sprite_tool
