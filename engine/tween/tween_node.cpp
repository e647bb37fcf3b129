/*
 * Moves a tween along a timeline made of one delay followed by its loops. Goto converts the old
 * and new positions to a loop index and local time with Locate, mirrors yoyo loops with Map, and
 * passes each stretch to Span, which applies it. Callbacks run through Fire, and since they may
 * kill the tween, Goto checks for death before going on. A registry of live nodes lets handles
 * find them by serial.
 */
#include "engine/tween/tween_node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/tween/sequence_node.h"

namespace engine {

namespace {

// Holds plain pointers and owns nothing. Serials start at 1, which leaves 0 for empty handles, and
// count upward, so an old handle can't reach a newer tween.
struct Registry {
    uint64_t next = 1;
    std::unordered_map<uint64_t, TweenNode*> live;
};

// Created on first use, so it is ready even for nodes built during static initialization.
Registry& R() {
    static Registry r;
    return r;
}

// Loops crossed in one move beyond this are skipped rather than replayed.
constexpr int kMaxLoopsPerMove = 100;

}  // namespace

TweenNode::TweenNode() : serial_(R().next++) { R().live[serial_] = this; }

// Without this, Find would hand out a dangling pointer for the old serial.
TweenNode::~TweenNode() { R().live.erase(serial_); }

TweenNode* TweenNode::Find(uint64_t serial) {
    auto& live = R().live;
    auto it = live.find(serial);
    return it == live.end() ? nullptr : it->second;
}

void TweenNode::SetTarget(const Instance* target) {
    target_ = Handle<Instance>(const_cast<Instance*>(target));
    // Remembers that a target was given, which an empty handle alone can't tell apart from never
    // having had one.
    hasTarget_ = target != nullptr;
}

// Death spreads downward: a killed sequence, or one whose target is gone, makes its nested tweens
// dead as well.
bool TweenNode::Dead() const {
    for (const TweenNode* n = this; n; n = n->parent)
        if (n->killed || n->TargetLost()) return true;
    return false;
}

double TweenNode::ActiveTotal() const {
    // Tested before the loop count, so a zero-length tween set to loop forever totals 0 rather
    // than infinity.
    if (duration <= 0) return 0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * std::max(1, loops);
}

// The delay counts once, ahead of the first loop, not once per loop.
double TweenNode::FullDuration() const { return std::max(0.0f, delay) + ActiveTotal(); }

int TweenNode::CompletedLoops() const {
    if (!startedUp_) return 0;
    if (duration <= 0) return complete_ ? 1 : 0;
    const double active = std::max(0.0, position_ - std::max(0.0f, delay));
    // The epsilon counts a loop whose summed time falls a hair short of its end. With delay 0.2
    // and duration 0.5, position 1.3 gives 1.1 active seconds, so 2 loops.
    int done = static_cast<int>(std::floor((active + kTweenEpsilon) / duration));
    if (loops >= 0) done = std::min(done, std::max(1, loops));
    return done;
}

// With duration 0.5 and 3 loops, active 0.7 is loop 1 at local 0.2. Active 1.5 gives loop 2 at
// local 0.5, the end of the last loop rather than the start of a fourth.
void TweenNode::Locate(double active, int& loop, double& local) const {
    if (duration <= 0) {
        loop = 0;
        local = 0;
        return;
    }
    const double d = duration;
    const double n = std::floor((active + kTweenEpsilon) / d);
    loop = n > static_cast<double>(std::numeric_limits<int>::max() - 1) ? std::numeric_limits<int>::max() - 1
                                                                        : static_cast<int>(n);
    const int count = std::max(1, loops);
    if (loops >= 0 && loop >= count) {
        loop = count - 1;
        local = d;
        return;
    }
    local = std::clamp(active - loop * d, 0.0, d);
}

double TweenNode::Map(int loop, double local) const {
    // Odd yoyo loops run backward: local 0.2 of 0.5 maps to 0.3.
    if (loopType == LoopType::Yoyo && (loop % 2) == 1) return duration - local;
    return local;
}

// Returns false when the tween is dead before or after the call, which tells the caller to stop at
// once.
bool TweenNode::Fire(const std::function<void()>& callback) {
    if (Dead()) return false;
    if (callback) {
        // A copy, so a callback that replaces itself does not pull the rug.
        auto run = callback;
        run();
    }
    return !Dead();
}

void TweenNode::Goto(double pos, bool silent) {
    const double wait = std::max(0.0f, delay);
    pos = std::clamp(pos, 0.0, FullDuration());
    const double prev = position_;
    // Stored before any callback runs, so a callback that asks for the elapsed time gets the new
    // position.
    position_ = pos;

    if (pos >= prev) {
        if (!startedUp_) {
            if (pos + kTweenEpsilon < wait) return;  // still waiting out the delay
            startedUp_ = true;
            Startup();
            if (!silent && !Fire(onStart)) return;
        }
        if (complete_ || pos + kTweenEpsilon < wait) return;  // done, or waiting out the delay again
        const double a = std::max(0.0, prev - wait);
        const double b = std::max(0.0, pos - wait);
        // A move of no length is normally skipped, but while openStart_ is set the start of the
        // timeline is still owed a Span.
        if (b < a || (b == a && !openStart_)) return;
        int la, lb;
        double xa, xb;
        Locate(a, la, xa);
        Locate(b, lb, xb);
        bool open = openStart_;
        openStart_ = false;
        if (la == lb) {
            Span(Map(la, xa), Map(lb, xb), open, silent);
            if (Dead()) return;
        } else {
            // Plays the current loop to its end before entering the next. With duration 0.5, a
            // move from 0.4 to 1.2 spans 0.4 to 0.5, all of loop 1, then 0 to 0.2 of loop 2, and
            // onStepComplete fires twice.
            Span(Map(la, xa), Map(la, duration), open, silent);
            if (Dead()) return;
            if (!silent && !Fire(onStepComplete)) return;
            int first = la + 1;
            // Going from loop 0 to loop 500 replays loops 400 to 500 only.
            if (lb - first > kMaxLoopsPerMove) first = lb - kMaxLoopsPerMove;
            for (int k = first; k <= lb; ++k) {
                double from = Map(k, 0);
                open = false;
                if (loopType == LoopType::Restart) {
                    Span(duration, 0, false, true);  // back to the start values
                    if (Dead()) return;
                    from = 0;
                    // Lets items at time 0 fire again in each new loop.
                    open = true;
                }
                const bool last = k == lb;
                Span(from, Map(k, last ? xb : duration), open, silent);
                if (Dead()) return;
                if (!last && !silent && !Fire(onStepComplete)) return;
            }
        }
        if (!silent && !Fire(onUpdate)) return;
        // The last loop's end crosses into no further loop, so its onStepComplete is fired here,
        // just before onComplete.
        if (loops >= 0 && b + kTweenEpsilon >= ActiveTotal()) {
            complete_ = true;
            if (silent) return;
            if (!Fire(onStepComplete)) return;  // the last loop's
            Fire(onComplete);
        }
        return;
    }

    // Backwards: a rewind, or a yoyo sequence running its children back.
    if (!startedUp_) return;
    // Moving back reopens a finished tween, so it can reach its end and complete again.
    complete_ = false;
    const double a = std::max(0.0, prev - wait);
    const double b = std::max(0.0, pos - wait);
    int la, lb;
    double xa, xb;
    Locate(a, la, xa);
    Locate(b, lb, xb);
    // Several loops back at once only happens in rewinds: values, no callbacks.
    Span(Map(la, xa), Map(lb, xb), false, silent || la != lb);
    if (Dead()) return;
    // After a silent return to the start, such as a parent's Restart loop, the next forward move
    // must include time 0 again.
    if (silent && b <= 0) openStart_ = true;
    if (!silent) Fire(onUpdate);
}

void TweenNode::Rewind() {
    // Before startup no values have been applied, so resetting the position is enough.
    if (!startedUp_) {
        position_ = 0;
        return;
    }
    Goto(0, true);
    // Set after Goto, since a tween already at position 0 takes the forward path there, which can
    // clear the flag. startedUp_ stays set, so replaying doesn't fire onStart again.
    openStart_ = true;
    complete_ = false;
}

void TweenNode::Finish() {
    if (loops < 0) {
        // Forever: end with the loop now playing.
        loops = duration > 0 ? CompletedLoops() + 1 : 1;
    }
    Goto(FullDuration());
}

}  // namespace engine
