#include "foundation/scroll_utils.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"

namespace {

// The rect's pivot in output pixels, as last laid out.
engine::Vec2 PivotOnScreen(const engine::RectTransform& rt) {
    const engine::Rect& r = rt.rect();
    return rt.LocalToScreen({r.x + rt.pivot.x * r.w, r.y + rt.pivot.y * r.h});
}

}  // namespace

void ScrollUtils::SnapTo(engine::ScrollRect* scroll, const engine::RectTransform* child) {
    if (!scroll || !child) return;
    engine::RectTransform* content = scroll->content.get();
    const auto* view = scroll->object()->GetComponent<engine::RectTransform>();
    if (!content || !view) return;
    engine::UiSystem::Resolve();
    if (!child->resolved() || !content->resolved()) return;
    // The content's anchored position becomes (content - child), both in the scroll view's space.
    const engine::Vec2 wanted = view->ScreenToLocal(PivotOnScreen(*content)) - view->ScreenToLocal(PivotOnScreen(*child));
    const engine::Vec2 move = wanted - content->anchoredPosition;
    const engine::Vec2 now = scroll->scrollOffset();
    scroll->ScrollTo({now.x - move.x, now.y - move.y});
}
