/*
 * Does the pixel work: paints give a colour at a point, and a canvas composites, rescales,
 * measures, loads and saves. Pixels are stored premultiplied, so blending and averaging work
 * channel by channel, while paints, At and Map deal in straight colour and convert at the border.
 * Painting calls layer over what is there, so their order decides what shows; Shrunk, Resized and
 * Cropped return a new canvas and leave their source alone. Bytes makes straight 8-bit RGBA, which
 * SavePng hands to SDL, and Load goes the other way.
 */
#include "tools/sprite_tool/canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

namespace sprite_tool {

Rgba Mix(Rgba a, Rgba b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Rgba WithAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

Rgba Lighter(Rgba c, float amount) {
    const Rgba target = amount >= 0 ? Rgba{1, 1, 1, c.a} : Rgba{0, 0, 0, c.a};
    return Mix(c, target, std::fabs(amount));
}

float Luma(Rgba c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

Paint Solid(Rgba c) {
    return [c](V2) { return c; };
}

// Projects the point onto the line between the two ends: from (0, 0) to (10, 0), the point (5, 7)
// gives 50 / 100, an even mix. Points past either end take that end's colour, and the floor on
// len2 keeps equal ends from dividing by zero.
Paint Linear(V2 from, Rgba a, V2 to, Rgba b) {
    const V2 d = to - from;
    const float len2 = std::max(Dot(d, d), 1e-6f);
    return [=](V2 p) { return Mix(a, b, Clamp01(Dot(p - from, d) / len2)); };
}

Paint Radial(V2 centre, float radius, Rgba inner, Rgba outer) {
    return [=](V2 p) { return Mix(inner, outer, Clamp01(Len(p - centre) / std::max(radius, 1e-3f))); };
}

Canvas::Canvas(int width, int height) : w_(width), h_(height), px_(static_cast<size_t>(width) * height) {}

void Canvas::Fill(const Shape& shape, const Paint& paint, float opacity) {
    if (shape.empty()) return;
    // Only pixels near the shape's bounds are tried, clipped to the canvas. The upper limits are
    // exclusive: a b.x1 of 10.2 rounds up to 11, plus one is 12, so column 11 is the last.
    const Box b = shape.bounds().Grown(1);
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x0))), x1 = std::min(w_, static_cast<int>(std::ceil(b.x1)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(b.y0))), y1 = std::min(h_, static_cast<int>(std::ceil(b.y1)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const V2 p{x + 0.5f, y + 0.5f};
            // The shape's value acts as a distance in pixels, negative inside: -0.5 or less covers
            // fully, 0 covers half and 0.5 or more not at all, which gives an edge one pixel wide.
            const float cover = Clamp01(0.5f - shape(p));
            if (cover <= 0) continue;
            const Rgba c = paint(p);
            const float a = c.a * cover * opacity;
            if (a <= 0) continue;
            Px& d = px_[static_cast<size_t>(y) * w_ + x];
            d.r = c.r * a + d.r * (1 - a);
            d.g = c.g * a + d.g * (1 - a);
            d.b = c.b * a + d.b * (1 - a);
            d.a = a + d.a * (1 - a);
        }
}

void Canvas::Flood(const Paint& paint) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const Rgba c = paint(V2{x + 0.5f, y + 0.5f});
            Px& d = px_[static_cast<size_t>(y) * w_ + x];
            d.r = c.r * c.a + d.r * (1 - c.a);
            d.g = c.g * c.a + d.g * (1 - c.a);
            d.b = c.b * c.a + d.b * (1 - c.a);
            d.a = c.a + d.a * (1 - c.a);
        }
}

