#pragma once
// A two-state check box: one picture for on, one for off. Init sets the state
// quietly; Toggle flips it with a little pop.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class CheckBoxAnimation : public engine::Component {
public:
    static constexpr float kPopSeconds = 0.18f;

    engine::Handle<engine::Object> enable;
    engine::Handle<engine::Object> disable;
    bool isEnable = true;

    // Sets the state and shows it without animation.
    void Init(bool on);
    // Flips the state and shows it with animation.
    void Toggle();

private:
    void Show(bool animated);
};
