#pragma once
// Routes fingers to the UI and owns keyboard focus. Each frame, after layout:
//  - every finger (not lane-key fingers) is tested against the raycast
//    targets, topmost first; the one it hits gets down, up, click and drag
//    through the handler interfaces (event_handlers.h);
//  - the mouse hovers (enter/exit) and its wheel scrolls what lies under it;
//  - arrow keys scroll a scroll view under the mouse, or else move focus
//    among selectables, as Tab does; Enter or Space submits the focused one;
//  - the panel on top (panel.h) confines focus to its controls, focuses its
//    main button as it comes up, and takes Escape for its back action.
// The game asks IsPointerOverUI for each finger: UI under a touch blocks it from play.
#include "engine/core/math.h"

namespace engine {

class Selectable;
class Object;

class EventSystem {
public:
    static void Process();
    static void Reset();

    // True when the finger, this frame, is over a raycast target (finger 0
    // counts the hovering mouse too). Lane-key fingers are never over UI.
    static bool IsPointerOverUI(int fingerId);
    static bool IsPointerOverUI(Vec2 screenPoint);

    static Selectable* selected();
    // Focus set by code or keys shows the focus ring; a pointer press focuses without it.
    static void SetSelected(Selectable* s);
    // The focus ring is drawn: something focusable is focused by keys or code,
    // and the panel on top lets keys focus.
    static bool focusShown();
    // A text field is taking the keys, now or when this frame began (so the
    // Escape that ends an edit is not also the back button).
    static bool isEditingText();

    // Play screens may turn it off so lane arrows do not move focus.
    static void SetKeyboardNavigation(bool on);
    static bool keyboardNavigation();
    // Pixels a finger travels before a press becomes a drag.
    static void SetDragThreshold(float pixels);
    static float dragThreshold();
};

}  // namespace engine
