/*
 * Plays the states of a shared, read-only AnimatorController on one object and hands the current
 * frame's sprite to that object's ISpriteTarget. Enabled animators sit in one static list that
 * UpdateAll walks, calling Advance on each. Advance moves the clock, announces clip ends to the
 * listener, then takes at most one transition. Enter is the one way into a state, whether from
 * SetController, Play or a transition. Parameter values, resolved frames and the clock belong to
 * the animator, so many can share a controller.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/sprite_resolver.h"
#include "engine/log/log.h"
#include "engine/time/time.h"

namespace engine {

namespace {

// Raw pointers, so an animator must be off the list before it dies: OnDisable and the destructor
// both see to that, and removing one that is absent does nothing.
std::vector<Animator*>& Enabled() {
    static std::vector<Animator*> list;
    return list;
}

void Unlist(Animator* a) {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), a), list.end());
}

// Clip ends crossed in one step beyond this are not announced one by one.
constexpr int kMaxEventsPerStep = 16;
// Float slack when picking frames and crossing points, so 12 fps shows
// frame 2 after exactly 10 frames of the loop, whatever the rounding.
constexpr double kFrameSlack = 1e-4;
// Measured in clip lengths, not seconds, as it is added to normalized times.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

// The copy carries on from the same state and time with its own parameter values. The cached
// target, the shown frame and the warnings given are left out, so the copy finds the target on its
// own object and sets its sprite anew.
Animator::Animator(const Animator& other)
    : Cloneable<Animator>(other),
      controller_(other.controller_),
      values_(other.values_),
      frames_(other.frames_),
      resolved_(other.resolved_),
      state_(other.state_),
      time_(other.time_),
      speed_(other.speed_),
      unscaled_(other.unscaled_),
      listener_(other.listener_) {}

Animator::~Animator() { Unlist(this); }

void Animator::OnEnable() {
    auto& list = Enabled();
    // A second entry would advance the animator twice a frame.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Animator::OnDisable() { Unlist(this); }

void Animator::UpdateAll() {
    // Handles: a listener may destroy animators while this runs.
    std::vector<Handle<Animator>> all(Enabled().begin(), Enabled().end());
    // Animators enabled during this loop wait for the next call; those destroyed or disabled by
    // then are skipped.
    for (auto& h : all) {
        Animator* a = h.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Advance(a->unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

// Drops all playback state and starts in the default state. values_ runs parallel to the
// controller's parameters, frames_ and resolved_ to its states, so the indexes found there work
// here too. With null, state_ stays -1 and the other methods do nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    frames_.clear();
    resolved_.clear();
    state_ = -1;
    time_ = 0;
    shownFrame_ = -1;
    if (!controller_) return;
    // One default fills all three forms: 2.5 becomes true, 2 and 2.5. The parameter's type decides
    // which one is read.
    for (const auto& p : controller_->parameters()) {
        Value v;
        v.b = p.defaultValue != 0;
        v.i = static_cast<int>(p.defaultValue);
        v.f = p.defaultValue;
        values_.push_back(v);
    }
    frames_.resize(controller_->states().size());
    resolved_.assign(controller_->states().size(), false);
    Enter(controller_->defaultState(), 0);
}

bool Animator::LoadController(std::string_view path) {
    // A failed load also removes the previous controller.
    SetController(AnimatorController::Load(path));
    return controller_ != nullptr;
}

void Animator::WarnOnce(const std::string& key, const std::string& text) const {
    if (warned_.insert(key).second) Log::Warning("Animator on '" + (object() ? name() : std::string("?")) + "': " + text);
}

// Returns the index into values_, or -1 after a warning. Both warnings share a key, so a name is
// reported once. triggerCounts lets GetBool read a trigger as well.
int Animator::Param(std::string_view name, AnimatorParameterType want, bool triggerCounts) const {
    if (!controller_) return -1;
    const int i = controller_->FindParameter(name);
    const std::string n(name);
    if (i < 0) {
        WarnOnce("p:" + n, "no parameter '" + n + "'");
        return -1;
    }
    const AnimatorParameterType type = controller_->parameters()[i].type;
    if (type != want && !(triggerCounts && type == AnimatorParameterType::Trigger)) {
        WarnOnce("p:" + n, "parameter '" + n + "' has type " + std::string(AnimatorParameterTypeName(type)) +
                               ", not " + std::string(AnimatorParameterTypeName(want)));
        return -1;
    }
    return i;
}

// The trigger stays set until a transition uses it up in Advance or ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) {
    if (int i = Param(name, AnimatorParameterType::Trigger); i >= 0) values_[i].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = Param(name, AnimatorParameterType::Trigger); i >= 0) values_[i].b = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Param(name, AnimatorParameterType::Bool); i >= 0) values_[i].b = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Param(name, AnimatorParameterType::Int); i >= 0) values_[i].i = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Param(name, AnimatorParameterType::Float); i >= 0) values_[i].f = value;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = Param(name, AnimatorParameterType::Bool, true);
    return i >= 0 && values_[i].b;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = Param(name, AnimatorParameterType::Int);
    return i >= 0 ? values_[i].i : 0;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = Param(name, AnimatorParameterType::Float);
    return i >= 0 ? values_[i].f : 0.0f;
}

// Unlike the getters, this gives no warning, so it suits optional parameters.
bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

bool Animator::HasParameter(std::string_view name, AnimatorParameterType type) const {
    if (!controller_) return false;
    const int i = controller_->FindParameter(name);
    return i >= 0 && controller_->parameters()[i].type == type;
}

// Restarts the state even if it is already playing; an unknown name leaves the current one
// running. A normalizedTime of 0.5 in a 2 s clip starts at 1 s.
void Animator::Play(std::string_view state, float normalizedTime) {
    if (!controller_) return;
    const int s = controller_->FindState(state);
    if (s < 0) {
        const std::string n(state);
        WarnOnce("s:" + n, "no state '" + n + "'");
        return;
    }
    Enter(s, std::max(0.0f, normalizedTime));
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return controller_ && state_ >= 0 ? controller_->states()[state_].name : none;
}

bool Animator::IsInState(std::string_view state) const { return controller_ && state_ >= 0 && currentState() == state; }

float Animator::clipLength() const {
    return controller_ && state_ >= 0 ? controller_->states()[state_].clip.length() : 0.0f;
}

// Counts loops without wrapping: 2.5 is halfway through the third. A clip of no length jumps from
// 0 to 1 once any time has passed, so an exit time of 1 can still be reached.
float Animator::Normalized(double time) const {
    const float length = clipLength();
    if (length <= 0) return time > 0 ? 1.0f : 0.0f;
    return static_cast<float>(time / length);
}

float Animator::normalizedTime() const { return Normalized(time_); }

int Animator::currentFrame() const {
    if (!controller_ || state_ < 0) return 0;
    const AnimationClip& clip = controller_->states()[state_].clip;
    const int n = static_cast<int>(clip.frames.size());
    if (n == 0) return 0;
    // With 6 frames at 24 fps, 0.3 s gives index 7: a looping clip shows frame 1, another holds
    // frame 5.
    const int index = static_cast<int>(std::floor(time_ * clip.fps + kFrameSlack));
    return clip.loop ? index % n : std::min(index, n - 1);
}

// state_ must be set before clipLength() is read. entries_ grows even when the same state is
// entered again, which is how Advance notices a jump made by the listener.
void Animator::Enter(int state, float normalizedTime) {
    state_ = state;
    time_ = static_cast<double>(normalizedTime) * clipLength();
    shownFrame_ = -1;
    ++entries_;
    // Frames are resolved on the first entry only, so states never played cost nothing. A frame
    // that yields no sprite keeps its slot, so indexes still match the clip.
    if (!resolved_[state]) {
        resolved_[state] = true;
        for (const std::string& ref : controller_->states()[state].clip.frames)
            frames_[state].push_back(controller_->ResolveFrame(ref));
    }
    // No warning yet: the target may be added after the controller is set.
    ShowFrame(false);
}

// The handle tells whether the cached interface pointer is still alive. A failed search is not
// remembered, so a target added later is found on the next call.
ISpriteTarget* Animator::Target() {
    Component* c = target_.get();
    if (c && c->object() == object()) return targetIface_;
    targetIface_ = object() ? object()->GetComponent<ISpriteTarget>() : nullptr;
    target_ = Handle<Component>(dynamic_cast<Component*>(targetIface_));
    return targetIface_;
}

void Animator::ShowFrame(bool warnWithoutTarget) {
    if (!controller_ || state_ < 0 || frames_[state_].empty()) return;
    const int frame = currentFrame();
    if (frame == shownFrame_) return;
    ISpriteTarget* target = Target();
    if (!target) {
        if (warnWithoutTarget) WarnOnce("target", "no sprite target on the object");
        return;
    }
    // Recorded only once a target exists, so a missing target is tried again. A null sprite leaves
    // the previous one in place.
    shownFrame_ = frame;
    if (const SpritePtr& sprite = frames_[state_][frame]) target->SetSprite(sprite);
}

// An empty list holds. Numbers are compared as doubles because a float cannot tell the int
// 16777217 from 16777216.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = values_[c.parameter];
        const AnimatorParameterType type = controller_->parameters()[c.parameter].type;
        const double value = type == AnimatorParameterType::Int ? static_cast<double>(v.i) : static_cast<double>(v.f);
        const double threshold = c.threshold;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = v.b; break;
            case AnimatorConditionMode::IfNot: holds = !v.b; break;
            case AnimatorConditionMode::Greater: holds = value > threshold; break;
            case AnimatorConditionMode::Less: holds = value < threshold; break;
            case AnimatorConditionMode::Equals: holds = value == threshold; break;
            case AnimatorConditionMode::NotEqual: holds = value != threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Takes the normalized times at both ends of the step. For a looping clip with exit time 0.75, a
// step from 1.7 to 1.8 passes, as floor(1.05) exceeds floor(0.95), while 1.8 to 1.9 does not. In
// other cases it stays true once the time is reached.
bool Animator::ExitReached(const AnimatorTransition& t, float before, float now) const {
    if (!t.hasExitTime) return true;
    const float x = t.exitTime;
    const AnimationClip& clip = controller_->states()[state_].clip;
    before += kTimeSlack;
    now += kTimeSlack;
    if (clip.loop && x < 1) {
        // Once a loop, as the clip passes that point.
        return now >= x && std::floor(now - x) > std::floor(before - x);
    }
    return now >= x;
}

void Animator::Advance(float seconds) {
    if (!controller_ || state_ < 0) return;
    const AnimatorState& state = controller_->states()[state_];
    const float before = normalizedTime();
    float stateSpeed = std::max(0.0f, state.speed);
    if (state.speedParameter >= 0) stateSpeed *= std::max(0.0f, values_[state.speedParameter].f);
    time_ += static_cast<double>(std::max(0.0f, seconds)) * speed_ * stateSpeed;
    const float now = normalizedTime();

    if (!state.clip.events.empty() && now > before) {
        int ends = 0;
        // A loop step from 0.9 to 2.1 crosses two ends. Slack on both sides counts an end just
        // missed by rounding now and not again in the next step.
        const float b = before + kTimeSlack, n = now + kTimeSlack;
        if (state.clip.loop && clipLength() > 0)
            ends = static_cast<int>(std::min<double>(std::floor(n) - std::floor(b), kMaxEventsPerStep));
        else if (b < 1 && n >= 1)
            ends = 1;
        if (ends > 0 && listener_) {
            Handle<Animator> self(this);
            const uint64_t entry = entries_;
            // Keeps the state, its events and its name alive if the listener swaps the controller.
            const std::shared_ptr<const AnimatorController> keep = controller_;
            for (int k = 0; k < ends; ++k)
                for (const std::string& e : state.clip.events) {
                    // Calls a copy, so the running callable survives if the animator is destroyed.
                    auto listener = listener_;
                    listener(AnimatorEvent{e, state.name});
                    // The listener may have destroyed us, jumped elsewhere or swapped the controller.
                    if (!self || !isActiveAndEnabled() || entries_ != entry || controller_ != keep) {
                        // Transitions are skipped, because before and now describe the state that
                        // was left.
                        if (self) ShowFrame(true);
                        return;
                    }
                }
        }
    }

    const auto& transitions = controller_->transitions();
    // The first pass tries only transitions from any state, the second only those from the current
    // one. Within a pass the first match in controller order wins.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : transitions) {
            const bool any = t.from == AnimatorTransition::kAnyState;
            if (pass == 0 ? !any : t.from != state_) continue;
            if (any && !t.canTransitionToSelf && t.to == state_) continue;
            if (!ConditionsHold(t) || !ExitReached(t, before, now)) continue;
            // Triggers are used up only when the whole transition passes, so one set early waits
            // for the exit time.
            for (const AnimatorCondition& c : t.conditions)
                if (controller_->parameters()[c.parameter].type == AnimatorParameterType::Trigger &&
                    c.mode == AnimatorConditionMode::If)
                    values_[c.parameter].b = false;
            // Time left over past the exit point is not carried into the new state.
            Enter(t.to, t.offset);
            ShowFrame(true);
            return;
        }
    }
    ShowFrame(true);
}

}  // namespace engine
