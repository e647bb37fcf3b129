#pragma once
// Where a standing figure's joints are for a pose: the torso leans about the
// hips, arms swing from the shoulders, and the feet stay planted while the
// knees bend to reach them.
#include "tools/sprite_tool/geometry.h"
#include "tools/sprite_tool/pose.h"

namespace sprite_tool {

// Sizes of a figure, in pixels.
struct Build {
    float centreX = 0, groundY = 0;
    float ankleLift = 10;  // ankle above the ground
    float thigh = 40, shin = 40;
    float torso = 70;         // hips to the base of the neck
    float shoulderDrop = 10;  // neck base down to the shoulder line
    float shoulderHalf = 30, hipHalf = 16;
    float upperArm = 38, foreArm = 36;
    float neckToHead = 48;  // neck base to the head's centre
    float footSpread = 24;  // rest feet either side of the centre
    float crouch = 0.96f;   // rest hips at this share of the straight leg length
};

struct Skeleton {
    V2 hip, neck, head;
    V2 up, side;      // torso axes: up the spine, and toward the screen's right
    V2 headUp;        // the head's own up
    float headAngle = 0;
    // [0] the screen-left limb, [1] the screen-right one.
    V2 shoulder[2], elbow[2], hand[2];
    V2 hipJoint[2], knee[2], foot[2];
};

Skeleton Solve(const Build& build, const Pose& pose);

// The knee of a two-bone leg from hip to foot; bend +1 puts it on the side
// Perp(foot - hip) points to (the screen's left for a leg hanging down), -1
// on the other. Feet out of reach stretch the leg rather than leave the ground.
V2 Knee(V2 hip, V2 foot, float thigh, float shin, float bend);

}  // namespace sprite_tool
