#pragma once
// Setting one edge or size of a UI rectangle at a time. Edges are distances
// inward from the anchor box's edges (left and top as the rectangle's offset
// minimum and maximum would give them), and setting one keeps the opposite edge.
namespace engine {
class RectTransform;
}

class RectEdgeUtils {
public:
    static void SetLeft(engine::RectTransform* rect, float value);
    static void SetRight(engine::RectTransform* rect, float value);
    static void SetTop(engine::RectTransform* rect, float value);
    // The bottom edge this far above the anchor box's bottom, the top edge kept.
    static void SetBottom(engine::RectTransform* rect, float value);
    // The size delta's width and height.
    static void SetWidth(engine::RectTransform* rect, float value);
    static void SetHeight(engine::RectTransform* rect, float value);
    // The object's local position on one axis, z set to 0.
    static void SetLocalX(engine::RectTransform* rect, float value);
    static void SetLocalY(engine::RectTransform* rect, float value);
};
