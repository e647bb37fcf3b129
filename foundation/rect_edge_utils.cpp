#include "foundation/rect_edge_utils.h"

#include "engine/ui/rect_transform.h"

namespace {

enum class Axis { X, Y };

// Layout runs downward: along an axis the rectangle's near edge (left or top)
// sits at anchoredPosition - pivot * sizeDelta from the anchor box's near edge,
// its far edge at anchoredPosition + (1 - pivot) * sizeDelta from the box's far
// edge. Insets count inward, so a far edge's inset is the negative of its place.
void SetEdge(engine::RectTransform* rect, Axis axis, bool nearEdge, float inset) {
    if (!rect) return;
    float& position = axis == Axis::X ? rect->anchoredPosition.x : rect->anchoredPosition.y;
    float& size = axis == Axis::X ? rect->sizeDelta.x : rect->sizeDelta.y;
    const float pivot = axis == Axis::X ? rect->pivot.x : rect->pivot.y;
    const float nearAt = nearEdge ? inset : position - pivot * size;
    const float farAt = nearEdge ? position + (1 - pivot) * size : -inset;
    size = farAt - nearAt;
    position = nearAt + pivot * size;
}

}  // namespace

void RectEdgeUtils::SetLeft(engine::RectTransform* rect, float value) { SetEdge(rect, Axis::X, true, value); }
void RectEdgeUtils::SetRight(engine::RectTransform* rect, float value) { SetEdge(rect, Axis::X, false, value); }
void RectEdgeUtils::SetTop(engine::RectTransform* rect, float value) { SetEdge(rect, Axis::Y, true, value); }
void RectEdgeUtils::SetBottom(engine::RectTransform* rect, float value) { SetEdge(rect, Axis::Y, false, value); }

void RectEdgeUtils::SetWidth(engine::RectTransform* rect, float value) {
    if (rect) rect->sizeDelta.x = value;
}

void RectEdgeUtils::SetHeight(engine::RectTransform* rect, float value) {
    if (rect) rect->sizeDelta.y = value;
}

void RectEdgeUtils::SetLocalX(engine::RectTransform* rect, float value) {
    if (!rect) return;
    const engine::Vec3 p = rect->transform().localPosition();
    rect->transform().SetLocalPosition({value, p.y, 0});
}

void RectEdgeUtils::SetLocalY(engine::RectTransform* rect, float value) {
    if (!rect) return;
    const engine::Vec3 p = rect->transform().localPosition();
    rect->transform().SetLocalPosition({p.x, value, 0});
}
