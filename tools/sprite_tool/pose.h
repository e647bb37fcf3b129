#pragma once
// A figure's pose: every field a number, so poses blend (and overshoot) by
// simple arithmetic. Angles in degrees; limb angles as in Limb(): 0 hangs
// down, 90 points to the screen's right, 180 straight up.
namespace sprite_tool {

struct Pose {
    // Body
    float hipX = 0, hipY = 0;  // pixels from the rest place
    float lean = 0;            // torso, clockwise from upright (toward the screen's right)
    float stretch = 1;         // torso length factor: below 1 squashes
    float headTilt = 0;        // added to the lean
    float headX = 0, headY = 0;
    // Arms: upper and fore angles of the screen-left (L) and screen-right (R) arm.
    float lUpper = -12, lFore = -6, rUpper = 12, rFore = 6;
    float lOpen = 0, rOpen = 0;  // hands: 0 a fist, 1 open or pointing
    // Feet, pixels from their rest places (y below 0 lifts).
    float lFootX = 0, lFootY = 0, rFootX = 0, rFootY = 0;
    // Face
    float mouthOpen = 0;  // 0 closed .. 1 wide open
    float mouthRound = 0; // 0 a wide shape .. 1 an O
    float smile = 0.4f;   // -1 a frown .. 1 a grin
    float eyeOpen = 1;    // 0 shut
    float squeeze = 0;    // 1 eyes screwed shut (a flinch)
    float lookX = 0, lookY = 0;  // -1 .. 1
    float browUp = 0;     // -1 low and cross .. 1 raised
    float browWorry = 0;  // 1 tilted up in the middle, worried
    float sweat = 0;      // 0 .. 1 drops of sweat
    float hairSwing = 0;  // degrees the loose hair trails
    float extra = 0;      // free for a character's own prop (a baton's swing, a speaker's pulse)
};

// a + (b - a) * t, field by field; t may run past 1 to overshoot.
Pose Blend(const Pose& a, const Pose& b, float t);

}  // namespace sprite_tool