void Canvas::Draw(const Canvas& src, int ox, int oy, float opacity) {
    for (int y = 0; y < src.h_; ++y) {
        const int ty = y + oy;
        if (ty < 0 || ty >= h_) continue;
        for (int x = 0; x < src.w_; ++x) {
            const int tx = x + ox;
            if (tx < 0 || tx >= w_) continue;
            const Px& s = src.px_[static_cast<size_t>(y) * src.w_ + x];
            const float a = s.a * opacity;
            if (a <= 0) continue;
            Px& d = px_[static_cast<size_t>(ty) * w_ + tx];
            // The source colour already holds its own alpha, so it is scaled by opacity alone;
            // using a would apply alpha twice. A source red of 0.5 at alpha 0.5 and opacity 0.5
            // adds 0.25 to both.
            d.r = s.r * opacity + d.r * (1 - a);
            d.g = s.g * opacity + d.g * (1 - a);
            d.b = s.b * opacity + d.b * (1 - a);
            d.a = a + d.a * (1 - a);
        }
    }
}

Canvas Canvas::Shrunk(int f) const {
    f = std::max(1, f);
    // Whole division drops leftover pixels at the right and bottom: a width of 10 shrunk by 4
    // gives 2 columns and skips the last 2 source columns.
    Canvas out(w_ / f, h_ / f);
    const float n = static_cast<float>(f * f);
    for (int y = 0; y < out.h_; ++y)
        for (int x = 0; x < out.w_; ++x) {
            Px sum;
            for (int j = 0; j < f; ++j)
                for (int i = 0; i < f; ++i) {
                    const Px& s = px_[static_cast<size_t>(y * f + j) * w_ + x * f + i];
                    sum.r += s.r, sum.g += s.g, sum.b += s.b, sum.a += s.a;
                }
            out.px_[static_cast<size_t>(y) * out.w_ + x] = {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
        }
    return out;
}

namespace {

// For each of `to` pixels along a line of `from`: the source pixels it covers and how much of each.
struct Span {
    int first = 0;
    std::vector<float> weights;
};
// Each target pixel covers from / to source pixels, and its weights are shares of that, adding up
// to about 1. Going from 3 to 2, pixel 0 covers 0 to 1.5 and weighs sources 0 and 1 by 2/3 and
// 1/3; pixel 1 starts at source 1 with 1/3, then 2/3.
std::vector<Span> Spans(int from, int to) {
    std::vector<Span> spans(static_cast<size_t>(std::max(to, 0)));
    const double f = static_cast<double>(from) / std::max(to, 1);
    for (int i = 0; i < to; ++i) {
        const double a = i * f, b = (i + 1) * f;
        Span& s = spans[static_cast<size_t>(i)];
        s.first = static_cast<int>(std::floor(a));
        // The test against from keeps a b that was rounded slightly too high from reaching past
        // the last source pixel.
        for (int j = s.first; j < from && j < b; ++j)
            s.weights.push_back(static_cast<float>((std::min(b, j + 1.0) - std::max(a, static_cast<double>(j))) / f));
    }
    return spans;
}

}  // namespace

Canvas Canvas::Resized(int width, int height) const {
    const std::vector<Span> across = Spans(w_, width), down = Spans(h_, height);
    // Rows first, then columns; premultiplied, so edges keep their colour.
    Canvas rows(width, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < width; ++x) {
            const Span& s = across[static_cast<size_t>(x)];
            Px sum;
            for (size_t k = 0; k < s.weights.size(); ++k) {
                const Px& p = px_[static_cast<size_t>(y) * w_ + s.first + static_cast<int>(k)];
                const float w = s.weights[k];
                sum.r += p.r * w, sum.g += p.g * w, sum.b += p.b * w, sum.a += p.a * w;
            }
            rows.px_[static_cast<size_t>(y) * width + x] = sum;
        }
    Canvas out(width, height);
    for (int y = 0; y < height; ++y) {
        const Span& s = down[static_cast<size_t>(y)];
        for (int x = 0; x < width; ++x) {
            Px sum;
            for (size_t k = 0; k < s.weights.size(); ++k) {
                const Px& p = rows.px_[static_cast<size_t>(s.first + static_cast<int>(k)) * width + x];
                const float w = s.weights[k];
                sum.r += p.r * w, sum.g += p.g * w, sum.b += p.b * w, sum.a += p.a * w;
            }
            out.px_[static_cast<size_t>(y) * width + x] = sum;
        }
    }
    return out;
}

Canvas Canvas::Cropped(int cx, int cy, int cw, int ch) const {
    Canvas out(cw, ch);
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
            const int sx = cx + x, sy = cy + y;
            if (sx >= 0 && sy >= 0 && sx < w_ && sy < h_)
                out.px_[static_cast<size_t>(y) * cw + x] = px_[static_cast<size_t>(sy) * w_ + sx];
        }
    return out;
}

