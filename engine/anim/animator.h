#pragma once
// Plays an animator controller on the sprite target (a sprite renderer, a UI
// image) of its own object. Animators step once a frame in Phase::Update,
// after every component's Update, so parameters set there count the same frame.
//
// Each step: the state's time moves on (speed x state speed x its speed
// parameter, when it names one), clip-end events go to the listener, then at
// most one transition fires: any-state ones first, then the current state's,
// each in file order. A trigger stays set
// until a transition that needs it fires, which consumes it.
//
// Without a controller (none set, or it could not be read) the animator does
// nothing and stays quiet. A parameter or state that does not exist is
// skipped with one warning per name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {

struct AnimatorEvent {
    std::string name;   // as written in the clip's "events"
    std::string state;  // the state whose clip ended
};

class Animator : public Cloneable<Animator> {
public:
    Animator() = default;
    Animator(const Animator& other);
    ~Animator() override;

    // Starts the default state with every parameter at its default.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // From the assets folder; false (after one log line) when it cannot be used.
    bool LoadController(std::string_view path);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    // Bools and triggers (whether it is set).
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;
    bool HasParameter(std::string_view name, AnimatorParameterType type) const;

    // Jumps to a state at once (the same one starts again).
    void Play(std::string_view state, float normalizedTime = 0);
    // Empty without a controller.
    const std::string& currentState() const;
    bool IsInState(std::string_view state) const;
    // 0 at the start of the clip, 1 at its end, on past 1 as it loops or holds.
    float normalizedTime() const;
    // Seconds of the current state's clip at speed 1.
    float clipLength() const;
    // Index into the current clip's frames.
    int currentFrame() const;

    float speed() const { return speed_; }
    // Below 0 counts as 0.
    void SetSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }
    bool unscaledTime() const { return unscaled_; }
    // Real seconds: animates on while the time scale is 0.
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

    void SetEventListener(std::function<void(const AnimatorEvent&)> listener) { listener_ = std::move(listener); }

    // Moves on by seconds before speeds; the frame loop does this for every enabled animator.
    void Advance(float seconds);
    static void UpdateAll();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        bool b = false;
        int i = 0;
        float f = 0;
    };
    // The index of a parameter of that type, or -1 after a warning.
    int Param(std::string_view name, AnimatorParameterType want, bool triggerCounts = false) const;
    void WarnOnce(const std::string& key, const std::string& text) const;
    void Enter(int state, float normalizedTime);
    void ShowFrame(bool warnWithoutTarget);
    ISpriteTarget* Target();
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitReached(const AnimatorTransition& t, float before, float now) const;
    float Normalized(double time) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    std::vector<std::vector<SpritePtr>> frames_;  // resolved per state on first entry
    std::vector<bool> resolved_;
    int state_ = -1;
    double time_ = 0;  // seconds into the state's clip
    int shownFrame_ = -1;
    uint64_t entries_ = 0;  // counts state entries, so a listener's jump is noticed
    float speed_ = 1;
    bool unscaled_ = false;
    std::function<void(const AnimatorEvent&)> listener_;
    Handle<Component> target_;
    ISpriteTarget* targetIface_ = nullptr;
    mutable std::unordered_set<std::string> warned_;
};

}  // namespace engine
