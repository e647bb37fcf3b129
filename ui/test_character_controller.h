#pragma once
// A developer's stage hand: makes the scene's singing character perform from
// the keyboard. 0, 1 and 2 pick held, short or missed notes; the arrow keys
// are the four lanes (left, down, up, right).
#include "engine/core/component.h"
#include "engine/core/handle.h"

class Character;

class TestCharacterController : public engine::Component {
public:
    engine::Handle<Character> character;
    // Both off: held notes.
    bool isShortMode = false;
    bool isMissMode = false;

    // Takes the first singing character of the scene.
    void Awake() override;
    void Update() override;
};
