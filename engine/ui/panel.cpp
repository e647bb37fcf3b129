/*
 * Keeps one shared list of the panels that are up and works out from it which is on top and which
 * control that panel should focus. OnEnable appends a panel, while OnDisable and the destructor
 * take it out, so the list holds no pointer to a destroyed panel. Top is worked out afresh on each
 * call, so a changed sorting order counts at once.
 */
#include "engine/ui/panel.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {

// Up panels, in the order they came up.
std::vector<Panel*>& Stack() {
    static std::vector<Panel*> s;
    return s;
}

void Remove(Panel* p) {
    auto& s = Stack();
    s.erase(std::remove(s.begin(), s.end(), p), s.end());
}

bool Pressable(const Selectable* s) {
    if (!s || !s->IsInteractable()) return false;
    const RectTransform* rt = RectTransform::Of(s->object());
    // A control that the last layout pass did not reach does not count, so a screen just switched
    // on may have no main button until it has been laid out.
    return rt && rt->resolved();
}

}  // namespace

// Leaves lastFocus empty and does not touch the list; a copy joins it through its own OnEnable.
Panel::Panel(const Panel& other)
    : Cloneable<Panel>(other),
      mainButtons(other.mainButtons),
      findMainButton(other.findMainButton),
      onBack(other.onBack),
      keyboardFocus(other.keyboardFocus) {}

Panel::~Panel() { Remove(this); }

Panel* Panel::Add(Object* screen, std::initializer_list<Selectable*> main, std::function<void()> back) {
    auto* panel = screen->AddComponent<Panel>();
    for (Selectable* s : main)
        if (s) panel->mainButtons.emplace_back(s);
    panel->onBack = std::move(back);
    return panel;
}

std::function<void()> Panel::Pressing(Button* button) {
    // Holds a handle, not the pointer, so the action does nothing once the button is gone.
    return [way = Handle<Button>(button)] {
        if (Button* b = way.get(); b && b->object()->activeInHierarchy()) b->Press();
    };
}

int Panel::DrawOrder() const {
    // Nested canvases draw with their root's order.
    int order = 0;
    // Walks all the way up, so the outermost canvas wins: one of order 50 inside a root of order
    // 10 gives 10. Without a canvas the order is 0.
    for (const Object* o = object(); o; o = o->parent())
        if (const Canvas* c = o->GetComponent<Canvas>()) order = c->sortingOrder;
    return order;
}

Panel* Panel::Top() {
    Panel* top = nullptr;
    int topOrder = 0;
    // Later ones win ties: on one canvas the last to come up is on top.
    for (Panel* p : Stack()) {
        if (!p->isActiveAndEnabled()) continue;
        const int order = p->DrawOrder();
        if (!top || order >= topOrder) {
            top = p;
            topOrder = order;
        }
    }
    return top;
}

bool Panel::Contains(const Selectable* s) const {
    if (!s) return false;
    for (const Object* o = s->object(); o; o = o->parent())
        if (o == object()) return true;
    return false;
}

Selectable* Panel::MainButton() const {
    for (const auto& h : mainButtons)
        if (Selectable* s = h.get(); Pressable(s)) return s;
    if (findMainButton)
        if (Selectable* s = findMainButton(); Pressable(s) && Contains(s)) return s;
    return nullptr;
}

void Panel::OnEnable() {
    // Removed first, so a panel is listed once and coming up again makes it the newest.
    Remove(this);
    Stack().push_back(this);
}

void Panel::OnDisable() { Remove(this); }

void Panel::OnCloned(const CloneMap& map) {
    for (auto& h : mainButtons) h = map.Map(h);
    lastFocus = {};
}

}  // namespace engine
