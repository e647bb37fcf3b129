#pragma once
// A handle to a sequence: tweens and callbacks laid out on one timeline.
//
//   Sequence s = Tweens::NewSequence();
//   s.Append(Tweens::LocalMoveY(note, 1, 0.2f))     // 0.0 - 0.2
//    .Join(Tweens::Scale(note, 1.2f, 0.2f))         // 0.0 - 0.2, alongside
//    .AppendInterval(0.1f)                          // 0.2 - 0.3
//    .AppendCallback([] { ... });                   // at 0.3
//
// Tweens added to a sequence leave the frame loop and play only through it;
// set their timing before adding them. A sequence can be changed until it
// starts playing (its first frame); after that additions log a warning.
#include <functional>
#include <memory>

#include "engine/tween/tween.h"

namespace engine {

class SequenceNode;

class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start, moving everything else later.
    Sequence& Prepend(const Tween& tween);
    // Alongside the tween added last.
    Sequence& Join(const Tween& tween);
    // At a time, however long the sequence is.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

private:
    friend class Tweens;
    explicit Sequence(uint64_t serial) : Tween(serial) {}
    SequenceNode* Editable(const char* what) const;
    std::unique_ptr<TweenNode> Take(const Tween& tween, const char* what) const;
};

}  // namespace engine
