/*
 * Sums the lengths of a group's children along its axis and writes their anchors, sizes and
 * positions so that they form a line. FitSelf changes the group's own anchors and size, so it has
 * to come before the group's rect is resolved; Arrange needs that resolved rect and has to come
 * before the children resolve theirs.
 */
#include "engine/ui/layout_group.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_roles.h"

namespace engine {

namespace {
std::vector<RectTransform*> Children(const Object* o) {
    std::vector<RectTransform*> out;
    for (Object* c : o->children())
        if (c->activeSelf())
            if (RectTransform* rt = UiRoles::RectOf(c)) out.push_back(rt);
    return out;
}
}  // namespace

float LayoutGroup::ContentLength() const {
    const bool vertical = axis() == Axis::Vertical;
    const auto kids = Children(object());
    float total = vertical ? padding.top + padding.bottom : padding.left + padding.right;
    // Spacing goes before each child but the first: three children of 30 with spacing 5 and
    // padding 10 at both ends give 20 + 90 + 10 = 120.
    for (size_t i = 0; i < kids.size(); ++i) total += (vertical ? kids[i]->sizeDelta.y : kids[i]->sizeDelta.x) + (i ? spacing : 0);
    return total;
}

void LayoutGroup::FitSelf(RectTransform* self) const {
    if (axis() == Axis::Vertical) {
        // With both anchors at one point the anchor box has no length, so sizeDelta is the whole
        // length and not an addition to the parent's.
        self->anchorMax.y = self->anchorMin.y;
        self->sizeDelta.y = ContentLength();
    } else {
        self->anchorMax.x = self->anchorMin.x;
        self->sizeDelta.x = ContentLength();
    }
}

void LayoutGroup::Arrange(const Rect& self) const {
    const bool vertical = axis() == Axis::Vertical;
    const auto kids = Children(object());
    const Rect inner{self.x + padding.left, self.y + padding.top, self.w - padding.left - padding.right,
                     self.h - padding.top - padding.bottom};
    const Vec2 align = AlignmentFactor(childAlignment);
    const float mainRoom = vertical ? inner.h : inner.w;
    float used = 0;
    for (size_t i = 0; i < kids.size(); ++i) used += (vertical ? kids[i]->sizeDelta.y : kids[i]->sizeDelta.x) + (i ? spacing : 0);
    // Spare room is shared out by the alignment factor: 200 of room, 100 used and a factor of 0.5
    // start the line at 50. When children need more than there is, this turns negative for factors
    // above 0 and the line starts before the padding.
    float along = (mainRoom - used) * (vertical ? align.y : align.x);
    for (RectTransform* rt : kids) {
        Vec2 size = rt->sizeDelta;
        if (controlChildCross) (vertical ? size.x : size.y) = vertical ? inner.w : inner.h;
        Vec2 at;  // child's top-left inside the group's rect
        if (vertical) {
            at = {padding.left + (inner.w - size.x) * align.x, padding.top + along};
            along += size.y + spacing;
        } else {
            at = {padding.left + along, padding.top + (inner.h - size.y) * align.y};
            along += size.x + spacing;
        }
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->sizeDelta = size;
        // Anchored at the top-left, a child is positioned by its pivot: a left edge at 10, a width
        // of 40 and a pivot of 0.5 give 30.
        rt->anchoredPosition = {at.x + rt->pivot.x * size.x, at.y + rt->pivot.y * size.y};
    }
}

}  // namespace engine
