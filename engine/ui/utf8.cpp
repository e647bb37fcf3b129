/*
 * Counts and steps through UTF-8 text by treating every byte that is not a continuation byte
 * (10xxxxxx) as the start of a code point. The stepping functions take byte positions and clamp
 * them to the text, so Prefix can build on NextBoundary; Sanitize instead measures each sequence
 * before it copies it.
 */
#include "engine/ui/utf8.h"

namespace engine {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed sequence at s[i], or 0 when it is broken.
size_t SequenceLength(std::string_view s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the length: 0xC3 starts with 110, so 2; a bare continuation
    // byte gives 0.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if (!IsContinuation(static_cast<unsigned char>(s[i + k]))) return 0;
    if (n == 2 && c < 0xC2) return 0;  // overlong
    return n;
}
}  // namespace

size_t Utf8::CountCodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

size_t Utf8::PrevBoundary(std::string_view s, size_t pos) {
    if (pos > s.size()) pos = s.size();
    if (pos == 0) return 0;
    --pos;
    while (pos > 0 && IsContinuation(static_cast<unsigned char>(s[pos]))) --pos;
    return pos;
}

size_t Utf8::NextBoundary(std::string_view s, size_t pos) {
    if (pos >= s.size()) return s.size();
    ++pos;
    while (pos < s.size() && IsContinuation(static_cast<unsigned char>(s[pos]))) ++pos;
    return pos;
}

std::string_view Utf8::Prefix(std::string_view s, size_t codePoints) {
    size_t pos = 0;
    for (size_t i = 0; i < codePoints && pos < s.size(); ++i) pos = NextBoundary(s, pos);
    return s.substr(0, pos);
}

std::string Utf8::Sanitize(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const size_t n = SequenceLength(s, i);
        if (n == 0) {
            // Dropping a single byte lets reading resume at the next lead byte: in E2 82 41 the
            // first two go one at a time and 'A' stays.
            ++i;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (!(n == 1 && (c < 0x20 || c == 0x7F))) out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace engine
