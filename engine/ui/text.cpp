#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_draw.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/utf8.h"

namespace engine {

namespace {

struct Atom {
    enum Kind { Word, Space, Newline } kind = Word;
    int run = 0;
    std::string text;
    int w = 0;
};

int Measure(TTF_Font* font, const std::string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return w;
}

std::vector<Atom> Split(const std::vector<RichRun>& runs, TTF_Font* font) {
    std::vector<Atom> atoms;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        for (size_t i = 0; i < s.size();) {
            const char c = s[i];
            if (c == '\r') {
                ++i;
                continue;
            }
            if (c == '\n') {
                atoms.push_back({Atom::Newline, static_cast<int>(r), "\n", 0});
                ++i;
                continue;
            }
            const bool space = c == ' ' || c == '\t';
            size_t j = i;
            while (j < s.size() && s[j] != '\n' && s[j] != '\r' && ((s[j] == ' ' || s[j] == '\t') == space)) ++j;
            std::string chunk = s.substr(i, j - i);
            if (space) std::replace(chunk.begin(), chunk.end(), '\t', ' ');
            atoms.push_back({space ? Atom::Space : Atom::Word, static_cast<int>(r), chunk, Measure(font, chunk)});
            i = j;
        }
    }
    return atoms;
}

// Greedy lines: words move down whole; a word wider than the line breaks by code points.
std::vector<std::vector<Atom>> BreakLines(const std::vector<Atom>& atoms, TTF_Font* font, float wrap) {
    std::vector<std::vector<Atom>> lines(1);
    float lineW = 0;
    std::vector<Atom> spaces;
    auto newLine = [&] {
        lines.emplace_back();
        lineW = 0;
    };
    auto flushSpaces = [&] {
        for (auto& a : spaces) {
            lineW += static_cast<float>(a.w);
            lines.back().push_back(a);
        }
        spaces.clear();
    };
    for (size_t i = 0; i < atoms.size();) {
        const Atom& a = atoms[i];
        if (a.kind == Atom::Newline) {
            flushSpaces();
            newLine();
            ++i;
            continue;
        }
        if (a.kind == Atom::Space) {
            spaces.push_back(a);
            ++i;
            continue;
        }
        size_t j = i;
        float wordW = 0, spaceW = 0;
        while (j < atoms.size() && atoms[j].kind == Atom::Word) wordW += static_cast<float>(atoms[j++].w);
        for (auto& s : spaces) spaceW += static_cast<float>(s.w);
        if (wrap > 0 && !lines.back().empty() && lineW + spaceW + wordW > wrap) {
            spaces.clear();
            newLine();
        }
        flushSpaces();
        if (wrap > 0 && lineW + wordW > wrap) {
            for (size_t k = i; k < j; ++k) {
                const std::string& s = atoms[k].text;
                for (size_t p = 0; p < s.size();) {
                    const size_t q = Utf8::NextBoundary(s, p);
                    Atom chunk{Atom::Word, atoms[k].run, s.substr(p, q - p), 0};
                    chunk.w = Measure(font, chunk.text);
                    if (lineW > 0 && lineW + static_cast<float>(chunk.w) > wrap) newLine();
                    lineW += static_cast<float>(chunk.w);
                    lines.back().push_back(std::move(chunk));
                    p = q;
                }
            }
        } else {
            for (size_t k = i; k < j; ++k) {
                lineW += static_cast<float>(atoms[k].w);
                lines.back().push_back(atoms[k]);
            }
        }
        i = j;
    }
    flushSpaces();
    return lines;
}

bool AxisAligned(const Mat4& m) { return m.m[1] == 0 && m.m[4] == 0; }

}  // namespace

float Text::Scale() {
    const float s = rectTransform()->canvasScale();
    return s > 0 ? s : 1;
}

int Text::PixelSize() { return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * Scale()))); }

bool Text::Prepare() {
    const int px = PixelSize();
    const Rect& r = rectTransform()->rect();
    const float wrap = horizontalOverflow == HorizontalOverflow::Wrap && r.w > 0 ? r.w * Scale() : -1;
    Layout& l = layout_;
    if (l.valid && l.text == text && l.rich == richText && l.bold == bold && l.pixelSize == px &&
        std::fabs(l.wrapWidth - wrap) < 0.5f && l.lineSpacing == lineSpacing)
        return true;
    TTF_Font* font = Font::Get(px, bold);
    if (!font) {
        l = Layout{};
        return false;
    }
    l.valid = true;
    l.text = text;
    l.rich = richText;
    l.bold = bold;
    l.pixelSize = px;
    l.wrapWidth = wrap;
    l.lineSpacing = lineSpacing;
    l.runs = richText ? RichText::Parse(text) : std::vector<RichRun>{{text, false, {}}};
    l.lineSkip = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * lineSpacing)));
    l.lines.clear();
    l.texture.reset();
    if (text.empty()) return true;
    for (auto& atoms : BreakLines(Split(l.runs, font), font, wrap)) {
        Line line;
        for (auto& a : atoms) {
            if (!line.segments.empty() && line.segments.back().run == a.run) line.segments.back().text += a.text;
            else line.segments.push_back({a.run, a.text, 0, 0});
        }
        for (auto& s : line.segments) {
            s.x = line.width;
            s.w = Measure(font, s.text);
            line.width += s.w;
        }
        l.lines.push_back(std::move(line));
    }
    Render(font);
    return true;
}

