#pragma once
// Rich text: <color=#RRGGBB>..</color> and <color=#RRGGBBAA>..</color>,
// nested (the innermost colour wins). A tag that is not one of these, or that
// has no partner, stays in the text as it was written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct RichRun {
    std::string text;
    bool hasColor = false;  // else the text's own colour
    Color color;
    bool operator==(const RichRun&) const = default;
};

class RichText {
public:
    // Runs in order; neighbours of one colour are merged; no empty runs.
    static std::vector<RichRun> Parse(std::string_view text);
    // The text as it shows, without its tags.
    static std::string Strip(std::string_view text);
};

}  // namespace engine
