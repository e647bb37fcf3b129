#pragma once
// Where a finger is on a canvas.
#include "engine/core/math.h"

namespace engine {
class Canvas;
}

class CanvasPointUtils {
public:
    // The touch's screen position (x, y, 0), output pixels with y down: every
    // canvas here overlays the screen. No canvas, or no such touch (the input
    // says so), gives 0, 0, 0.
    static engine::Vec3 TouchToCanvasPoint(const engine::Canvas* canvas, int touchIndex);
};
