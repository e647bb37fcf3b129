#pragma once
// A timeline of tweens and callbacks placed at times. Children run in order of
// their place (insertion order among equals) going forward, in reverse going back.
#include <memory>
#include <vector>

#include "engine/tween/tween_node.h"

namespace engine {

class SequenceNode final : public TweenNode {
public:
    SequenceNode();
    ~SequenceNode() override;

    // Places a child at a time on the sequence's timeline and takes it.
    void Insert(double at, std::unique_ptr<TweenNode> child);
    void InsertCallback(double at, std::function<void()> callback);
    // Moves everything later by seconds (prepending).
    void Shift(double seconds);
    // Grows the sequence to at least this length (intervals).
    void Extend(double length);

    double length() const { return duration; }
    // Where the last added tween starts (Join puts the next one there too).
    double lastInsert = 0;
    // Changes are refused once the sequence has started playing.
    bool locked() const { return stepped || startedUp(); }

protected:
    void Span(double from, double to, bool fromBefore, bool silent) override;

private:
    struct Item {
        double start = 0;
        std::unique_ptr<TweenNode> tween;  // or a callback
        std::function<void()> callback;
    };
    void Place(Item item);
    double Eased(double t) const;

    std::vector<Item> items_;
};

}  // namespace engine
