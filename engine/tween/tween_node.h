#pragma once
// The timeline every tween shares: delay, duration, loops, the callbacks and
// the playing state. A node is owned by Tweens while it runs on its own, or by
// the sequence it was added to; game code refers to it through a Tween handle.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType {
    Restart,  // each loop starts again from the start values
    Yoyo,     // every other loop runs backwards
};

class SequenceNode;

class TweenNode {
public:
    TweenNode();
    virtual ~TweenNode();
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // The live node with this serial, or nullptr once it has been freed.
    static TweenNode* Find(uint64_t serial);

    uint64_t serial() const { return serial_; }

    // Settings; timing ones are read when the node starts or joins a sequence.
    float delay = 0;
    float duration = 0;
    int loops = 1;  // -1 forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    std::string id;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;

    void SetTarget(const Instance* target);
    bool hasTarget() const { return hasTarget_; }
    const Instance* target() const { return target_.get(); }
    // The target was set and has since been destroyed.
    bool TargetLost() const { return hasTarget_ && !target_; }

    // Killed itself, lost its target, or sits in a sequence that is dead.
    bool Dead() const;

    SequenceNode* parent = nullptr;
    bool killed = false;
    bool paused = false;
    bool stepped = false;  // advanced by the frame loop at least once
    bool complete() const { return complete_; }
    bool startedUp() const { return startedUp_; }
    // Seconds on this node's own timeline, delay included.
    double position() const { return position_; }
    // Delay plus every loop; infinite when it loops forever.
    double FullDuration() const;
    int CompletedLoops() const;

    // Moves to a place on the timeline, applying values on the way. Going
    // forward fires the callbacks crossed; silent moves (rewinds) fire none.
    void Goto(double pos, bool silent = false);
    // Back to the start values, ready to play again.
    void Rewind();
    // Straight to the end (the end of the current loop when looping forever).
    void Finish();

protected:
    // Once, when the delay has passed: read start values.
    virtual void Startup() {}
    // Show loop-local time `to` coming from `from` (seconds within one loop,
    // yoyo already applied). fromBefore: the move opens before the loop's
    // start, so things placed at 0 count as crossed.
    virtual void Span(double from, double to, bool fromBefore, bool silent) = 0;
    // Runs a callback unless the node is dead; false when it is dead afterwards.
    bool Fire(const std::function<void()>& callback);

private:
    void Locate(double active, int& loop, double& local) const;
    double Map(int loop, double local) const;
    double ActiveTotal() const;

    uint64_t serial_;
    Handle<Instance> target_;
    bool hasTarget_ = false;
    bool startedUp_ = false;
    bool complete_ = false;
    bool openStart_ = true;  // the next forward move counts things at 0
    double position_ = 0;
};

// Timing slack, so a tween of 0.5 s ends on frame 30 at 60 frames a second
// whatever the float rounding.
constexpr double kTweenEpsilon = 1e-5;

}  // namespace engine
