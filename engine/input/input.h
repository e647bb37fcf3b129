#pragma once
// What the player did this frame: fingers (touches, the mouse as finger 0,
// lane keys as fingers of their own), keyboard state, the mouse, the wheel
// and typed text. Everything keeps its event time on the
// Time::realtimeSinceStartup clock for judging.
//
// Each frame, in EarlyUpdate, fingers that ended last frame go, the rest turn
// Stationary, and the frame's events apply in time order. A finger has one
// phase a frame: a tap that begins and ends inside one frame reports Began
// this frame and Ended the next, so neither is lost.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_event.h"
#include "engine/input/touch.h"

namespace engine {

class Input {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr int kMouseLeft = 0, kMouseRight = 1, kMouseMiddle = 2;

    // Hooks into the frame loop (events, EarlyUpdate, focus) with a clean state.
    static void Install();
    static void Shutdown();
    // The EarlyUpdate step: applies every event due by now.
    static void Update();
    static void HandleEvent(const SDL_Event& e);

    // Fingers down this frame, or ended this frame, in the order they began.
    static const std::vector<Touch>& touches();
    static int touchCount();
    // Out of range: a warning and a touch with fingerId -1.
    static const Touch& GetTouch(int index);
    static const Touch* FindTouch(int fingerId);

    // Keyboard by keycode (layout-aware) or scancode (physical place).
    static bool GetKey(SDL_Keycode key);
    static bool GetKeyDown(SDL_Keycode key);
    static bool GetKeyUp(SDL_Keycode key);
    // Down this frame or repeated by the keyboard (editing keys).
    static bool GetKeyRepeated(SDL_Keycode key);
    static bool GetKey(SDL_Scancode code);
    static bool GetKeyDown(SDL_Scancode code);
    static bool GetKeyUp(SDL_Scancode code);
    static bool anyKeyDown();
    // Escape, the phone's back button, unless something took this frame's press.
    static bool backButtonDown();
    // This frame's back press is used: backButtonDown reads false for the rest of it.
    static void TakeBackButton();

    static Vec2 mousePosition();
    // True once the mouse has moved or clicked (no hover without a mouse).
    static bool mousePresent();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Wheel this frame: x right, y up.
    static Vec2 mouseScrollDelta();
    // UTF-8 typed this frame.
    static const std::string& inputString();

    // Paths of the files dropped on the window this frame, in order.
    static const std::vector<std::string>& droppedFiles();

    // Text fields ask for typed text while they edit (shows a phone's keyboard).
    static void StartTextInput();
    static void StopTextInput();

    // Cancels every finger and releases every key and button (focus loss).
    static void CancelAll();

    // Queues an event to apply in the first frame whose time has reached e.time.
    static void Schedule(InputEvent e);
    static size_t scheduledCount();
    static void ClearScheduled();
};

}  // namespace engine
