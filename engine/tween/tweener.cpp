/*
 * Turns a node's loop-local time into values: Span eases the time into progress and passes it to
 * Apply, which adds an offset to the rest value. A shake rolls its points in Startup and
 * afterwards only reads them, so seeking back shows the same path.
 */
#include "engine/tween/tweener.h"

#include <algorithm>
#include <cmath>

namespace engine {

// With no duration progress is 1, which lands on the end value and avoids a division by zero.
void TweenerNode::Span(double, double to, bool, bool) {
    const float p = duration > 0 ? static_cast<float>(to / duration) : 1.0f;
    Apply(EaseValue(ease, p));
}

PunchTweener::PunchTweener(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch, int vibrato,
                           float elasticity)
    : get_(std::move(get)),
      set_(std::move(set)),
      punch_(punch),
      vibrato_(std::max(1, vibrato)),
      elasticity_(Clamp01(elasticity)) {}

// A sine wave under a straight fade. With vibrato 1 and elasticity 0.5, p = 0.25 gives 0.75 of the
// punch and p = 0.75 gives -0.125 of it.
Vec3 PunchTweener::Offset(Vec3 punch, int vibrato, float elasticity, float p) {
    p = Clamp01(p);
    float wave = std::sin(2.0f * kPi * static_cast<float>(std::max(1, vibrato)) * p);
    if (wave < 0) wave *= Clamp01(elasticity);
    return punch * (wave * (1.0f - p));
}

void PunchTweener::Apply(float eased) {
    if (set_) set_(rest_ + Offset(punch_, vibrato_, elasticity_, eased));
}

ShakeTweener::ShakeTweener(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 strength, int vibrato,
                           float randomness, bool fadeOut, std::mt19937* random)
    : get_(std::move(get)),
      set_(std::move(set)),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut),
      random_(random) {}

void ShakeTweener::Startup() {
    rest_ = get_ ? get_() : Vec3{};
    // vibrato points between a rest point at each end.
    const int segments = vibrato_ + 1;
    // vibrato 10 makes 11 segments and 12 points; the loop leaves the first and last at zero.
    points_.assign(static_cast<size_t>(segments) + 1, Vec3{});
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    float angle = unit(*random_) * 2.0f * kPi;
    for (int i = 1; i <= vibrato_; ++i) {
        // Half of randomness to either side: 90 turns by 135 to 225 degrees.
        if (i > 1) angle += kPi + (unit(*random_) - 0.5f) * randomness_ * kDeg2Rad;
        const float fade = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
        const float depth = (i % 2 ? 1.0f : -1.0f) * (0.5f + 0.5f * unit(*random_));
        const Vec3 dir{std::cos(angle), std::sin(angle), depth};
        points_[i] = Vec3{dir.x * strength_.x, dir.y * strength_.y, dir.z * strength_.z} * fade;
    }
}

void ShakeTweener::Apply(float eased) {
    if (!set_ || points_.empty()) return;
    const int segments = static_cast<int>(points_.size()) - 1;
    const float p = Clamp01(eased) * static_cast<float>(segments);
    // At full progress p equals segments, so the cap keeps points_[i + 1] inside the array and f
    // becomes 1.
    const int i = std::min(static_cast<int>(p), segments - 1);
    const float f = p - static_cast<float>(i);
    set_(rest_ + Mix(points_[i], points_[i + 1], f));
}

}  // namespace engine
