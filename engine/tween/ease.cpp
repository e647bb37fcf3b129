/*
 * Maps each Ease value to a tweeny curve and to a printable name. EaseValue evaluates a curve on
 * the unit range, while EaseName and ParseEase convert both ways through one table indexed by the
 * enum's integer value. Nothing here keeps state between calls.
 */
#include "engine/tween/ease.h"

#include <tweeny/easing.h>

#include <array>
#include <cctype>

namespace engine {

namespace {

using E = tweeny::easing;

// A template because tweeny gives each curve a type of its own. Running from 0 to 1 makes the
// result the eased fraction itself, which callers can scale to their own range.
template <class Curve>
float Run(const Curve& c, float t) {
    return c.run(t, 0.0f, 1.0f);
}

// The position in this table is the enum value, so the order must match Ease exactly: "OutQuad"
// sits at index 5 because Ease::OutQuad is 5. kEaseCount is derived from InOutBounce, which
// therefore has to stay the last enumerator.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

}  // namespace

float EaseValue(Ease ease, float t) {
    // The curves themselves miss the ends slightly (expo) or jump near them
    // (elastic); pinning the ends keeps every tween landing exactly on its value.
    if (t <= 0) return 0;
    // From here on t lies strictly inside the range. InQuad at 0.5, for example, gives 0.25.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return Run(E::linear, t);
        case Ease::InSine: return Run(E::sinusoidalIn, t);
        case Ease::OutSine: return Run(E::sinusoidalOut, t);
        case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
        case Ease::InQuad: return Run(E::quadraticIn, t);
        case Ease::OutQuad: return Run(E::quadraticOut, t);
        case Ease::InOutQuad: return Run(E::quadraticInOut, t);
        case Ease::InCubic: return Run(E::cubicIn, t);
        case Ease::OutCubic: return Run(E::cubicOut, t);
        case Ease::InOutCubic: return Run(E::cubicInOut, t);
        case Ease::InQuart: return Run(E::quarticIn, t);
        case Ease::OutQuart: return Run(E::quarticOut, t);
        case Ease::InOutQuart: return Run(E::quarticInOut, t);
        case Ease::InQuint: return Run(E::quinticIn, t);
        case Ease::OutQuint: return Run(E::quinticOut, t);
        case Ease::InOutQuint: return Run(E::quinticInOut, t);
        case Ease::InExpo: return Run(E::exponentialIn, t);
        case Ease::OutExpo: return Run(E::exponentialOut, t);
        case Ease::InOutExpo: return Run(E::exponentialInOut, t);
        case Ease::InCirc: return Run(E::circularIn, t);
        case Ease::OutCirc: return Run(E::circularOut, t);
        case Ease::InOutCirc: return Run(E::circularInOut, t);
        case Ease::InBack: return Run(E::backIn, t);
        case Ease::OutBack: return Run(E::backOut, t);
        case Ease::InOutBack: return Run(E::backInOut, t);
        case Ease::InElastic: return Run(E::elasticIn, t);
        case Ease::OutElastic: return Run(E::elasticOut, t);
        case Ease::InOutElastic: return Run(E::elasticInOut, t);
        case Ease::InBounce: return Run(E::bounceIn, t);
        case Ease::OutBounce: return Run(E::bounceOut, t);
        case Ease::InOutBounce: return Run(E::bounceInOut, t);
    }
    // Reached when the value matches no enumerator, such as one cast from an arbitrary integer;
    // progress then stays linear.
    return t;
}

// The view points at a string literal, so it stays valid for the whole run. Values outside the
// table read as "Linear".
std::string_view EaseName(Ease ease) {
    const int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kNames[i] : std::string_view("Linear");
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (int i = 0; i < kEaseCount; ++i) {
        const std::string_view n = kNames[i];
        // Equal lengths are what let the loop below index both strings with the same k.
        if (n.size() != name.size()) continue;
        bool same = true;
        // std::tolower is undefined for negative values other than EOF, hence the casts to
        // unsigned char. With case folded, "outquad" matches index 5.
        for (size_t k = 0; k < n.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(n[k])) == std::tolower(static_cast<unsigned char>(name[k]));
        if (same) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace engine
