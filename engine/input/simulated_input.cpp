/*
 * Builds the events a real device would cause and puts them in Input's schedule. Nothing changes
 * until an Input::Update whose time has reached the event, and from there it takes the same path
 * as SDL input. Presses with a hold time schedule both their start and their end at once.
 */
#include "engine/input/simulated_input.h"

#include "engine/input/input.h"
#include "engine/time/time.h"

namespace engine {

namespace {

using Kind = InputEvent::Kind;

// A negative time means now.
double At(double time) { return time < 0 ? Time::realtimeSinceStartup() : time; }

// The physical key for a keycode. Without a video driver SDL has no keymap,
// so the common keys are worked out by hand.
SDL_Scancode ScancodeFor(SDL_Keycode key) {
    SDL_Scancode sc = SDL_GetScancodeFromKey(key);
    if (sc != SDL_SCANCODE_UNKNOWN) return sc;
    // Keycodes with this bit, such as the arrows, carry their scancode in the remaining bits.
    if (key & SDLK_SCANCODE_MASK) return static_cast<SDL_Scancode>(key & ~SDLK_SCANCODE_MASK);
    // Letters are consecutive in both sets: C is 2 past A, so it maps to SDL_SCANCODE_A + 2.
    // Digits 1 to 9 work alike, but 0 follows 9 among the scancodes and needs its own case.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (key - SDLK_a));
    if (key >= SDLK_1 && key <= SDLK_9) return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (key - SDLK_1));
    switch (key) {
        case SDLK_0: return SDL_SCANCODE_0;
        case SDLK_RETURN: return SDL_SCANCODE_RETURN;
        case SDLK_ESCAPE: return SDL_SCANCODE_ESCAPE;
        case SDLK_BACKSPACE: return SDL_SCANCODE_BACKSPACE;
        case SDLK_TAB: return SDL_SCANCODE_TAB;
        case SDLK_SPACE: return SDL_SCANCODE_SPACE;
        case SDLK_DELETE: return SDL_SCANCODE_DELETE;
        // With an unknown scancode the key still works by keycode.
        default: return SDL_SCANCODE_UNKNOWN;
    }
}

void Finger(Kind kind, int finger, Vec2 pos, double time) {
    InputEvent e;
    e.kind = kind;
    e.finger = finger;
    // Finger 0 is marked as the mouse, but the mouse buttons and pointer position don't change.
    e.source = finger == Input::kMouseFinger ? TouchSource::Mouse : TouchSource::Screen;
    e.position = pos;
    e.time = At(time);
    Input::Schedule(std::move(e));
}

void Key(Kind kind, SDL_Keycode key, bool repeat, double time) {
    InputEvent e;
    e.kind = kind;
    e.key = key;
    e.scancode = ScancodeFor(key);
    e.repeat = repeat;
    e.time = At(time);
    Input::Schedule(std::move(e));
}

void Mouse(Kind kind, int button, Vec2 pos, double time) {
    InputEvent e;
    e.kind = kind;
    e.button = button;
    e.position = pos;
    e.time = At(time);
    Input::Schedule(std::move(e));
}

}  // namespace

void SimulatedInput::TouchDown(int f, Vec2 p, double t) { Finger(Kind::TouchDown, f, p, t); }
void SimulatedInput::TouchMove(int f, Vec2 p, double t) { Finger(Kind::TouchMove, f, p, t); }
void SimulatedInput::TouchUp(int f, Vec2 p, double t) { Finger(Kind::TouchUp, f, p, t); }

void SimulatedInput::TouchCancel(int f, double t) {
    InputEvent e;
    e.kind = Kind::TouchCancel;
    e.finger = f;
    e.time = At(t);
    // The position is read now, not when the cancel applies. A finger that isn't live yet leaves
    // the default position.
    if (const Touch* live = Input::FindTouch(f)) e.position = live->position;
    Input::Schedule(std::move(e));
}

void SimulatedInput::Tap(int f, Vec2 p, double t, double hold) {
    // Resolved once, so both events count from the same moment: time 2 with hold 0.05 gives a down
    // at 2.00 and an up at 2.05. A zero or negative hold puts both at one time, and the finger
    // then reports Began in one frame and Ended in the next.
    const double at = At(t);
    TouchDown(f, p, at);
    TouchUp(f, p, at + (hold > 0 ? hold : 0));
}

void SimulatedInput::KeyDown(SDL_Keycode k, double t) { Key(Kind::KeyDown, k, false, t); }
// Feeds GetKeyRepeated only; it neither holds the key nor presses a lane.
void SimulatedInput::KeyRepeat(SDL_Keycode k, double t) { Key(Kind::KeyDown, k, true, t); }
void SimulatedInput::KeyUp(SDL_Keycode k, double t) { Key(Kind::KeyUp, k, false, t); }

void SimulatedInput::KeyPress(SDL_Keycode k, double t, double hold) {
    const double at = At(t);
    KeyDown(k, at);
    KeyUp(k, at + (hold > 0 ? hold : 0));
}

void SimulatedInput::MouseMove(Vec2 p, double t) { Mouse(Kind::MouseMove, 0, p, t); }
void SimulatedInput::MouseDown(int b, Vec2 p, double t) { Mouse(Kind::MouseDown, b, p, t); }
void SimulatedInput::MouseUp(int b, Vec2 p, double t) { Mouse(Kind::MouseUp, b, p, t); }

void SimulatedInput::Click(Vec2 p, double t, double hold) {
    const double at = At(t);
    // The move is scheduled first, so the pointer is already in place when the button goes down.
    MouseMove(p, at);
    MouseDown(Input::kMouseLeft, p, at);
    MouseUp(Input::kMouseLeft, p, at + (hold > 0 ? hold : 0));
}

void SimulatedInput::Wheel(Vec2 delta, double t) {
    InputEvent e;
    e.kind = Kind::Wheel;
    e.wheel = delta;
    e.time = At(t);
    Input::Schedule(std::move(e));
}

void SimulatedInput::Text(std::string utf8, double t) {
    InputEvent e;
    e.kind = Kind::Text;
    e.text = std::move(utf8);
    e.time = At(t);
    Input::Schedule(std::move(e));
}

size_t SimulatedInput::pendingCount() { return Input::scheduledCount(); }
// Drops only events that haven't applied yet. A finger or key already down stays down if its
// release was among them.
void SimulatedInput::Clear() { Input::ClearScheduled(); }

}  // namespace engine
