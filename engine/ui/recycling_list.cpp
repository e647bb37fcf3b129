/*
 * Shows a long list with a small set of view objects, which are moved and bound again as the list
 * scrolls. MeasureItems fills starts_, which the lookups by index and offset read, so it has to
 * run before them whenever the count or sizes may have changed. OnLayoutResolved does the main
 * work: it sizes the content, settles a pending jump, gives views to the items in sight and places
 * them. It returns true while it still changes something and false once the list has settled.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

ScrollRect* RecyclingList::Scroll() {
    if (ScrollRect* s = scrollRect.get()) return s;
    return object()->GetComponent<ScrollRect>();
}

bool RecyclingList::verticalAxis() {
    ScrollRect* s = Scroll();
    // Vertical unless the scroll view is horizontal only; with both directions on, or neither, the
    // list runs down.
    return !s || s->vertical || !s->horizontal;
}

void RecyclingList::SetItemCount(int count) {
    count_ = std::max(0, count);
    // Even an unchanged count binds every shown view again at the next layout, so this also serves
    // to refresh changed data.
    rebindAll_ = true;
}

void RecyclingList::MeasureItems() {
    // One entry more than there are items; the last is where the list ends, without spacing after
    // it. With a start padding of 10, three items of 50 and spacing 5, the entries are 10, 65, 120
    // and 170.
    starts_.resize(static_cast<size_t>(count_) + 1);
    float at = paddingStart;
    for (int i = 0; i < count_; ++i) {
        starts_[static_cast<size_t>(i)] = at;
        const float length = sizeOf ? std::max(0.0f, sizeOf(i)) : itemSize;
        at += length + (i + 1 < count_ ? spacing : 0);
    }
    starts_[static_cast<size_t>(count_)] = at;
}

float RecyclingList::ItemStart(int index) const { return starts_[static_cast<size_t>(index)]; }

float RecyclingList::ItemLength(int index) const {
    // The next start includes the spacing, which is taken off again except for the last item: 65 -
    // 10 - 5 = 50, and 170 - 120 = 50.
    const float next = starts_[static_cast<size_t>(index) + 1];
    return next - ItemStart(index) - (index + 1 < count_ ? spacing : 0);
}

int RecyclingList::ItemAt(float offset) const {
    // starts_[i + 1] is where item i (with its spacing) ends.
    auto it = std::upper_bound(starts_.begin() + 1, starts_.end(), offset);
    return static_cast<int>(it - (starts_.begin() + 1));
}

void RecyclingList::ScrollToIndex(int index) {
    ScrollRect* s = Scroll();
    if (!s) return;
    MeasureItems();
    const float at = count_ > 0 ? ItemStart(std::clamp(index, 0, count_ - 1)) : paddingStart;
    s->ScrollTo(verticalAxis() ? Vec2{0, at} : Vec2{at, 0});
    pendingJump_ = index;
}

std::pair<int, int> RecyclingList::VisibleRange() {
    ScrollRect* scroll = Scroll();
    // Both ends of the range are inclusive, so an empty one has its last before its first.
    if (!scroll || count_ == 0) return {0, -1};
    MeasureItems();
    const bool vertical = verticalAxis();
    const Vec2 offset2 = scroll->scrollOffset();
    const Rect view = (scroll->viewport ? scroll->viewport.get() : RectTransform::Of(scroll->object()))->rect();
    const float offset = vertical ? offset2.y : offset2.x, length = vertical ? view.h : view.w;
    const int first = std::min(ItemAt(offset), count_ - 1);
    int last = first;
    while (last + 1 < count_ && ItemStart(last + 1) < offset + length) ++last;
    return {first, last};
}

Object* RecyclingList::ViewFor(int index) const {
    for (const View& v : views_)
        if (v.index == index && v.object) return v.object.get();
    return nullptr;
}

int RecyclingList::viewCount() const {
    int n = 0;
    for (const View& v : views_) n += v.object ? 1 : 0;
    return n;
}

std::vector<int> RecyclingList::boundIndices() const {
    std::vector<int> out;
    for (const View& v : views_)
        if (v.object && v.index >= 0) out.push_back(v.index);
    std::sort(out.begin(), out.end());
    return out;
}

bool RecyclingList::OnLayoutResolved() {
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) return false;
    const bool vertical = verticalAxis();
    bool changed = false;
    MeasureItems();

    // The content is as long as the list.
    const float total = starts_.back() + paddingEnd;
    {
        const int a = vertical ? 1 : 0;
        auto get = [a](Vec2& v) -> float& { return a ? v.y : v.x; };
        // Written only when different: an unconditional change here would report a new layout
        // every time and the list would never settle. The size across the axis is left alone.
        if (get(content->anchorMin) != 0 || get(content->anchorMax) != 0 || get(content->pivot) != 0 ||
            get(content->sizeDelta) != total) {
            get(content->anchorMin) = get(content->anchorMax) = get(content->pivot) = 0;
            get(content->sizeDelta) = total;
            changed = true;
        }
    }
    // A jump asked for before the content had its length is made again now that it has.
    if (pendingJump_ >= 0 && !changed) {
        const int index = pendingJump_;
        pendingJump_ = -1;
        const float at = count_ > 0 ? ItemStart(std::clamp(index, 0, count_ - 1)) : paddingStart;
        const Vec2 before = scroll->scrollOffset();
        scroll->ScrollTo(vertical ? Vec2{0, at} : Vec2{at, 0});
        const Vec2 after = scroll->scrollOffset();
        // Views are bound in the following call, so none are spent on the place just left.
        if (before.x != after.x || before.y != after.y) return true;  // laid out again at the new place
    }

    // Items in sight, with the buffer.
    const Vec2 offset2 = scroll->scrollOffset();
    const Rect view = (scroll->viewport ? scroll->viewport.get() : RectTransform::Of(scroll->object()))->rect();
    const float offset = vertical ? offset2.y : offset2.x, length = vertical ? view.h : view.w;
    // Becomes a half-open range. With starts of 10, 65, 120 and 170, offset 0, a view of 65 and a
    // buffer of 1, first is -1 and last is item 1, which starts at the edge and drops to 0; adding
    // 2 and clamping gives items 0 and 1.
    int first = ItemAt(offset) - buffer;
    int last = ItemAt(offset + length);
    // An item that starts exactly at the view's far edge is not in sight.
    if (last < count_ && ItemStart(last) >= offset + length) --last;
    last += 1 + buffer;
    // first is clamped before last because it is the lower bound of the second clamp.
    first = std::clamp(first, 0, count_);
    last = std::clamp(last, first, count_);

    views_.erase(std::remove_if(views_.begin(), views_.end(), [](const View& v) { return !v.object; }), views_.end());
    // Views out of range are freed before any are handed out, so the loop below reuses them before
    // it makes new ones. Those still in range keep their item.
    for (View& v : views_)
        if (v.index < first || v.index >= last) v.index = -1;
    for (int i = first; i < last; ++i) {
        if (ViewFor(i)) continue;
        View* slot = nullptr;
        for (View& v : views_)
            if (v.index < 0) {
                slot = &v;
                break;
            }
        if (!slot) {
            if (!factory) {
                if (!warned_) Log::Error("Recycling list '" + name() + "' has no view factory");
                warned_ = true;
                break;
            }
            Object* made = factory(content->object());
            // A factory that gives nothing ends the handing out for this layout; the views already
            // bound are still placed below.
            if (!made) break;
            if (made->parent() != content->object()) made->SetParent(content->object(), false);
            views_.push_back({Handle<Object>(made), -1});
            // Taken after push_back, which may move the vector's elements.
            slot = &views_.back();
        }
        slot->index = i;
        if (!slot->object->activeSelf()) slot->object->SetActive(true);
        // Skipped when everything is to be bound again, since the loop below then binds this view
        // too and would do it twice.
        if (binder && !rebindAll_) binder(slot->object.get(), i);
        changed = true;
    }
    for (View& v : views_) {
        Object* o = v.object.get();
        if (!o) continue;
        if (v.index < 0) {
            // Spare views are hidden, not destroyed, and wait for the next item that comes into
            // sight.
            if (o->activeSelf()) o->SetActive(false);
            continue;
        }
        if (rebindAll_ && binder) binder(o, v.index);
        RectTransform* rt = RectTransform::Of(o);
        const float at = ItemStart(v.index), size1 = ItemLength(v.index);
        // Stretched across the axis with no added size, so a view is as wide as the content in a
        // vertical list, or as high in a horizontal one.
        const Vec2 min{0, 0}, max = vertical ? Vec2{1, 0} : Vec2{0, 1};
        const Vec2 pos = vertical ? Vec2{0, at} : Vec2{at, 0}, size = vertical ? Vec2{0, size1} : Vec2{size1, 0};
        if (!(rt->anchorMin == min && rt->anchorMax == max && rt->anchoredPosition == pos && rt->sizeDelta == size &&
              rt->pivot == Vec2{0, 0})) {
            rt->anchorMin = min;
            rt->anchorMax = max;
            rt->pivot = {0, 0};
            rt->anchoredPosition = pos;
            rt->sizeDelta = size;
            changed = true;
        }
    }
    // Cleared only here, so the early return after a jump leaves the request standing for the next
    // call.
    rebindAll_ = false;
    return changed;
}

}  // namespace engine
