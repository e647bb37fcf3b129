#include "engine/ui/rich_text.h"

namespace engine {

namespace {

struct Token {
    enum Kind { Literal, Open, Close } kind = Literal;
    std::string text;  // as written
    Color color;
    bool matched = false;
};

// "<color=#rrggbb>" (quotes allowed around the value) or "</color>" at s[i].
bool ReadTag(std::string_view s, size_t i, Token& out, size_t& length) {
    const size_t end = s.find('>', i);
    if (end == std::string_view::npos) return false;
    const std::string_view tag = s.substr(i, end - i + 1);
    if (tag == "</color>") {
        out.kind = Token::Close;
    } else if (tag.size() > 8 && tag.substr(0, 7) == "<color=") {
        std::string value(tag.substr(7, tag.size() - 8));
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        if (!Color::Parse(value.c_str(), out.color)) return false;
        out.kind = Token::Open;
    } else {
        return false;
    }
    out.text = std::string(tag);
    length = tag.size();
    return true;
}

std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> tokens;
    auto literal = [&](std::string_view chunk) {
        if (tokens.empty() || tokens.back().kind != Token::Literal) tokens.push_back({});
        tokens.back().text.append(chunk);
    };
    for (size_t i = 0; i < s.size();) {
        Token tag;
        size_t length = 0;
        if (s[i] == '<' && ReadTag(s, i, tag, length)) {
            tokens.push_back(std::move(tag));
            i += length;
        } else {
            literal(s.substr(i, 1));
            ++i;
        }
    }
    // Pair each close with the nearest open before it; the rest are plain text.
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Token::Close && !open.empty()) {
            tokens[open.back()].matched = true;
            tokens[i].matched = true;
            open.pop_back();
        }
    }
    return tokens;
}

}  // namespace

std::vector<RichRun> RichText::Parse(std::string_view text) {
    std::vector<RichRun> runs;
    std::vector<Color> stack;
    auto add = [&](const std::string& chunk) {
        if (chunk.empty()) return;
        const bool has = !stack.empty();
        const Color c = has ? stack.back() : Color{};
        if (!runs.empty() && runs.back().hasColor == has && (!has || runs.back().color == c)) {
            runs.back().text += chunk;
            return;
        }
        runs.push_back({chunk, has, c});
    };
    for (const Token& t : Tokenize(text)) {
        if (t.kind == Token::Literal || !t.matched) add(t.text);
        else if (t.kind == Token::Open) stack.push_back(t.color);
        else stack.pop_back();
    }
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const RichRun& r : Parse(text)) out += r.text;
    return out;
}

}  // namespace engine
