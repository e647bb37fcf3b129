/*
 * Keeps the list of free-running tweens and steps it once per Update. The factory methods build a
 * node, set its duration and target, and append it; callers get back a handle holding the serial.
 * Update moves each live node forward, marks finished ones killed when autoKill is set, and then
 * sweeps the dead out. Kill calls just set a flag, so the list keeps its length and order while a
 * pass is walking it.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <random>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/sequence_node.h"
#include "engine/tween/tweener.h"

namespace engine {

namespace {

struct State {
    // Tweens running on their own, in the order they were made. A slot goes
    // null when its tween moves into a sequence; the sweep closes the gaps.
    std::vector<std::unique_ptr<TweenNode>> roots;
    // Set while Update walks roots. It turns a nested Update into a no-op and makes Clear mark
    // nodes instead of freeing them.
    bool updating = false;
    // Starts from a fixed seed, so the same order of shakes gives the same motion on each run.
    // Shake nodes keep a pointer to it.
    std::mt19937 random{20240611u};
};

// Built on first use, so code that runs during static initialization can already make tweens.
State& S() {
    static State s;
    return s;
}

// Drops empty slots and dead nodes and keeps the rest in order. It shifts indexes, so it must not
// run inside a loop over roots.
void Sweep() {
    auto& roots = S().roots;
    roots.erase(std::remove_if(roots.begin(), roots.end(), [](const auto& n) { return !n || n->Dead(); }),
                roots.end());
}

}  // namespace

// The serial is read first because the move leaves node empty. push_back may reallocate the slots,
// but the nodes are separate heap objects, so a TweenNode pointer stays good where a reference to
// a slot would not.
Tween Tweens::Add(std::unique_ptr<TweenNode> node) {
    const uint64_t serial = node->serial();
    S().roots.push_back(std::move(node));
    return Tween(serial);
}

// Passes ownership to the caller and leaves a null slot rather than erasing it, so a pass in
// progress keeps its indexes. Returns nullptr when the node is not in the list, as when a sequence
// already owns it.
std::unique_ptr<TweenNode> Tweens::Detach(TweenNode* node) {
    for (auto& slot : S().roots)
        if (slot.get() == node) return std::move(slot);
    return nullptr;
}

// A node that is already complete is left alone, so it is not finished twice. Without autoKill the
// node stays alive at its end, ready for a rewind.
void Tweens::CompleteNode(TweenNode* node) {
    if (node->complete()) return;
    node->Finish();
    if (node->autoKill) node->killed = true;
}

namespace {

// A negative duration becomes 0. A null target skips SetTarget, so hasTarget() stays false and the
// tween's life is tied to no object.
template <class T>
std::unique_ptr<TweenNode> ValueNode(const Instance* target, std::function<T()> get, std::function<void(T)> set, T end,
                                     float duration) {
    auto node = std::make_unique<ValueTweener<T>>(std::move(get), std::move(set), end);
    node->duration = std::max(0.0f, duration);
    if (target) node->SetTarget(target);
    return node;
}

}  // namespace

// The overloads without a target cannot be found by Kill(target) or IsTweening(target), and
// nothing stops them when an object goes away: whatever get and set capture has to outlive the
// tween.
Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Add(ValueNode<float>(nullptr, std::move(get), std::move(set), end, duration));
}
Tween Tweens::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
    return Add(ValueNode<Vec2>(nullptr, std::move(get), std::move(set), end, duration));
}
Tween Tweens::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
    return Add(ValueNode<Vec3>(nullptr, std::move(get), std::move(set), end, duration));
}
Tween Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return Add(ValueNode<Color>(nullptr, std::move(get), std::move(set), end, duration));
}
Tween Tweens::To(const Instance* target, std::function<float()> get, std::function<void(float)> set, float end,
                 float duration) {
    return Add(ValueNode<float>(target, std::move(get), std::move(set), end, duration));
}
Tween Tweens::To(const Instance* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                 float duration) {
    return Add(ValueNode<Vec2>(target, std::move(get), std::move(set), end, duration));
}
Tween Tweens::To(const Instance* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                 float duration) {
    return Add(ValueNode<Vec3>(target, std::move(get), std::move(set), end, duration));
}
Tween Tweens::To(const Instance* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                 float duration) {
    return Add(ValueNode<Color>(target, std::move(get), std::move(set), end, duration));
}

// The getter returns the captured number, so the start is from whenever the node reads it. With
// relative set, to is added instead: from 2 and to 5 end at 7.
Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return To([from] { return from; }, std::move(onValue), to, duration);
}

// The lambdas hold a plain pointer to o. Passing o as the target as well is what makes Update skip
// the tween once o is destroyed, before either lambda runs.
Tween Tweens::Move(Object* o, Vec3 to, float duration) {
    return To(o, [o] { return o->transform().position(); }, [o](Vec3 v) { o->transform().SetPosition(v); }, to,
              duration);
}

Tween Tweens::LocalMove(Object* o, Vec3 to, float duration) {
    return To(o, [o] { return o->transform().localPosition(); },
              [o](Vec3 v) { o->transform().SetLocalPosition(v); }, to, duration);
}

Tween Tweens::LocalMoveX(Object* o, float to, float duration) {
    return To(o, [o] { return o->transform().localPosition().x; },
              [o](float x) {
                  // The position is read afresh on each step and only x is replaced, so a
                  // LocalMoveY or other code can change the other axes at the same time.
                  Vec3 p = o->transform().localPosition();
                  p.x = x;
                  o->transform().SetLocalPosition(p);
              },
              to, duration);
}

Tween Tweens::LocalMoveY(Object* o, float to, float duration) {
    return To(o, [o] { return o->transform().localPosition().y; },
              [o](float y) {
                  Vec3 p = o->transform().localPosition();
                  p.y = y;
                  o->transform().SetLocalPosition(p);
              },
              to, duration);
}

Tween Tweens::Scale(Object* o, Vec3 to, float duration) {
    return To(o, [o] { return o->transform().localScale(); }, [o](Vec3 v) { o->transform().SetLocalScale(v); },
              to, duration);
}

Tween Tweens::Scale(Object* o, float to, float duration) { return Scale(o, Vec3{to, to, to}, duration); }

// Each angle is blended as a plain number, not along the shortest turn: a start of 350 and an end
// of 10 pass through 180 on the way.
Tween Tweens::Rotate(Object* o, Vec3 to, float duration) {
    return To(o, [o] { return o->transform().localEulerAngles(); },
              [o](Vec3 v) { o->transform().SetLocalEulerAngles(v); }, to, duration);
}

namespace {

// A getter and setter pair, so one punch builder and one shake builder serve position, scale and
// rotation.
struct Channel {
    std::function<Vec3()> get;
    std::function<void(Vec3)> set;
};

// Works in local space, so the effect rides along when a parent moves.
Channel PositionOf(Object* o) {
    return {[o] { return o->transform().localPosition(); }, [o](Vec3 v) { o->transform().SetLocalPosition(v); }};
}
Channel ScaleOf(Object* o) {
    return {[o] { return o->transform().localScale(); }, [o](Vec3 v) { o->transform().SetLocalScale(v); }};
}
Channel RotationOf(Object* o) {
    return {[o] { return o->transform().localEulerAngles(); },
            [o](Vec3 v) { o->transform().SetLocalEulerAngles(v); }};
}

}  // namespace

namespace {

// Punches and shakes default to a linear ease: their own curve does the shaping.
std::unique_ptr<TweenNode> PunchNode(Object* o, Channel c, Vec3 punch, float duration, int vibrato, float elasticity) {
    auto node = std::make_unique<PunchTweener>(std::move(c.get), std::move(c.set), punch, vibrato, elasticity);
    node->duration = std::max(0.0f, duration);
    node->ease = Ease::Linear;
    node->SetTarget(o);
    return node;
}

// The generator is shared and drawn from when the shake starts, not here, so the motion depends on
// which shakes started earlier.
std::unique_ptr<TweenNode> ShakeNode(Object* o, Channel c, float duration, Vec3 strength, int vibrato,
                                     float randomness, bool fadeOut) {
    auto node = std::make_unique<ShakeTweener>(std::move(c.get), std::move(c.set), strength, vibrato, randomness,
                                               fadeOut, &S().random);
    node->duration = std::max(0.0f, duration);
    node->ease = Ease::Linear;
    node->SetTarget(o);
    return node;
}

}  // namespace

Tween Tweens::PunchPosition(Object* o, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Add(PunchNode(o, PositionOf(o), punch, duration, vibrato, elasticity));
}
Tween Tweens::PunchScale(Object* o, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Add(PunchNode(o, ScaleOf(o), punch, duration, vibrato, elasticity));
}
Tween Tweens::PunchRotation(Object* o, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Add(PunchNode(o, RotationOf(o), punch, duration, vibrato, elasticity));
}
Tween Tweens::ShakePosition(Object* o, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Add(ShakeNode(o, PositionOf(o), duration, strength, vibrato, randomness, fadeOut));
}
Tween Tweens::ShakeScale(Object* o, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Add(ShakeNode(o, ScaleOf(o), duration, strength, vibrato, randomness, fadeOut));
}
Tween Tweens::ShakeRotation(Object* o, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Add(ShakeNode(o, RotationOf(o), duration, strength, vibrato, randomness, fadeOut));
}

// The sequence joins the list while still empty and is stepped like any other tween. It does not
// go through Add because the caller needs a Sequence handle.
Sequence Tweens::NewSequence() {
    auto node = std::make_unique<SequenceNode>();
    const uint64_t serial = node->serial();
    S().roots.push_back(std::move(node));
    return Sequence(serial);
}

// An interval followed by a callback in a sequence of its own. The returned handle refers to that
// sequence, so killing it before the delay is over cancels the call. It has no target; use the
// handle or an id to reach it.
Tween Tweens::DelayedCall(float delay, std::function<void()> fn, bool unscaled) {
    Sequence s = NewSequence();
    s.AppendInterval(delay).AppendCallback(std::move(fn));
    s.SetUnscaledTime(unscaled);
    return s;
}

template <class Match>
int Tweens::KillWhere(Match match, bool complete) {
    int killed = 0;
    auto& roots = S().roots;
    // By index: completing one may make new tweens, which are left alone.
    const size_t n = roots.size();
    for (size_t i = 0; i < n; ++i) {
        // Holds the node, not the slot: a callback during completion may add tweens and reallocate
        // roots.
        TweenNode* t = roots[i].get();
        if (!t || t->Dead() || !match(*t)) continue;
        // CompleteNode leaves a tween without autoKill alive, so the flag is set below in either
        // case.
        if (complete) CompleteNode(t);
        t->killed = true;
        ++killed;
    }
    // Freed by the next frame's sweep: a callback up the stack may still be running in one.
    return killed;
}

// A null target matches nothing, and tweens made without a target are not touched.
int Tweens::Kill(const Instance* target, bool complete) {
    if (!target) return 0;
    return KillWhere([target](const TweenNode& t) { return t.hasTarget() && t.target() == target; }, complete);
}

// Several tweens may share an id; all of them are killed and counted.
int Tweens::Kill(std::string_view id, bool complete) {
    return KillWhere([id](const TweenNode& t) { return t.id == id; }, complete);
}

// Nodes stay in the list until the next sweep, and with complete set they are finished first,
// unlike Clear.
void Tweens::KillAll(bool complete) {
    KillWhere([](const TweenNode&) { return true; }, complete);
}

// Paused and delayed tweens count as tweening; a finished one kept by autoKill off does not,
// though ActiveCount includes it.
bool Tweens::IsTweening(const Instance* target) {
    if (!target) return false;
    for (auto& t : S().roots)
        if (t && !t->Dead() && !t->complete() && t->hasTarget() && t->target() == target) return true;
    return false;
}

bool Tweens::IsTweening(std::string_view id) {
    for (auto& t : S().roots)
        if (t && !t->Dead() && !t->complete() && t->id == id) return true;
    return false;
}

int Tweens::ActiveCount() {
    int n = 0;
    for (auto& t : S().roots)
        if (t && !t->Dead()) ++n;
    return n;
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    auto& s = S();
    if (s.updating) return;
    s.updating = true;
    // Tweens made during the pass start on the next frame.
    const size_t n = s.roots.size();
    // Up to n the indexes hold for the whole pass, because Detach only empties a slot, Clear only
    // marks, and the sweep waits until the end.
    for (size_t i = 0; i < n; ++i) {
        TweenNode* t = s.roots[i].get();
        if (!t || t->Dead() || t->paused || t->complete()) continue;
        t->stepped = true;
        // Callbacks fired on the way may kill this tween, so Dead is asked again before the
        // completion check.
        t->Goto(t->position() + (t->unscaled ? unscaledDeltaTime : deltaTime));
        if (!t->Dead() && t->complete() && t->autoKill) t->killed = true;
    }
    s.updating = false;
    Sweep();
}

// Inside a pass the nodes are only marked, and the sweep that ends Update frees them; a tween
// added after this call in the same pass survives. Outside a pass they are freed at once.
void Tweens::Clear() {
    auto& s = S();
    if (s.updating) {
        for (auto& t : s.roots)
            if (t) t->killed = true;
        return;
    }
    s.roots.clear();
}

// Shakes that have already started keep the points they rolled.
void Tweens::SetRandomSeed(uint32_t seed) { S().random.seed(seed); }

}  // namespace engine
