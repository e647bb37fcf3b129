#pragma once
// UTF-8 by code points, for text that players type.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    static size_t CountCodePoints(std::string_view s);
    // Byte index of the code point before / after pos (pos itself at the ends).
    static size_t PrevBoundary(std::string_view s, size_t pos);
    static size_t NextBoundary(std::string_view s, size_t pos);
    // The first n code points.
    static std::string_view Prefix(std::string_view s, size_t codePoints);
    // Drops broken sequences and control characters (typed text may hold either).
    static std::string Sanitize(std::string_view s);
};

}  // namespace engine
