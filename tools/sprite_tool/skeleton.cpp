/*
 * Turns a pose into joint positions. Solve sets the hips above the ankle line, builds the spine
 * and head up from them, and swings the arms outward by angle. Legs go the other way: hip joint
 * and foot are fixed first, and Knee finds the joint between them.
 */
#include "tools/sprite_tool/skeleton.h"

namespace sprite_tool {

V2 Knee(V2 hip, V2 foot, float thigh, float shin, float bend) {
    const V2 d = foot - hip;
    const float dist = Len(d);
    // When hip and foot coincide, straight down stands in for the missing direction.
    const V2 dir = dist > 1e-4f ? d / dist : V2{0, 1};
    const float reach = thigh + shin;
    // The knee divides the line in the bones' proportion, so two bones of 40 over a distance of
    // 100 put it at 50.
    if (dist >= reach - 0.5f) return hip + dir * (thigh * dist / reach);
    // The knee lies a along the line and h beside it. Bones of 40 and a distance of 64 give a = 32
    // and h = 24.
    const float a = (thigh * thigh - shin * shin + dist * dist) / (2 * dist);
    const float h = std::sqrt(std::max(0.0f, thigh * thigh - a * a));
    // Perp() of a downward line points to the screen's left.
    return hip + dir * a + Perp(dir) * h * bend;
}

Skeleton Solve(const Build& b, const Pose& p) {
    Skeleton s;
    const float ankleY = b.groundY - b.ankleLift;
    s.hip = V2{b.centreX, ankleY - (b.thigh + b.shin) * b.crouch} + V2{p.hipX, p.hipY};
    s.up = Limb(180 - p.lean);
    s.side = Rotate(V2{1, 0}, p.lean);
    s.neck = s.hip + s.up * (b.torso * p.stretch);
    s.headAngle = p.lean + p.headTilt;
    s.headUp = Limb(180 - s.headAngle);
    s.head = s.neck + s.headUp * b.neckToHead + V2{p.headX, p.headY};

    const float upper[2] = {p.lUpper, p.rUpper}, fore[2] = {p.lFore, p.rFore};
    const V2 footOffset[2] = {{p.lFootX, p.lFootY}, {p.rFootX, p.rFootY}};
    for (int i = 0; i < 2; ++i) {
        const float sign = i == 0 ? -1.0f : 1.0f;
        s.shoulder[i] = s.neck - s.up * b.shoulderDrop + s.side * (b.shoulderHalf * sign);
        // Arm angles do not include the lean, so a leaning torso moves the arms without turning
        // them.
        s.elbow[i] = s.shoulder[i] + Limb(upper[i]) * b.upperArm;
        s.hand[i] = s.elbow[i] + Limb(fore[i]) * b.foreArm;
        s.hipJoint[i] = s.hip + s.side * (b.hipHalf * sign);
        // Feet are measured from the ground and not from the hips, so shifting the hips bends the
        // knees.
        s.foot[i] = V2{b.centreX + b.footSpread * sign, ankleY} + footOffset[i];
        // Knees bow outward, as a cartoon stands.
        s.knee[i] = Knee(s.hipJoint[i], s.foot[i], b.thigh, b.shin, i == 0 ? 1.0f : -1.0f);
    }
    return s;
}

}  // namespace sprite_tool
