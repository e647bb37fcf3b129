#pragma once
// Bringing a child of a scroll view's content into place.
namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class ScrollUtils {
public:
    // Lays the UI out afresh, then moves the content so that the child's pivot
    // stands where the content's pivot rests at an anchored position of 0 (the
    // viewport's top-left for content anchored there), on each axis the view
    // scrolls along; the view keeps the content inside its limits.
    static void SnapTo(engine::ScrollRect* scroll, const engine::RectTransform* child);
};
