#include "play/judging.h"

#include <algorithm>

namespace judging {

float WindowFor(float boxSpeed, float baseSpeed, float maxScale) {
    return std::min(maxScale, baseSpeed > 0 ? boxSpeed / baseSpeed : 1.0f);
}

TouchedState ResultFor(float boxY, float lineY, float window) {
    // The bounds are taken from the line, so a box placed exactly on one is judged on its side.
    for (const Window& w : kWindows)
        if (lineY - w.fraction * window <= boxY && boxY <= lineY + w.fraction * window) return w.state;
    return TouchedState::BAD;
}

}  // namespace judging
