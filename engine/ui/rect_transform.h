#pragma once
// Anchored rectangles for UI, resolved against their parent every frame.
//
// Layout space is canvas units with the origin at the top-left and y down,
// like the screen: anchor (0,0) is the parent's top-left corner and (1,1) its
// bottom-right. The anchors pick a box in the parent; sizeDelta is added to
// that box's size; the pivot (0..1 of this rect) sits anchoredPosition away
// from the point the pivot picks inside the anchor box. The object's
// Transform adds its local position (an offset in canvas units), z rotation
// and scale about the pivot, so tweens of a transform move UI too.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Canvas;

class RectTransform : public Cloneable<RectTransform> {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // A new object with a RectTransform, under parent when given.
    static RectTransform* Create(std::string name, Object* parent = nullptr);
    // The object's RectTransform, added when it has none.
    static RectTransform* Of(Object* object);

    // Fills the parent, inset by the given margins.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // Both anchors and the pivot at one point of the parent, at a fixed size.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);

    // Resolved in the last layout pass. The rect is in the parent's space;
    // children are laid out in the same numbers, mapped by localToScreen.
    const Rect& rect() const { return rect_; }
    Vec2 size() const { return {rect_.w, rect_.h}; }
    const Mat4& localToScreen() const { return toScreen_; }
    Vec2 LocalToScreen(Vec2 p) const { return toScreen_.MultiplyPoint({p.x, p.y, 0}).xy(); }
    Vec2 ScreenToLocal(Vec2 p) const;
    // Axis-aligned bounds in output pixels.
    Rect screenRect() const;
    bool ContainsScreenPoint(Vec2 p) const;
    // The canvas it was laid out under, or null when it was not laid out.
    Canvas* canvas() const;
    // Output pixels per canvas unit.
    float canvasScale() const { return scale_; }
    // True when the last layout pass reached it (under an active canvas).
    bool resolved() const;

    // Layout (called by UiSystem): places this rect in the parent's rect.
    void Resolve(const Rect& parent, const Mat4& parentToScreen, Canvas* canvas, float scale, int64_t pass);
    // A canvas root: the whole canvas.
    void ResolveRoot(const Rect& area, const Mat4& toScreen, Canvas* canvas, float scale, int64_t pass);

private:
    Rect rect_;
    Mat4 toScreen_;
    mutable Mat4 fromScreen_;
    mutable int64_t fromScreenPass_ = -1;
    Handle<Canvas> canvas_;
    float scale_ = 1;
    int64_t pass_ = -1;
};

}  // namespace engine
