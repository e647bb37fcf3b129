#pragma once
// A scroll view: content that moves inside a viewport, vertically and/or
// horizontally, by dragging (with inertia when let go), the mouse wheel or
// the arrow keys while the mouse is over it. The content never leaves the
// viewport's edges (a content smaller than the viewport stays at its top
// and left). The content sits straight under the viewport; put a RectMask
// on the viewport to clip it.
#include "engine/core/handle.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/late_layout.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

class ScrollRect : public Cloneable<ScrollRect>,
                   public IPointerDownHandler,
                   public IDragHandler,
                   public IScrollHandler,
                   public ILateLayout {
public:
    Handle<RectTransform> content;
    // This object's rect when empty.
    Handle<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // Share of the speed kept after one second of gliding.
    float decelerationRate = 0.135f;
    // Canvas units per wheel notch or arrow key.
    float scrollSensitivity = 40;
    // The normalised position whenever it changes.
    UiEvent<Vec2> onValueChanged;

    // The content's speed in canvas units a second (y down: negative while it
    // heads up the screen, showing what lies further down).
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    // How far the content has moved past the viewport's top-left, in canvas
    // units (x right, y down), and the most it can.
    Vec2 scrollOffset();
    Vec2 maxScroll();
    // Moves to an offset (clamped) on the axes that scroll.
    void ScrollTo(Vec2 offset);
    // 0 at the top or left, 1 at the bottom or right.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 position);

    void OnPointerDown(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    void OnScroll(PointerEvent& e) override;
    bool OnLayoutResolved() override;
    void OnCloned(const CloneMap& map) override;

private:
    RectTransform* View();
    // The content's rect in the viewport's space, with moves made since the last layout.
    Rect ContentInView();
    // Moves the content by a step in viewport space.
    void Move(Vec2 delta);
    // The step that brings the content back inside its limits.
    Vec2 Correction();
    bool Clamp();

    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 dragPointer_, dragContent_;
    Vec2 pending_;
    int64_t pendingPass_ = -1;
    int64_t stepFrame_ = -1, dragFrame_ = -1;
    Vec2 lastNormalized_{-1, -1};
};

}  // namespace engine
