#pragma once
// The forced-update check made each time the mode list opens. Stand-in until
// the backend client lands: web calls are off by default, and with them off
// the check asks nothing and blocks nothing.
#include "engine/core/component.h"

class FrcUpdt : public engine::Component {
public:
    static constexpr const char* kSlotId = "FrcUpdt";
};
