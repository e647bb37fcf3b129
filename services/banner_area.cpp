#include "services/banner_area.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/rect_edge_utils.h"

// Layout runs downward: a rectangle's top edge sits at anchoredPosition.y -
// pivot.y * sizeDelta.y from its anchor box's top, its bottom edge at
// anchoredPosition.y + (1 - pivot.y) * sizeDelta.y from the box's bottom.
float BannerArea::BottomOffset(const engine::RectTransform* rect) {
    return -(rect->anchoredPosition.y + (1 - rect->pivot.y) * rect->sizeDelta.y);
}

void BannerArea::SetBottomOffset(engine::RectTransform* rect, float offset) { RectEdgeUtils::SetBottom(rect, offset); }

void BannerArea::Awake() {
    ins = this;
    // Drawn over the screen it belongs to.
    object()->SetAsLastSibling();
}

void BannerArea::Show() { object()->SetActive(true); }
void BannerArea::Hide() { object()->SetActive(false); }

void BannerArea::Update() {
    if (heightDevideWidth == lastRatio_) return;
    engine::RectTransform* rect = engine::RectTransform::Of(object());
    engine::Canvas* canvas = rect->canvas();
    // Not laid out yet: try again next frame.
    if (!canvas || !canvas->rectTransform()) return;
    const float canvasWidth = canvas->rectTransform()->rect().w;
    if (canvasWidth <= 0) return;
    lastRatio_ = heightDevideWidth;
    const float height = canvasWidth * heightDevideWidth + kMargin;
    appliedHeight_ = height;
    // Its own anchored y raises it above the bottom (upward is negative here).
    const float raisedBy = -rect->anchoredPosition.y;
    rect->sizeDelta.y = height - raisedBy;
    for (auto& other : listReposition)
        if (engine::RectTransform* r = other.get()) SetBottomOffset(r, height);
}
