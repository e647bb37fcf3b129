#pragma once
// The output as the UI sees it: its size in pixels and its safe area (the
// part no notch or rounded corner covers; the whole screen on desktop).
#include "engine/core/math.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    // Output pixels, origin top-left, y down.
    static Rect safeArea();
    // For tests and phones; stays until reset.
    static void SetSafeArea(Rect area);
    static void ResetSafeArea();
};

}  // namespace engine
