#pragma once
// A plain on/off switch stored under its own preference key (on unless the
// store says 0); flipping it also turns the music group on or off.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class Setting : public engine::Component {
public:
    std::string settingName;
    engine::Handle<engine::Object> on;
    engine::Handle<engine::Object> off;
    bool isOn = true;

    // The stored state (1 is on), shown.
    void Awake() override;
    // Flips, shows, stores 1 or 0, then the music group follows.
    void ChangeSetting();

private:
    void Show();
};
