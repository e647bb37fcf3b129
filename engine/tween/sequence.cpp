/*
 * Builds a sequence's timeline by moving tweens out of Tweens and into a SequenceNode. The methods
 * that add a tween first ask Editable whether the sequence may change, then have Take check the
 * tween and hand over its ownership, and only then place it. When either refuses, nothing is
 * placed and the call chain goes on.
 */
#include "engine/tween/sequence.h"

#include "engine/log/log.h"
#include "engine/tween/sequence_node.h"
#include "engine/tween/tweens.h"

namespace engine {

// A dead handle gives nullptr without a word, while a sequence that has begun playing also logs a
// warning.
SequenceNode* Sequence::Editable(const char* what) const {
    auto* seq = dynamic_cast<SequenceNode*>(node());
    if (!seq) return nullptr;
    if (seq->locked()) {
        Log::Warning(std::string("Sequence: ") + what + " after the sequence started playing is ignored");
        return nullptr;
    }
    return seq;
}

std::unique_ptr<TweenNode> Sequence::Take(const Tween& tween, const char* what) const {
    TweenNode* n = tween.node();
    if (!n) {
        Log::Warning(std::string("Sequence: ") + what + " of a tween that is not active is ignored");
        return nullptr;
    }
    if (n->parent) {
        Log::Warning(std::string("Sequence: ") + what + " of a tween that is already in a sequence is ignored");
        return nullptr;
    }
    if (n->stepped || n->startedUp()) {
        Log::Warning(std::string("Sequence: ") + what + " of a tween that has started playing is ignored");
        return nullptr;
    }
    // With no parent, n can still be this sequence or the outermost one holding it. Taking it
    // would close a ring of owners, and walks up the parent chain would not end.
    for (const TweenNode* p = node(); p; p = p->parent)
        if (p == n) {
            Log::Warning(std::string("Sequence: ") + what + " of a sequence into itself is ignored");
            return nullptr;
        }
    // An endless child would have an infinite FullDuration, which would become the length of the
    // sequence too.
    if (n->loops < 0) {
        Log::Warning(std::string("Sequence: a tween looping forever plays once inside a sequence"));
        n->loops = 1;
    }
    return Tweens::Detach(n);
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* seq = Editable("Append"))
        if (auto child = Take(tween, "Append")) seq->Insert(seq->length(), std::move(child));
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (auto* seq = Editable("Prepend"))
        if (auto child = Take(tween, "Prepend")) {
            // Shifting first leaves room at 0: with a 0.3 s child, an item at 0.2 moves to 0.5. In
            // the other order the new child would be shifted as well.
            seq->Shift(child->FullDuration());
            seq->Insert(0, std::move(child));
        }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // lastInsert starts at 0, so joining to an empty sequence places the tween at the beginning.
    if (auto* seq = Editable("Join"))
        if (auto child = Take(tween, "Join")) seq->Insert(seq->lastInsert, std::move(child));
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (auto* seq = Editable("Insert"))
        if (auto child = Take(tween, "Insert")) seq->Insert(at, std::move(child));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A negative interval counts as zero, so it can't shorten the timeline.
    if (auto* seq = Editable("AppendInterval")) seq->Extend(seq->length() + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* seq = Editable("PrependInterval")) seq->Shift(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto* seq = Editable("AppendCallback")) seq->InsertCallback(seq->length(), std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (auto* seq = Editable("InsertCallback")) seq->InsertCallback(at, std::move(fn));
    return *this;
}

}  // namespace engine
