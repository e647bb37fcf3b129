#pragma once
// A long list in a scroll view that only keeps views for the items in sight
// (plus a small buffer either side). As it scrolls, views that leave are
// handed to items that come in and bound again. The game supplies a factory
// that makes one view under the content, and a binder that fills a view
// for an item index. It sizes the scroll view's content and places the
// views (stretched across, itemSize along the scroll axis, or each item's
// own length when sizeOf is set). It lives beside its ScrollRect and is not
// copied by Instantiate.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/late_layout.h"

namespace engine {

class ScrollRect;

class RecyclingList : public Component, public ILateLayout {
public:
    // On this object when empty.
    Handle<ScrollRect> scrollRect;
    float itemSize = 100;
    float spacing = 0;
    float paddingStart = 0, paddingEnd = 0;
    // Extra views kept either side of the ones in sight.
    int buffer = 1;
    std::function<Object*(Object* content)> factory;
    std::function<void(Object* view, int index)> binder;
    // Each item's length along the scroll axis; every item is itemSize when empty.
    std::function<float(int index)> sizeOf;

    // Every view is bound again.
    void SetItemCount(int count);
    int itemCount() const { return count_; }
    void Refresh() { rebindAll_ = true; }
    // Scrolls so the item starts at the viewport's top (or left). Right after
    // SetItemCount the jump is made again once the content has its new length.
    void ScrollToIndex(int index);

    // The items at least partly in sight now, without the buffer: first and
    // last index, or {0, -1} when none is.
    std::pair<int, int> VisibleRange();

    // The view showing an item, or null when it has none.
    Object* ViewFor(int index) const;
    // Views that exist, shown or spare.
    int viewCount() const;
    // Item indices that have a view, ascending.
    std::vector<int> boundIndices() const;

    bool OnLayoutResolved() override;

private:
    struct View {
        Handle<Object> object;
        int index = -1;
    };
    ScrollRect* Scroll();
    bool verticalAxis();
    // Where each item starts along the axis (count + 1 entries: the last is the end).
    void MeasureItems();
    float ItemStart(int index) const;
    float ItemLength(int index) const;
    // The first item whose end lies past the offset.
    int ItemAt(float offset) const;

    std::vector<View> views_;
    std::vector<float> starts_;
    int count_ = 0;
    int pendingJump_ = -1;
    bool rebindAll_ = false;
    bool warned_ = false;
};

}  // namespace engine
