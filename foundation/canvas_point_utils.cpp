/*
 * Reads the touch at an index and passes its screen x and y on unchanged; the canvas is only
 * tested for null.
 */
#include "foundation/canvas_point_utils.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"

engine::Vec3 CanvasPointUtils::TouchToCanvasPoint(const engine::Canvas* canvas, int touchIndex) {
    if (!canvas) return {};
    const engine::Touch& touch = engine::Input::GetTouch(touchIndex);
    if (touch.fingerId < 0) return {};
    return {touch.position.x, touch.position.y, 0};
}