void Text::Render(TTF_Font* font) {
    Layout& l = layout_;
    int width = 1;
    for (const Line& line : l.lines) width = std::max(width, line.width);
    const int height = std::max(1, static_cast<int>(l.lines.size()) * l.lineSkip);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < l.lines.size(); ++i)
        for (const Segment& s : l.lines[i].segments) {
            if (s.text.empty() || s.text.find_first_not_of(' ') == std::string::npos) continue;
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, s.text.c_str(), white);
            if (!glyphs) continue;
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
            SDL_Rect at{s.x, static_cast<int>(i) * l.lineSkip, glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, surface, &at);
            SDL_FreeSurface(glyphs);
        }
    l.texture = Texture::FromSurface(surface, "text");
    ++renders_;
}

void Text::Draw(float alpha) {
    if (!Prepare() || !layout_.texture) return;
    const Color base = DrawColor(alpha);
    if (base.a <= 0) return;
    RectTransform* rt = rectTransform();
    const Rect& r = rt->rect();
    const Mat4& m = rt->localToScreen();
    const float s = Scale();
    const Layout& l = layout_;
    const float boxW = r.w * s, boxH = r.h * s;
    size_t shown = l.lines.size();
    if (verticalOverflow == VerticalOverflow::Truncate)
        shown = std::min(shown, static_cast<size_t>(std::max(0.0f, std::floor((boxH + 0.01f) / static_cast<float>(l.lineSkip)))));
    const Vec2 align = AlignmentFactor(alignment);
    const float oy = (boxH - static_cast<float>(shown) * static_cast<float>(l.lineSkip)) * align.y;
    const float texW = static_cast<float>(l.texture->width()), texH = static_cast<float>(l.texture->height());
    const bool snap = AxisAligned(m);
    for (size_t i = 0; i < shown; ++i) {
        const Line& line = l.lines[i];
        const float ox = (boxW - static_cast<float>(line.width)) * align.x;
        for (const Segment& seg : line.segments) {
            if (seg.w <= 0) continue;
            Color c = base;
            if (const RichRun& run = l.runs[static_cast<size_t>(seg.run)]; run.hasColor) {
                const Color t = tint();
                c = {run.color.r * t.r, run.color.g * t.g, run.color.b * t.b, run.color.a * base.a};
            }
            const float x0 = ox + static_cast<float>(seg.x), x1 = x0 + static_cast<float>(seg.w);
            const float y0 = oy + static_cast<float>(i * static_cast<size_t>(l.lineSkip)), y1 = y0 + static_cast<float>(l.lineSkip);
            auto at = [&](float px, float py) { return m.MultiplyPoint({r.x + px / s, r.y + py / s, 0}).xy(); };
            const float u0 = static_cast<float>(seg.x) / texW, u1 = static_cast<float>(seg.x + seg.w) / texW;
            const float v0 = static_cast<float>(i * static_cast<size_t>(l.lineSkip)) / texH;
            const float v1 = v0 + static_cast<float>(l.lineSkip) / texH;
            Vertex q[4] = {{at(x0, y0), c, {u0, v0}}, {at(x1, y0), c, {u1, v0}}, {at(x1, y1), c, {u1, v1}},
                           {at(x0, y1), c, {u0, v1}}};
            if (snap) {
                // Whole pixels keep glyphs sharp.
                const Vec2 d{std::round(q[0].position.x) - q[0].position.x, std::round(q[0].position.y) - q[0].position.y};
                for (auto& v : q) v.position += d;
            }
            UiDraw::Quad(l.texture.get(), q);
        }
    }
}

int Text::lineCount() {
    Prepare();
    return static_cast<int>(layout_.lines.size());
}

Vec2 Text::PreferredSize() {
    TTF_Font* font = Font::Get(PixelSize(), bold);
    if (!font) return {};
    const std::string plain = richText ? RichText::Strip(text) : text;
    int widest = 0, lines = 0;
    for (size_t start = 0;;) {
        const size_t end = plain.find('\n', start);
        widest = std::max(widest, Measure(font, plain.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        ++lines;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const float skip = static_cast<float>(std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * lineSpacing))));
    const float s = Scale();
    return {static_cast<float>(widest) / s, static_cast<float>(lines) * skip / s};
}

Vec2 Text::CaretOffset(size_t byteIndex, float* lineHeight) {
    TTF_Font* font = Font::Get(PixelSize(), bold);
    if (!font) return {};
    Prepare();
    byteIndex = std::min(byteIndex, text.size());
    const float s = Scale();
    const Rect& r = rectTransform()->rect();
    const int skip = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * lineSpacing)));
    size_t lineIndex = 0, lineStart = 0;
    for (size_t i = 0; i < byteIndex; ++i)
        if (text[i] == '\n') {
            ++lineIndex;
            lineStart = i + 1;
        }
    const size_t lines = std::max<size_t>(1, layout_.lines.size());
    const int lineWidth = lineIndex < layout_.lines.size() ? layout_.lines[lineIndex].width : 0;
    const Vec2 align = AlignmentFactor(alignment);
    const float ox = (r.w * s - static_cast<float>(lineWidth)) * align.x;
    const float oy = (r.h * s - static_cast<float>(lines * static_cast<size_t>(skip))) * align.y;
    const float x = ox + static_cast<float>(Measure(font, text.substr(lineStart, byteIndex - lineStart)));
    const float y = oy + static_cast<float>(lineIndex * static_cast<size_t>(skip));
    if (lineHeight) *lineHeight = static_cast<float>(skip) / s;
    return {x / s, y / s};
}

}  // namespace engine
