#pragma once
// The geometry of the shooting mode, in world units: where the sight may go,
// how the gun turns with it, and which notes sit under it. A note's anchor is
// its head; a long note's body trails up from there by sizeY.
#include "engine/core/math.h"

namespace shooting_aim {

// Half the width of the area round a note, as for a finger.
inline constexpr float kHalfWidth = 0.79f;
// The wide area grows by this share of the note speed against the base speed, up to one unit.
inline constexpr float kAimTolerance = 0.3f;
// The gun's yaw with the sight in the middle, and how far it turns either way.
inline constexpr float kRestYaw = -20;
inline constexpr float kYawSpan = 86;
inline constexpr float kMinYaw = -63;
inline constexpr float kMaxYaw = 23;

// How much wider the wide area is: clamp(0.3 * boxSpeed / baseSpeed, 0, 1).
float WideMargin(float boxSpeed, float baseSpeed);

// The sight over a note's head or body, in the note's own width.
bool InStrictArea(engine::Vec2 sight, engine::Vec2 note, float sizeY, float noteHeight);
// Wider by margin on both sides, from margin below the head.
bool InWideArea(engine::Vec2 sight, engine::Vec2 note, float sizeY, float margin);

// The sight's x after a drag of dx screen pixels from startX, clamped to [minX, maxX]:
// a drag across half the screen sweeps the whole range.
float DraggedX(float startX, float dx, float screenWidth, float minX, float maxX);
// The gun's yaw for the sight at x; at rest for an empty range.
float YawFor(float x, float minX, float maxX);

}  // namespace shooting_aim
