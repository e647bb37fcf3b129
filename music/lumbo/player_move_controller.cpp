/*
 * Steps a target by the joystick's direction once a frame and, when both corners are set, holds it
 * inside their rectangle.
 */
#include "music/lumbo/player_move_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"

engine::Vec2 PlayerMoveController::Direction(engine::Vec2 stick) {
    const float h = stick.x, v = stick.y;
    if (h == 0 && v == 0) return {};
    // Dividing by the larger size turns (0.5, 0.25) into (1, 0.5), so a slight tilt moves as fast
    // as a full one. The check for rest above keeps the divisor from being zero.
    if (std::fabs(h) >= std::fabs(v)) return {h > 0 ? 1.0f : -1.0f, v / std::fabs(h)};
    return {h / std::fabs(v), v > 0 ? 1.0f : -1.0f};
}

void PlayerMoveController::Move() {
    if (!canMove || !target || !inputControl) return;
    const engine::Vec2 d = Direction(inputControl());
    engine::Vec3 p = target->transform().position();
    p.x += d.x * moveSpeed;
    p.y += d.y * moveSpeed;
    if (boundaryTransform1 && boundaryTransform2) {
        const engine::Vec3 a = boundaryTransform1->transform().position();
        const engine::Vec3 b = boundaryTransform2->transform().position();
        // Corners placed the other way round still bound the rectangle (clamp needs low <= high).
        p.x = std::clamp(p.x, std::min(a.x, b.x), std::max(a.x, b.x));
        p.y = std::clamp(p.y, std::min(a.y, b.y), std::max(a.y, b.y));
    }
    target->transform().SetPosition(p);
}
