#pragma once
// The ring drawn around the focused control, so a keyboard player always sees
// what Enter or Space will press: a light band with a dark edge, readable over
// any colour, just outside the control's rect with rounded corners.
#include "engine/core/math.h"

namespace engine {

class FocusRing {
public:
    // Around a screen rect; scale is the control's canvas scale (pixels per canvas unit).
    static void Draw(const Rect& around, float scale);
    // The rect the ring's outer edge covers, for tests.
    static Rect OuterRect(const Rect& around, float scale);
};

}  // namespace engine
