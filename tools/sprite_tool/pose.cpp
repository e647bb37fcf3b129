/*
 * Blends two poses by walking one table of pointers to Pose's fields, so Blend needs no line of
 * its own for each field.
 */
#include "tools/sprite_tool/pose.h"

namespace sprite_tool {

namespace {

constexpr float Pose::*kFields[] = {
    &Pose::hipX,      &Pose::hipY,    &Pose::lean,      &Pose::stretch,    &Pose::headTilt, &Pose::headX,
    &Pose::headY,     &Pose::lUpper,  &Pose::lFore,     &Pose::rUpper,     &Pose::rFore,    &Pose::lOpen,
    &Pose::rOpen,     &Pose::lFootX,  &Pose::lFootY,    &Pose::rFootX,     &Pose::rFootY,   &Pose::mouthOpen,
    &Pose::mouthRound, &Pose::smile,  &Pose::eyeOpen,   &Pose::squeeze,    &Pose::lookX,    &Pose::lookY,
    &Pose::browUp,    &Pose::browWorry, &Pose::sweat,   &Pose::hairSwing,  &Pose::extra,
};

// Compares sizes only: a float added to Pose but left out of kFields stops the build, while a
// field listed twice in place of another would pass.
static_assert(sizeof(kFields) / sizeof(kFields[0]) * sizeof(float) == sizeof(Pose),
              "every field of Pose blends");

}  // namespace

Pose Blend(const Pose& a, const Pose& b, float t) {
    Pose out;
    for (auto f : kFields) out.*f = a.*f + (b.*f - a.*f) * t;
    return out;
}

}  // namespace sprite_tool
