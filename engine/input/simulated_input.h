#pragma once
// Input made by code, for tests and autoplay: touches, keys, the mouse, the
// wheel and text, each at a given time on the Time::realtimeSinceStartup
// clock. An event applies in the first frame whose time has reached it and
// keeps its own time, exactly as a real one would.
#include <SDL.h>

#include <string>

#include "engine/core/math.h"

namespace engine {

class SimulatedInput {
public:
    // "As soon as possible": the next frame, stamped with the time it was asked for.
    static constexpr double kNow = -1.0;

    // Screen fingers use ids 1..99 (0 is the mouse, 100 and up the lane keys).
    static void TouchDown(int fingerId, Vec2 position, double time = kNow);
    static void TouchMove(int fingerId, Vec2 position, double time = kNow);
    static void TouchUp(int fingerId, Vec2 position, double time = kNow);
    static void TouchCancel(int fingerId, double time = kNow);
    // Down at time, up hold seconds later at the same point.
    static void Tap(int fingerId, Vec2 position, double time = kNow, double hold = 0);

    static void KeyDown(SDL_Keycode key, double time = kNow);
    static void KeyRepeat(SDL_Keycode key, double time = kNow);
    static void KeyUp(SDL_Keycode key, double time = kNow);
    static void KeyPress(SDL_Keycode key, double time = kNow, double hold = 0);

    static void MouseMove(Vec2 position, double time = kNow);
    static void MouseDown(int button, Vec2 position, double time = kNow);
    static void MouseUp(int button, Vec2 position, double time = kNow);
    static void Click(Vec2 position, double time = kNow, double hold = 0);

    // x right, y up (one notch is 1).
    static void Wheel(Vec2 delta, double time = kNow);
    static void Text(std::string utf8, double time = kNow);

    static size_t pendingCount();
    static void Clear();
};

}  // namespace engine