Box Canvas::ContentBounds(float alpha) const {
    int x0 = w_, y0 = h_, x1 = -1, y1 = -1;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (px_[static_cast<size_t>(y) * w_ + x].a > alpha) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // x1 is still -1 only if no pixel passed. Otherwise one is added to make the far edges
    // exclusive: a lone pixel at (3, 5) gives 3, 5, 4, 6.
    if (x1 < 0) return {};
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 + 1), static_cast<float>(y1 + 1)};
}

void Canvas::Map(const std::function<Rgba(Rgba, int, int)>& f) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            Px& d = px_[static_cast<size_t>(y) * w_ + x];
            // Clear pixels have no colour to hand over, so f never sees them and cannot paint them
            // in.
            if (d.a <= 0) continue;
            const Rgba c = f(At(x, y), x, y);
            const float a = Clamp01(c.a);
            d = {Clamp01(c.r) * a, Clamp01(c.g) * a, Clamp01(c.b) * a, a};
        }
}

// x and y must lie inside the canvas, as the index is not checked. Dividing by alpha gets the
// straight colour back, and clear pixels return early because they would divide by zero.
Rgba Canvas::At(int x, int y) const {
    const Px& p = px_[static_cast<size_t>(y) * w_ + x];
    if (p.a <= 0) return {0, 0, 0, 0};
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

double Canvas::AlphaSum() const {
    double sum = 0;
    for (const Px& p : px_) sum += p.a;
    return sum;
}

std::vector<unsigned char> Canvas::Bytes() const {
    std::vector<unsigned char> out(px_.size() * 4);
    auto byte = [](float v) { return static_cast<unsigned char>(std::lround(Clamp01(v) * 255)); };
    for (size_t i = 0; i < px_.size(); ++i) {
        const Px& p = px_[i];
        const float a = Clamp01(p.a);
        const unsigned char ab = byte(a);
        // The skip also guards the divisions below: an alpha under half a step, such as 0.001,
        // rounds to 0 and is dropped before anything is divided by it.
        if (ab == 0) continue;  // clear pixels stay all zero, which packs best
        out[i * 4 + 0] = byte(p.r / a);
        out[i * 4 + 1] = byte(p.g / a);
        out[i * 4 + 2] = byte(p.b / a);
        out[i * 4 + 3] = ab;
    }
    return out;
}

bool Canvas::SavePng(const std::string& path, std::string* error) const {
    std::vector<unsigned char> bytes = Bytes();
    // The surface only borrows the buffer, so bytes must outlive it; freeing the surface leaves
    // the pixels to the vector.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), w_, h_, 32, w_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok && error) *error = IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

Canvas Canvas::Load(const std::string& path, std::string* error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return {};
    }
    // RGBA32 puts the bytes in r, g, b, a order on any machine, whatever the file's own format.
    // The loaded surface is freed before the check, so a failed conversion does not leak it.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        if (error) *error = SDL_GetError();
        return {};
    }
    Canvas out(s->w, s->h);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond w * 4 bytes.
        const auto* row = static_cast<const unsigned char*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const float a = row[x * 4 + 3] / 255.0f;
            out.px_[static_cast<size_t>(y) * s->w + x] = {row[x * 4] / 255.0f * a, row[x * 4 + 1] / 255.0f * a,
                                                           row[x * 4 + 2] / 255.0f * a, a};
        }
    }
    SDL_FreeSurface(s);
    return out;
}

}  // namespace sprite_tool
