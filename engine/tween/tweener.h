#pragma once
// Tweens that drive one value: from start values read when they begin to an
// end value, or around a rest value (punch, shake).
#include <functional>
#include <random>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween_node.h"

namespace engine {

class TweenerNode : public TweenNode {
protected:
    // Eased progress 0..1 (beyond it for back and elastic).
    virtual void Apply(float eased) = 0;
    void Span(double from, double to, bool fromBefore, bool silent) override;
};

// Blending for every tweened value type.
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 Mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Color Mix(Color a, Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
inline float Plus(float a, float b) { return a + b; }
inline Vec2 Plus(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Plus(Vec3 a, Vec3 b) { return a + b; }
inline Color Plus(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

template <class T>
class ValueTweener final : public TweenerNode {
public:
    ValueTweener(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}

protected:
    void Startup() override {
        from_ = get_ ? get_() : T{};
        to_ = relative ? Plus(from_, end_) : end_;
    }
    void Apply(float eased) override {
        if (set_) set_(Mix(from_, to_, eased));
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T end_, from_{}, to_{};
};

// Springs away from the rest value and back: `vibrato` swings over the
// duration, fading to nothing; elasticity 0..1 is how far it swings past rest.
class PunchTweener final : public TweenerNode {
public:
    PunchTweener(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch, int vibrato, float elasticity);
    // The offset at progress p (0 at both ends).
    static Vec3 Offset(Vec3 punch, int vibrato, float elasticity, float p);

protected:
    void Startup() override { rest_ = get_ ? get_() : Vec3{}; }
    void Apply(float eased) override;

private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    Vec3 punch_, rest_;
    int vibrato_;
    float elasticity_;
};

// Jitters around the rest value through `vibrato` random points, each turned
// from the last by about 180 degrees give or take `randomness`; back at rest at the end.
class ShakeTweener final : public TweenerNode {
public:
    ShakeTweener(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 strength, int vibrato,
                 float randomness, bool fadeOut, std::mt19937* random);

protected:
    void Startup() override;
    void Apply(float eased) override;

private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    Vec3 strength_, rest_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    std::mt19937* random_;
    std::vector<Vec3> points_;  // offsets at evenly spaced times, 0 at both ends
};

}  // namespace engine
