#pragma once
// Judging is data and one pure call: where a box stood against the line at the moment of
// its touch, measured in windows that widen with the note speed (a faster level spreads its
// notes farther apart, so the same timing error covers more ground).
#include <array>

#include "play/touched_state.h"

namespace judging {

// Judgements by distance from the line, as fractions of the judging window; each bound
// belongs to the better judgement, anything farther is BAD.
struct Window {
    TouchedState state;
    float fraction;
};
inline constexpr std::array<Window, 3> kWindows{{
    {TouchedState::PERFECT, 0.5f},
    {TouchedState::GOOD, 0.75f},
    {TouchedState::COOL, 0.9f},
}};

// The judging window in world units: the note speed against the speed the windows were
// made for, never wider than maxScale (1 when there is no base speed).
float WindowFor(float boxSpeed, float baseSpeed, float maxScale);

// The judgement of a box that stood at boxY when the line was at lineY.
TouchedState ResultFor(float boxY, float lineY, float window);

}  // namespace judging
