/*
 * Pure functions that test the sight against notes and map drags to positions and positions to
 * yaw, keeping no state between calls.
 */
#include "modes/shotting_game/shooting_aim.h"

#include <algorithm>

namespace shooting_aim {

float WideMargin(float boxSpeed, float baseSpeed) {
    // Written as a negated comparison so that a NaN base speed is refused along with zero and
    // negatives.
    if (!(baseSpeed > 0)) return 0;
    return std::clamp(kAimTolerance * boxSpeed / baseSpeed, 0.0f, 1.0f);
}

bool InStrictArea(engine::Vec2 sight, engine::Vec2 note, float sizeY, float noteHeight) {
    const float half = noteHeight / 2;
    // With noteHeight 1.6 a tap of sizeY 0 reaches 0.8 above its anchor, while a body of sizeY 5
    // reaches 5.
    return note.x - kHalfWidth <= sight.x && sight.x <= note.x + kHalfWidth && note.y - half <= sight.y &&
           sight.y <= note.y + std::max(half, sizeY);
}

bool InWideArea(engine::Vec2 sight, engine::Vec2 note, float sizeY, float margin) {
    return note.x - kHalfWidth - margin <= sight.x && sight.x <= note.x + kHalfWidth + margin &&
           note.y - margin <= sight.y && sight.y <= note.y + std::max(margin, sizeY);
}

float DraggedX(float startX, float dx, float screenWidth, float minX, float maxX) {
    if (maxX < minX) std::swap(minX, maxX);
    // A screen of no width moves nothing (a window being made or minimised).
    const float moved = screenWidth > 0 ? dx / screenWidth * (maxX - minX) * 2 : 0.0f;
    return std::clamp(startX + moved, minX, maxX);
}

float YawFor(float x, float minX, float maxX) {
    const float range = maxX - minX;
    if (!(range > 0)) return kRestYaw;
    // For a range of -5 to 5, x = 5 gives -20 + 5 * 86 / 10 = 23, and x = -5 gives -63.
    return std::clamp(kRestYaw + x * kYawSpan / range, kMinYaw, kMaxYaw);
}

}  // namespace shooting_aim
