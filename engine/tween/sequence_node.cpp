/*
 * Keeps items sorted by start time and plays a stretch of the timeline by moving each child to its
 * own local position. Span receives times within one loop, eases them, then walks the items
 * forward or backward; children move through their own Goto, so nested sequences recurse. User
 * callbacks may kill the sequence during the walk, so it stops as soon as that shows.
 */
#include "engine/tween/sequence_node.h"

#include <algorithm>

namespace engine {

// With a linear ease, Eased returns times untouched and items play exactly where they were placed.
SequenceNode::SequenceNode() { ease = Ease::Linear; }

SequenceNode::~SequenceNode() = default;

void SequenceNode::Place(Item item) {
    // After every item at the same time, so equals keep their insertion order.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](double t, const Item& i) { return t < i.start; });
    items_.insert(at, std::move(item));
}

void SequenceNode::Insert(double at, std::unique_ptr<TweenNode> child) {
    at = std::max(0.0, at);
    child->parent = this;
    // FullDuration covers delay and loops: a 0.2 s child with 0.1 s delay and 2 loops, placed at
    // 0.3, ends at 0.8.
    const double end = at + child->FullDuration();
    duration = static_cast<float>(std::max<double>(duration, end));
    lastInsert = at;
    Item item;
    item.start = at;
    item.tween = std::move(child);
    Place(std::move(item));
}

// Leaves lastInsert alone, so a Join after a callback still lines up with the last tween.
void SequenceNode::InsertCallback(double at, std::function<void()> callback) {
    at = std::max(0.0, at);
    duration = static_cast<float>(std::max<double>(duration, at));
    Item item;
    item.start = at;
    item.callback = std::move(callback);
    Place(std::move(item));
}

void SequenceNode::Shift(double seconds) {
    if (seconds <= 0) return;
    // Everything moves by the same amount, so the list stays sorted.
    for (auto& i : items_) i.start += seconds;
    duration = static_cast<float>(duration + seconds);
    lastInsert += seconds;
}

void SequenceNode::Extend(double length) { duration = static_cast<float>(std::max<double>(duration, length)); }

double SequenceNode::Eased(double t) const {
    if (ease == Ease::Linear || duration <= 0) return t;
    // Bends time for the whole sequence: with InQuad over 2 s, t = 1 becomes 0.25 * 2 = 0.5.
    return EaseValue(ease, static_cast<float>(t / duration)) * static_cast<double>(duration);
}

void SequenceNode::Span(double from, double to, bool fromBefore, bool silent) {
    from = Eased(from);
    to = Eased(to);
    // Direction is judged after easing, because an overshooting curve can turn back while plain
    // time runs forward.
    if (to >= from) {
        for (size_t i = 0; i < items_.size(); ++i) {
            Item& item = items_[i];
            if (item.start > to + kTweenEpsilon) break;
            if (!item.tween) {
                // A callback exactly at from belongs to the previous stretch, unless fromBefore
                // opens the start. With frames ending at 0.3 and 0.4, a callback at 0.3 fires in
                // the first one only.
                const bool crossed = fromBefore ? item.start + kTweenEpsilon >= from : item.start > from + kTweenEpsilon;
                if (!silent && crossed && !Fire(item.callback)) return;
                continue;
            }
            TweenNode* child = item.tween.get();
            if (child->killed) continue;
            if (child->TargetLost()) {
                child->killed = true;  // dies quietly with its target
                continue;
            }
            const double local = std::clamp(to - item.start, 0.0, child->FullDuration());
            // A child not yet started needs the call even at local 0, since Goto is what starts
            // it.
            if (child->startedUp() && local == child->position()) continue;
            child->Goto(local, silent);
            if (Dead()) return;
        }
        return;
    }
    // Reverse order lets the earliest of several children driving one value restore it last.
    for (size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (!item.tween) {
            // Mirrors the forward rule: going from 0.5 back to 0.3 fires a callback at 0.3 but not
            // one at 0.5.
            const bool crossed = item.start + kTweenEpsilon >= to && item.start + kTweenEpsilon < from;
            if (!silent && crossed && !Fire(item.callback)) return;
            continue;
        }
        TweenNode* child = item.tween.get();
        if (child->killed || !child->startedUp()) continue;
        if (child->TargetLost()) {
            child->killed = true;
            continue;
        }
        const double local = std::clamp(to - item.start, 0.0, child->FullDuration());
        if (local == child->position()) continue;
        child->Goto(local, silent);
        if (Dead()) return;
    }
}

}  // namespace engine
