#pragma once
// A button action that opens the game's store page.
#include "engine/core/component.h"

class UiUtil : public engine::Component {
public:
    void OpenStore();
};
