/*
 * Turns calls on a lightweight handle into changes on the node found by its serial number. Queries
 * and setters go through node(), so on a dead tween they return defaults or do nothing. Playback
 * control goes through rootNode, which also turns away tweens nested in a sequence, because the
 * sequence drives their position.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/tween/sequence_node.h"
#include "engine/tween/tweens.h"

namespace engine {

// Serial 0 marks an empty handle. A node can still be registered after it was killed or lost its
// target, so Dead is checked as well, which also covers the sequences around it.
TweenNode* Tween::node() const {
    TweenNode* n = serial_ ? TweenNode::Find(serial_) : nullptr;
    return n && !n->Dead() ? n : nullptr;
}

TweenNode* Tween::rootNode(const char* what) const {
    TweenNode* n = node();
    if (n && n->parent) {
        Log::Warning(std::string("Tween: ") + what + " on a tween inside a sequence does nothing; use the sequence");
        return nullptr;
    }
    return n;
}

bool Tween::IsActive() const { return node() != nullptr; }

bool Tween::IsPlaying() const {
    const TweenNode* n = node();
    if (!n || n->complete()) return false;
    // A pause on any enclosing sequence stops this tween too, whereas IsPaused reads only the
    // tween's own flag.
    for (const TweenNode* p = n; p; p = p->parent)
        if (p->paused) return false;
    return true;
}

// Reads false once the node is dead, even if the tween did reach its end.
bool Tween::IsComplete() const {
    const TweenNode* n = node();
    return n && n->complete();
}

bool Tween::IsPaused() const {
    const TweenNode* n = node();
    return n && n->paused;
}

float Tween::Elapsed() const {
    const TweenNode* n = node();
    return n ? static_cast<float>(n->position()) : 0.0f;
}

// With duration 0.5, delay 0.2 and 3 loops this gives 0.5, or 1.7 with the flag set.
float Tween::Duration(bool includeDelayAndLoops) const {
    const TweenNode* n = node();
    if (!n) return 0;
    if (!includeDelayAndLoops) return n->duration;
    const double full = n->FullDuration();
    return std::isinf(full) ? -1.0f : static_cast<float>(full);
}

int Tween::CompletedLoops() const {
    const TweenNode* n = node();
    return n ? n->CompletedLoops() : 0;
}

// The shared static string gives dead handles something to refer to. Otherwise the reference
// points into the node and lasts only as long as it does.
const std::string& Tween::id() const {
    static const std::string none;
    const TweenNode* n = node();
    return n ? n->id : none;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* n = node()) n->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* n = node()) n->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto* n = node()) {
        // Folds all negative counts into -1, the forever mark, and turns 0 into a single play.
        n->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        n->loopType = type;
    }
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (auto* n = node()) n->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Instance* target) {
    if (auto* n = node()) n->SetTarget(target);
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (auto* n = node()) n->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* n = node()) n->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto* n = node()) n->relative = relative;
    return *this;
}

// Here and in the setters below, a new function replaces the earlier one; they don't add up. An
// empty function clears it.
Tween& Tween::OnStart(std::function<void()> fn) {
    if (auto* n = node()) n->onStart = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto* n = node()) n->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (auto* n = node()) n->onStepComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* n = node()) n->onComplete = std::move(fn);
    return *this;
}

void Tween::Pause() {
    if (auto* n = rootNode("Pause")) n->paused = true;
}

void Tween::Play() {
    if (auto* n = rootNode("Play")) n->paused = false;
}

void Tween::TogglePause() {
    if (auto* n = rootNode("TogglePause")) n->paused = !n->paused;
}

void Tween::Restart() {
    if (auto* n = rootNode("Restart")) {
        // Rewinding restores the start values without callbacks. Clearing the pause afterwards
        // lets a paused or finished tween run again.
        n->Rewind();
        n->paused = false;
    }
}

void Tween::Complete() {
    if (auto* n = rootNode("Complete")) Tweens::CompleteNode(n);
}

void Tween::Kill(bool complete) {
    if (auto* n = rootNode("Kill")) {
        // Completion has to come before the killed mark, because Fire refuses to run callbacks on
        // a dead node.
        if (complete) Tweens::CompleteNode(n);
        n->killed = true;
    }
}

}  // namespace engine
