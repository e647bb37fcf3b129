#pragma once
// A handle to a running tween. Cheap to copy and safe to keep: once the tween
// has been killed or has finished (and auto-kill freed it) every call does
// nothing and the queries read as inactive.
//
//   Tweens::LocalMove(card, {0, 2, 0}, 0.4f).SetEase(Ease::OutBack).OnComplete([] { ... });
//
// Tweens inside a sequence are played through their sequence: Pause, Play,
// Restart, Complete and Kill on them log a warning and do nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/tween_node.h"

namespace engine {

class Tween {
public:
    Tween() = default;

    // Not killed (a finished tween kept with SetAutoKill(false) stays active).
    bool IsActive() const;
    bool IsPlaying() const;  // active, not paused, not finished
    bool IsComplete() const;
    bool IsPaused() const;
    explicit operator bool() const { return IsActive(); }
    // Seconds into its timeline, delay included.
    float Elapsed() const;
    // One loop, or delay plus every loop (-1 when it loops forever).
    float Duration(bool includeDelayAndLoops = false) const;
    int CompletedLoops() const;
    const std::string& id() const;
    uint64_t serial() const { return serial_; }

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // count -1 loops forever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetId(std::string id);
    // Dies quietly, without callbacks, once the target is destroyed.
    Tween& SetTarget(const Instance* target);
    // Real seconds: runs on while the time scale is 0.
    Tween& SetUnscaledTime(bool unscaled = true);
    // Off: a finished tween stays (at its end) until killed, so it can be restarted.
    Tween& SetAutoKill(bool autoKill);
    // The end value is added to the start value read when the tween begins.
    Tween& SetRelative(bool relative = true);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);  // each loop's end
    Tween& OnComplete(std::function<void()> fn);

    void Pause();
    void Play();
    void TogglePause();
    // From the start values again, delay included.
    void Restart();
    // Jumps to the end values and fires the end callbacks.
    void Complete();
    // No callback ever runs after a kill; complete = true finishes it first.
    void Kill(bool complete = false);

protected:
    explicit Tween(uint64_t serial) : serial_(serial) {}
    TweenNode* node() const;
    // The node when it is a root one may control, else nullptr (with a warning for nested ones).
    TweenNode* rootNode(const char* what) const;

private:
    friend class Tweens;
    friend class Sequence;
    uint64_t serial_ = 0;
};

}  // namespace engine
