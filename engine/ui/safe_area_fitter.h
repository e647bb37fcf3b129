#pragma once
// Keeps its rect on the screen's safe area (put it straight under a canvas
// and lay the screen's controls out inside it).
#include "engine/core/component.h"
#include "engine/ui/late_layout.h"

namespace engine {

class SafeAreaFitter : public Cloneable<SafeAreaFitter>, public ILateLayout {
public:
    // Sets the anchors from the safe area now (it also runs after each layout).
    void Fit();
    bool OnLayoutResolved() override;
    void Awake() override { Fit(); }
};

}  // namespace engine
