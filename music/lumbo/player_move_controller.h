#pragma once
// Moves an object inside a rectangle from an on-screen joystick, and the size
// and offset record of an item held by the player.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"

class PlayerMoveController : public engine::Component {
public:
    // The joystick's horizontal and vertical values, -1..1 each; empty: still.
    std::function<engine::Vec2()> inputControl;
    engine::Object* target = nullptr;
    // Units a frame along the joystick's larger axis (a frame, not a second).
    float moveSpeed = 5;
    bool canMove = true;
    // Two opposite corners of the rectangle the target stays in, either way round.
    engine::Object* boundaryTransform1 = nullptr;
    engine::Object* boundaryTransform2 = nullptr;

    // The joystick's direction scaled so that its larger component is +-1; zero when it rests.
    static engine::Vec2 Direction(engine::Vec2 stick);
    // One frame's move of the target.
    void Move();
    void Update() override { Move(); }
};

// How the weapon screen shows an item in the player's hand.
struct PlayerProperty : engine::Component {
    float scale = 1;
    engine::Vec3 offsetPosition;
};
