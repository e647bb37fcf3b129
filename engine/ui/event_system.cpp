/*
 * Turns each frame's touches, mouse and keys into handler calls and one focused Selectable.
 * EventSystem::Process fixes the order: fingers, hover, top panel, keys, back button; later steps
 * read the focus and panel that earlier ones have just set. The state sits in one EventState
 * reached through E(), which holds components as handles that are looked up again before use,
 * since a callback may have changed things. Focus moves through SetSelected, which tells the old
 * and the new control.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/handle.h"
#include "engine/input/input.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// One press, from Began until the finger lifts or vanishes. The three targets are chosen at press
// time, so moving over other controls does not change who gets the events.
struct FingerState {
    Handle<Component> down;   // got OnPointerDown, gets OnPointerUp
    Handle<Component> click;  // clicked when the finger lifts over it again
    Handle<Component> drag;   // may start a drag
    bool dragging = false;
    bool clickable = true;
    Vec2 pressPosition, last;
};

struct EventState {
    std::unordered_map<int, FingerState> fingers;
    std::unordered_map<int, bool> overUi;
    Handle<Component> hover;
    Handle<Selectable> selected;
    // Shown with the focus ring: focus that keys or code gave, not a press.
    bool focusShown = false;
    Handle<Panel> top;
    bool topWantsFocus = false;
    bool navigation = true;
    bool editingAtStart = false;
    float dragThreshold = 10;
};

EventState& E() {
    static EventState e;
    return e;
}

Object* HitObject(Vec2 p) {
    Graphic* g = UiSystem::Raycast(p);
    return g ? g->object() : nullptr;
}

PointerEvent MakeEvent(const Touch& t, const FingerState& f) {
    PointerEvent e;
    e.fingerId = t.fingerId;
    e.position = t.position;
    e.delta = t.position - f.last;
    e.pressPosition = f.pressPosition;
    e.time = t.time;
    e.dragging = f.dragging;
    return e;
}

template <class H, class Fn>
void Send(Component* c, Fn fn) {
    if (!c || !c->isActiveAndEnabled()) return;
    if (auto* h = dynamic_cast<H*>(c)) fn(*h);
}

void PressBegan(const Touch& t, Object* hit) {
    FingerState f;
    f.pressPosition = f.last = t.position;
    Component* down = FindHandler<IPointerDownHandler>(hit);
    f.click = FindHandler<IPointerClickHandler>(hit);
    // Without a down handler the click target still gets the release, but no OnPointerDown: the
    // send below uses the local down.
    f.down = down ? down : f.click.get();
    f.drag = FindHandler<IDragHandler>(hit);
    // Focus follows the press; pressing nothing clears it (and ends text editing).
    auto* sel = static_cast<Selectable*>(FindHandler<Selectable>(hit));
    EventSystem::SetSelected(sel && sel->IsInteractable() ? sel : nullptr);
    // Must follow SetSelected, which turns the ring on for any control it is given.
    E().focusShown = false;
    // Otherwise a focus request still pending for the panel could move focus off the pressed
    // control later in this Process.
    E().topWantsFocus = false;
    PointerEvent e = MakeEvent(t, f);
    Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    E().fingers[t.fingerId] = f;
}

// Starts a drag once the finger is far enough from where it went down: with a threshold of 10, a
// press at (100, 100) that reaches (106, 108) has travelled exactly 10 and starts one. The OnDrag
// that follows in the same call carries only the latest step, not the whole way from the press.
void PressMoved(const Touch& t, FingerState& f) {
    PointerEvent e = MakeEvent(t, f);
    if (!f.dragging && f.drag) {
        const Vec2 d = t.position - f.pressPosition;
        if (d.Length() >= E().dragThreshold) {
            f.dragging = true;
            f.clickable = false;
            e.dragging = true;
            // A press under the drag lets go, so a button in a scroll view does not stay down.
            if (f.down.get() != f.drag.get()) {
                Send<IPointerUpHandler>(f.down.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
                // Emptied so that PressEnded does not send a second OnPointerUp. When down and
                // drag are the same component it stays set, and the release comes at the end.
                f.down.reset();
            }
            Send<IDragHandler>(f.drag.get(), [&](IDragHandler& h) { h.OnBeginDrag(e); });
        }
    }
    if (f.dragging && (e.delta.x != 0 || e.delta.y != 0))
        Send<IDragHandler>(f.drag.get(), [&](IDragHandler& h) { h.OnDrag(e); });
    f.last = t.position;
}

// Handlers see the remaining movement first, then the release, then either a click or the end of
// the drag, never both, because starting a drag clears clickable.
void PressEnded(const Touch& t, FingerState& f, Object* hit) {
    PointerEvent e = MakeEvent(t, f);
    if (f.dragging && (e.delta.x != 0 || e.delta.y != 0))
        Send<IDragHandler>(f.drag.get(), [&](IDragHandler& h) { h.OnDrag(e); });
    Send<IPointerUpHandler>(f.down.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // Compares handlers rather than hit objects, so a finger may leave and return, or lift over
    // another part that leads to the same handler. A touch that finishes in another phase releases
    // without clicking.
    if (t.phase == TouchPhase::Ended && f.clickable && f.click && FindHandler<IPointerClickHandler>(hit) == f.click.get())
        Send<IPointerClickHandler>(f.click.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (f.dragging) Send<IDragHandler>(f.drag.get(), [&](IDragHandler& h) { h.OnEndDrag(e); });
}

void ProcessFingers() {
    auto& s = E();
    for (const Touch& t : Input::touches()) {
        if (t.source == TouchSource::LaneKey) continue;
        Object* hit = HitObject(t.position);
        s.overUi[t.fingerId] = hit != nullptr;
        if (t.phase == TouchPhase::Began) {
            PressBegan(t, hit);
            continue;
        }
        auto it = s.fingers.find(t.fingerId);
        // A touch with no record, such as one already down when Reset ran, still counts in overUi
        // but sends nothing.
        if (it == s.fingers.end()) continue;
        if (t.isDown()) {
            PressMoved(t, it->second);
        } else {
            // Copied because erase frees the record, and erased first so that handlers run with
            // this finger already gone from the map.
            FingerState f = it->second;
            s.fingers.erase(it);
            PressEnded(t, f, hit);
        }
    }
    // Fingers that vanished without an end (input reset) let go quietly.
    for (auto it = s.fingers.begin(); it != s.fingers.end();) {
        if (!Input::FindTouch(it->first)) it = s.fingers.erase(it);
        else ++it;
    }
}

void ProcessHover(Object* hovered) {
    auto& s = E();
    Component* now = FindHandler<IPointerEnterHandler>(hovered);
    if (now == s.hover.get()) return;
    PointerEvent e;
    e.fingerId = Input::kMouseFinger;
    e.position = Input::mousePosition();
    Send<IPointerExitHandler>(s.hover.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    s.hover = now;
    Send<IPointerEnterHandler>(now, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void Scroll(Component* target, Vec2 delta) {
    PointerEvent e;
    e.fingerId = Input::kMouseFinger;
    e.position = Input::mousePosition();
    e.scrollDelta = delta;
    Send<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(e); });
}

Vec2 Center(Selectable* s) {
    const Rect r = RectTransform::Of(s->object())->screenRect();
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

// Selectables a player can focus now, in reading order (top to bottom, then left to right).
std::vector<Selectable*> Focusable() {
    std::vector<Selectable*> out;
    const Panel* top = E().top.get();
    for (Selectable* s : Selectable::all())
        if (s->IsInteractable() && RectTransform::Of(s->object())->resolved() && (!top || top->Contains(s)))
            out.push_back(s);
    std::stable_sort(out.begin(), out.end(), [](Selectable* a, Selectable* b) {
        const Vec2 ca = Center(a), cb = Center(b);
        // Centres within half a pixel in height count as one row, so 100.0 and 100.3 are ordered
        // by x.
        if (std::fabs(ca.y - cb.y) > 0.5f) return ca.y < cb.y;
        return ca.x < cb.x;
    });
    return out;
}

// Moves focus to the control with the lowest score in direction dir. Going right from (100, 100),
// one at (300, 100) scores 200; one at (200, 160) lies 100 along and 60 across, scores 100 + 120 =
// 220 and loses. With nothing that way, focus stays where it is.
void Navigate(Vec2 dir) {
    auto list = Focusable();
    if (list.empty()) return;
    Selectable* cur = E().selected.get();
    if (!cur || std::find(list.begin(), list.end(), cur) == list.end()) {
        EventSystem::SetSelected(list.front());
        return;
    }
    if (cur->OnMove(dir)) return;
    const Vec2 from = Center(cur);
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : list) {
        if (s == cur) continue;
        const Vec2 v = Center(s) - from;
        const float along = v.x * dir.x + v.y * dir.y;
        if (along <= 0.5f) continue;
        const float across = std::fabs(v.x * dir.y - v.y * dir.x);
        const float score = along + 2 * across;  // straight ahead beats off to the side
        if (!best || score < bestScore) {
            best = s;
            bestScore = score;
        }
    }
    if (best) EventSystem::SetSelected(best);
}

void Tab(bool back) {
    auto list = Focusable();
    if (list.empty()) return;
    auto it = std::find(list.begin(), list.end(), E().selected.get());
    if (it == list.end()) {
        EventSystem::SetSelected(back ? list.back() : list.front());
        return;
    }
    const long n = static_cast<long>(list.size());
    // Adding n - 1 steps back without a negative remainder: with four controls, index 0 goes to (0
    // + 3) % 4 = 3, and index 3 goes forward to 0.
    const long i = ((it - list.begin()) + (back ? n - 1 : 1)) % n;
    EventSystem::SetSelected(list[static_cast<size_t>(i)]);
}

bool CanFocus(Selectable* s) {
    return s && s->IsInteractable() && RectTransform::Of(s->object())->resolved();
}

// The panel on top takes the keys: as it comes up (or comes back on top) it
// gets its main button, or the focus it had, once one can be focused.
void FollowTopPanel() {
    auto& s = E();
    Panel* top = Panel::Top();
    if (top != s.top.get()) {
        // Saved before the focus is cleared below, so the old panel can get it back when it is on
        // top again.
        if (Panel* old = s.top.get(); old && old->Contains(s.selected.get())) old->lastFocus = s.selected;
        s.top = top;
        s.topWantsFocus = top != nullptr;
        // Focus from below stays below.
        if (top && (!top->keyboardFocus || !top->Contains(s.selected.get()))) EventSystem::SetSelected(nullptr);
    }
    if (!top || !s.topWantsFocus || !top->keyboardFocus) return;
    Selectable* target = top->lastFocus.get();
    if (!CanFocus(target) || !top->Contains(target)) target = top->MainButton();
    // With neither a usable lastFocus nor a main button, topWantsFocus stays set and the next
    // frame tries again.
    if (!target) return;
    EventSystem::SetSelected(target);
    s.topWantsFocus = false;
}

// Escape runs the top panel's back action, unless it ends a text edit.
void ProcessBack() {
    Panel* top = E().top.get();
    if (!top || !top->onBack || !Input::backButtonDown() || EventSystem::isEditingText()) return;
    // The button is taken only when an action will run; otherwise it is left for other readers of
    // Input.
    Input::TakeBackButton();
    auto back = top->onBack;  // the action may close the panel that holds it
    back();
}

void ProcessKeys(Object* hovered) {
    auto& s = E();
    Component* scroller = FindHandler<IScrollHandler>(hovered);
    const Vec2 wheel = Input::mouseScrollDelta();
    // The wheel comes before the checks below, so it scrolls even while a text field holds the
    // keys.
    if (scroller && (wheel.x != 0 || wheel.y != 0)) Scroll(scroller, wheel);

    Selectable* sel = s.selected.get();
    if (sel && !sel->isActiveAndEnabled()) {
        s.selected.reset();
        sel = nullptr;
    }
    if (sel && sel->capturesKeyboard()) {
        // Only Tab leaves a field being edited; every other key is its own.
        if (s.navigation && Input::GetKeyRepeated(SDLK_TAB)) Tab(Input::GetKey(SDLK_LSHIFT) || Input::GetKey(SDLK_RSHIFT));
        return;
    }

    struct Arrow {
        SDL_Keycode key;
        Vec2 move;    // screen direction, y down
        Vec2 scroll;  // wheel direction, y up
    };
    static const Arrow kArrows[] = {{SDLK_UP, {0, -1}, {0, 1}},
                                    {SDLK_DOWN, {0, 1}, {0, -1}},
                                    {SDLK_LEFT, {-1, 0}, {-1, 0}},
                                    {SDLK_RIGHT, {1, 0}, {1, 0}}};
    // A play screen's arrows are its lanes: they neither scroll nor move focus.
    const Panel* top = s.top.get();
    if (top && !top->keyboardFocus) return;
    for (const Arrow& a : kArrows) {
        if (!Input::GetKeyRepeated(a.key)) continue;
        if (scroller) Scroll(scroller, a.scroll);
        else if (s.navigation) Navigate(a.move);
    }
    if (!s.navigation) return;
    if (Input::GetKeyRepeated(SDLK_TAB)) Tab(Input::GetKey(SDLK_LSHIFT) || Input::GetKey(SDLK_RSHIFT));
    if (Input::GetKeyDown(SDLK_RETURN) || Input::GetKeyDown(SDLK_KP_ENTER) || Input::GetKeyDown(SDLK_SPACE))
        if (Selectable* focused = s.selected.get(); focused && focused->IsInteractable()) {
            s.focusShown = true;
            focused->OnSubmit();
        }
}

}  // namespace

void EventSystem::Process() {
    auto& s = E();
    s.overUi.clear();
    Selectable* focused = s.selected.get();
    // Taken before ProcessFingers, where a press elsewhere can already end the edit.
    s.editingAtStart = focused && focused->capturesKeyboard();
    ProcessFingers();
    Object* hovered = nullptr;
    if (Input::mousePresent()) {
        hovered = HitObject(Input::mousePosition());
        if (hovered) s.overUi[Input::kMouseFinger] = true;
    }
    ProcessHover(hovered);
    // Comes before the keys, so a change of top panel already governs this frame's keys.
    FollowTopPanel();
    ProcessKeys(hovered);
    ProcessBack();
}

// Also puts navigation and the drag threshold back to their defaults. No handler is told: no
// OnPointerUp, OnPointerExit or OnDeselect.
void EventSystem::Reset() { E() = EventState{}; }

bool EventSystem::IsPointerOverUI(int fingerId) {
    auto it = E().overUi.find(fingerId);
    return it != E().overUi.end() && it->second;
}

bool EventSystem::IsPointerOverUI(Vec2 p) { return UiSystem::Raycast(p) != nullptr; }

Selectable* EventSystem::selected() { return E().selected.get(); }

// The ring flag is set before the early return, so choosing by key a control already focused by a
// press shows the ring. The new focus is stored before the callbacks; if OnDeselect moves it
// again, the check before OnSelect leaves the outdated control untold.
void EventSystem::SetSelected(Selectable* next) {
    Selectable* cur = E().selected.get();
    E().focusShown = next != nullptr;
    if (cur == next) return;
    E().selected = next;
    if (cur) cur->OnDeselect();
    if (next && E().selected.get() == next) next->OnSelect();
}

bool EventSystem::focusShown() {
    Selectable* s = E().selected.get();
    const Panel* top = E().top.get();
    return E().focusShown && CanFocus(s) && (!top || (top->keyboardFocus && top->Contains(s)));
}

bool EventSystem::isEditingText() {
    Selectable* s = E().selected.get();
    return E().editingAtStart || (s && s->capturesKeyboard());
}

void EventSystem::SetKeyboardNavigation(bool on) { E().navigation = on; }
bool EventSystem::keyboardNavigation() { return E().navigation; }
// At zero, a control with a drag handler starts its drag on the first update after the press, even
// without movement.
void EventSystem::SetDragThreshold(float px) { E().dragThreshold = px > 0 ? px : 0; }
float EventSystem::dragThreshold() { return E().dragThreshold; }

}  // namespace engine
