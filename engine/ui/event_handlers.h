#pragma once
// Pointer events and the interfaces a component implements to receive them.
// An event goes to the first active component up the hierarchy from the
// topmost raycast target under the finger that implements its interface.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

struct PointerEvent {
    int fingerId = 0;
    Vec2 position;        // output pixels
    Vec2 delta;           // moved since the last event for this finger
    Vec2 pressPosition;   // where the finger went down
    double time = 0;      // the finger's event time
    Vec2 scrollDelta;     // wheel or arrow keys: x right, y up, in notches
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& e) = 0;
};
// Down and up on the same handler, without a drag between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& e) = 0;
};
// The mouse coming over and leaving (fingers do not hover).
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& e) = 0;
};
// A drag starts once the finger has gone EventSystem::dragThreshold() pixels.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent& e) = 0;
    virtual void OnEndDrag(PointerEvent&) {}
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEvent& e) = 0;
};

// The first active, enabled component from object up to the root that implements H.
template <class H>
Component* FindHandler(Object* object) {
    for (Object* o = object; o; o = o->parent())
        for (auto& c : o->components())
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return c.get();
    return nullptr;
}

}  // namespace engine
