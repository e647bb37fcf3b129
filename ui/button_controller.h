#pragma once
// Gives the button on its object the menu click: the "clickText" sound and,
// with vibration on, a medium tap.
#include "engine/core/component.h"

class ButtonController : public engine::Component {
public:
    static constexpr const char* kClickSound = "clickText";

    void OnClick();
    void Awake() override;
};
