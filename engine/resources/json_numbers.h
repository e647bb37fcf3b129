#pragma once
// JSON numbers into the types the game keeps. A number too big for its type
// is refused rather than cast: the cast is undefined behaviour, and content
// or a server may send any number ("1e39" is a fine double, no float).
#include <cmath>
#include <limits>

#include "engine/resources/resources.h"

namespace engine {

// False, out untouched, when v is not a number or does not fit a float.
inline bool JsonFloat(const Json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

// A double as an int, cut toward zero; false when it does not fit.
inline bool WholeInt(double d, int& out) {
    d = std::trunc(d);
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(d);
    return true;
}

}  // namespace engine
