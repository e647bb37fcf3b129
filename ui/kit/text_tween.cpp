/*
 * Types rich text letter by letter without showing half a colour tag. Tokenize splits the text
 * into letters and paired tags, VisibleLength counts the letters to set the tween's length, and
 * each tween step writes the prefix for the letters reached so far. Counting and cutting share
 * Tokenize, so they agree on what a letter is.
 */
#include "ui/kit/text_tween.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace {

constexpr std::string_view kClose = "</color>";

struct Token {
    enum class Kind { Letter, Open, Close } kind = Kind::Letter;
    // A view into the text given to Tokenize, valid only as long as that text.
    std::string_view bytes;
};

// "<color=#RRGGBB>" or "<color=#RRGGBBAA>" at the start of s: its length, else 0.
size_t OpenTagLength(std::string_view s) {
    constexpr std::string_view kOpen = "<color=#";
    if (s.substr(0, kOpen.size()) != kOpen) return 0;
    size_t i = kOpen.size();
    size_t digits = 0;
    while (i < s.size() && std::isxdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    // Only 6 or 8 digits followed by '>' count: "<color=#FF0000>" gives 8 + 6 + 1 = 15.
    if (i >= s.size() || s[i] != '>' || (digits != 6 && digits != 8)) return 0;
    return i + 1;
}

// Letters and tags; a tag with no partner is letters, as the text element shows it.
std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    for (size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (size_t open = OpenTagLength(rest)) {
            tokens.push_back({Token::Kind::Open, rest.substr(0, open)});
            i += open;
        } else if (rest.substr(0, kClose.size()) == kClose) {
            tokens.push_back({Token::Kind::Close, rest.substr(0, kClose.size())});
            i += kClose.size();
        } else {
            const size_t next = engine::Utf8::NextBoundary(text, i);
            // Takes at least one byte, so the loop moves on even if no later boundary is found.
            const size_t end = next > i ? next : i + 1;
            tokens.push_back({Token::Kind::Letter, text.substr(i, end - i)});
            i = end;
        }
    }
    std::vector<size_t> open;
    std::vector<bool> paired(tokens.size(), false);
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Open) open.push_back(i);
        // A closing tag pairs with the latest open one, so nested colours match from the inside
        // out.
        if (tokens[i].kind == Token::Kind::Close && !open.empty()) {
            paired[open.back()] = paired[i] = true;
            open.pop_back();
        }
    }
    std::vector<Token> out;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Letter || paired[i]) {
            out.push_back(tokens[i]);
            continue;
        }
        // An unpaired tag is typed out character by character: a lone "</color>" adds 8 letters.
        const std::string_view tag = tokens[i].bytes;
        for (size_t j = 0; j < tag.size();) {
            const size_t next = std::max(engine::Utf8::NextBoundary(tag, j), j + 1);
            out.push_back({Token::Kind::Letter, tag.substr(j, next - j)});
            j = next;
        }
    }
    return out;
}

}  // namespace

size_t TextTween::VisibleLength(std::string_view richText) {
    size_t n = 0;
    for (const Token& t : Tokenize(richText)) n += t.kind == Token::Kind::Letter;
    return n;
}

// For "a<color=#FF0000>bc</color>d", 1 letter gives "a" and 2 give "a<color=#FF0000>b</color>".
std::string TextTween::VisiblePrefix(std::string_view richText, size_t letters) {
    std::string out;
    int open = 0;
    size_t shown = 0;
    for (const Token& t : Tokenize(richText)) {
        if (t.kind == Token::Kind::Letter) {
            if (shown == letters) break;
            ++shown;
        }
        // A colour that has not begun yet by the cut adds nothing.
        if (t.kind == Token::Kind::Open && shown == letters) break;
        out += t.bytes;
        if (t.kind == Token::Kind::Open) ++open;
        if (t.kind == Token::Kind::Close) --open;
    }
    // Closes the colours the cut left open, so every prefix is balanced.
    for (; open > 0; --open) out += kClose;
    return out;
}

engine::Tween TextTween::Type(engine::Text* text, std::string full, float secondsPerLetter) {
    engine::Handle<engine::Text> target(text);
    text->text.clear();
    const size_t letters = VisibleLength(full);
    // Ten letters at 0.05 make half a second; a negative rate counts as 0.
    const float duration = std::max(0.0f, secondsPerLetter) * static_cast<float>(letters);
    // Moved only after the letters are counted, and shared so that copies of the callback use one
    // string.
    auto whole = std::make_shared<std::string>(std::move(full));
    return engine::Tweens::Value(0, static_cast<float>(letters), duration,
                                 [target, whole, letters](float v) {
                                     engine::Text* t = target.get();
                                     if (!t) return;
                                     // The small addition keeps a value such as 2.99999 from
                                     // losing its third letter.
                                     const auto shown = static_cast<size_t>(std::floor(v + 1e-4f));
                                     // The last step writes the whole string as given; with no
                                     // letters the first step already does.
                                     t->text = shown >= letters ? *whole : VisiblePrefix(*whole, shown);
                                 })
        .SetEase(engine::Ease::Linear)
        .SetUnscaledTime()
        .SetTarget(text);
}
