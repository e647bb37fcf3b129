#pragma once
// Easing curves: progress 0..1 in, eased progress out. Every curve gives exactly
// 0 at the start and 1 at the end; back and elastic overshoot in between.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Eased progress; t is clamped to 0..1 first.
float EaseValue(Ease ease, float t);
// "OutQuad" and so on.
std::string_view EaseName(Ease ease);
// The ease of that name (any letter case), or nothing.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
