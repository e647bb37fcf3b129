#pragma once
// One raw input happening with its time, from SDL or from simulated input.
#include <SDL.h>

#include <string>

#include "engine/core/math.h"
#include "engine/input/touch.h"

namespace engine {

struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp, MouseDown, MouseUp, MouseMove,
                      Wheel, Text,
                      DropFile,  // a file dropped on the window; its path in text
                      CancelAll };  // every finger, key and button let go (focus loss)
    Kind kind = Kind::TouchDown;
    double time = 0;  // Time::realtimeSinceStartup clock
    // Touches: our finger id and where; mouse: the pointer position.
    int finger = 0;
    TouchSource source = TouchSource::Screen;
    Vec2 position;
    // Keys.
    SDL_Keycode key = SDLK_UNKNOWN;
    SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
    bool repeat = false;
    // Mouse buttons: 0 left, 1 right, 2 middle.
    int button = 0;
    Vec2 wheel;        // x right, y up (away from the user)
    std::string text;  // UTF-8
};

}  // namespace engine
