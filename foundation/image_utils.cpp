#include "foundation/image_utils.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

// The parent's size from its last layout (zero when it has none), which the anchors span.
engine::Vec2 ParentSize(const engine::RectTransform& rt) {
    engine::Object* parent = rt.object()->parent();
    const auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    return parentRect ? parentRect->size() : engine::Vec2{};
}

}  // namespace

void ImageUtils::FitHeightToSprite(engine::Image* image) {
    if (!image) return;
    const engine::SpritePtr sprite = image->GetSprite();
    if (!sprite || sprite->rect.w == 0) return;
    engine::RectTransform* rt = image->rectTransform();
    if (!rt) return;
    // Sizes as they are now, not as of the last layout pass, so a width set this frame counts.
    const engine::Vec2 parent = ParentSize(*rt);
    const float width = (rt->anchorMax.x - rt->anchorMin.x) * parent.x + rt->sizeDelta.x;
    const float height = width * (sprite->rect.h / sprite->rect.w);
    rt->sizeDelta.y = height - (rt->anchorMax.y - rt->anchorMin.y) * parent.y;
}
