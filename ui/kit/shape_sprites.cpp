/*
 * Paints the menus' shapes in memory and hands them out as sprites. Each public call brings its
 * sizes into range where it has any, builds a text key from its arguments and asks Cached, which
 * runs the maker only for a key it has not met. The maker lets Paint call a painter once per pixel
 * centre and wraps the texture in a sprite. Painters of edged shapes work in signed pixel
 * distances, negative inside: max() of two distances keeps their overlap, min() joins them, and
 * Coverage turns the result into a soft alpha edge.
 */
#include "ui/kit/shape_sprites.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace {

using engine::Color;

// Draws a picture pixel by pixel: the painter gives a colour (with coverage in alpha) per pixel centre.
engine::TexturePtr Paint(int w, int h, const std::string& name, const std::function<Color(float x, float y)>& painter) {
    // RGBA32 means the bytes R, G, B, A in memory order on every platform, which the four writes
    // to p rely on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return engine::Texture::White();
    auto* pixels = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color c = painter(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Rows are stepped by pitch, since SDL may pad a row beyond w * 4 bytes.
            uint8_t* p = pixels + y * s->pitch + x * 4;
            // Clamping first lets a painter go past 1, as the highlights in Record can; lround
            // then takes 0.5 to 128.
            p[0] = static_cast<uint8_t>(std::lround(engine::Clamp01(c.r) * 255));
            p[1] = static_cast<uint8_t>(std::lround(engine::Clamp01(c.g) * 255));
            p[2] = static_cast<uint8_t>(std::lround(engine::Clamp01(c.b) * 255));
            p[3] = static_cast<uint8_t>(std::lround(engine::Clamp01(c.a) * 255));
        }
    return engine::Texture::FromSurface(s, name);
}

// How much of a pixel lies inside an edge at signed distance d (negative inside).
float Coverage(float d) { return engine::Clamp01(0.5f - d); }

// The map lives until the program ends and has no lock, so calls must come from one thread. Keys
// need their kind prefix: a ring and a circle of equal size differ in nothing else.
engine::SpritePtr Cached(const std::string& key, const std::function<engine::SpritePtr()>& make) {
    static std::map<std::string, engine::SpritePtr> cache;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    return cache[key] = make();
}

// Three decimals are finer than one 8-bit colour step (about 0.004), so colours that share a key
// look the same once painted.
std::string Key(const char* kind, Color a, Color b = {}) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%s:%.3f,%.3f,%.3f,%.3f:%.3f,%.3f,%.3f,%.3f", kind, a.r, a.g, a.b, a.a, b.r, b.g,
                  b.b, b.a);
    return buf;
}

}  // namespace

engine::SpritePtr ShapeSprites::RoundedPanel(int radius) {
    // Limited before the key is built, so radius 0 and radius 1 share one entry.
    radius = std::max(1, radius);
    return Cached("panel:" + std::to_string(radius), [radius] {
        // Two corners and a 2-pixel middle: radius 8 gives an 18-pixel square whose borders of 8
        // leave those 2 pixels to stretch.
        const int size = radius * 2 + 2;
        const float r = static_cast<float>(radius), half = static_cast<float>(size) * 0.5f;
        auto texture = Paint(size, size, "panel", [=](float x, float y) {
            // Distance to a rounded box whose straight part is the 2-pixel middle.
            const float qx = std::max(std::fabs(x - half) - 1.0f, 0.0f);
            const float qy = std::max(std::fabs(y - half) - 1.0f, 0.0f);
            return Color(1, 1, 1, Coverage(std::sqrt(qx * qx + qy * qy) - r));
        });
        // The sprite is copied so that its borders can be set before it is shared.
        auto sprite = std::make_shared<engine::Sprite>(*engine::Sprite::FromTexture(texture, "panel"));
        for (float& b : sprite->border) b = r;
        return engine::SpritePtr(sprite);
    });
}

engine::SpritePtr ShapeSprites::Disc(int diameter) {
    diameter = std::max(2, diameter);
    return Cached("disc:" + std::to_string(diameter), [diameter] {
        // The 0.5 added in the painter makes coverage r minus the distance, so the soft edge stays
        // within the picture: for diameter 10 it is 1 up to 4 pixels from the centre, 0.5 at 4.5
        // and 0 at 5.
        const float r = static_cast<float>(diameter) * 0.5f;
        auto texture = Paint(diameter, diameter, "disc", [=](float x, float y) {
            return Color(1, 1, 1, Coverage(std::hypot(x - r, y - r) - r + 0.5f));
        });
        return engine::Sprite::FromTexture(texture, "disc");
    });
}

engine::SpritePtr ShapeSprites::DownArrow(int size) {
    size = std::max(8, size);
    return Cached("down-arrow:" + std::to_string(size), [size] {
        // At size 100 the head starts at y 45 with a half-width of 47.5, which is down to 23.75 at
        // y 72.5.
        const float s = static_cast<float>(size), mid = s * 0.5f, headTop = s * 0.45f;
        auto texture = Paint(size, size, "down-arrow", [=](float x, float y) {
            // The head narrows from its top edge to the tip at the bottom.
            const float headHalf = (s - y) / (s - headTop) * mid * 0.95f;
            // Above the head the distance is a plain 1, which has no coverage, so min() leaves the
            // shaft alone there.
            const float head = y >= headTop ? std::fabs(x - mid) - headHalf : 1.0f;
            const float shaft = std::max(std::fabs(x - mid) - s * 0.14f, y < headTop + 1 ? s * 0.04f - y : -1.0f);
            return Color(1, 1, 1, Coverage(std::min(head, shaft)));
        });
        return engine::Sprite::FromTexture(texture, "down-arrow");
    });
}

engine::SpritePtr ShapeSprites::Star(int size) {
    size = std::max(16, size);
    return Cached("star:" + std::to_string(size), [size] {
        const float s = static_cast<float>(size), mid = s * 0.5f, outer = mid * 0.96f, inner = outer * 0.42f;
        float px[10], py[10];
        // Corners go round in steps of 36 degrees from straight up, outer and inner in turn. At
        // size 100 the first is (50, 2) and the inner ones lie about 20 from the centre.
        for (int i = 0; i < 10; ++i) {
            const float a = static_cast<float>(i) * 3.14159265f / 5;
            const float r = i % 2 ? inner : outer;
            px[i] = mid + r * std::sin(a);
            py[i] = mid - r * std::cos(a);
        }
        auto texture = Paint(size, size, "star", [=](float x, float y) {
            // Distance to the outline, negative inside (even-odd crossings).
            float d = s;
            bool inside = false;
            // j trails i by one and starts at the last corner, so the edge that closes the outline
            // is covered too.
            for (int i = 0, j = 9; i < 10; j = i++) {
                const float ex = px[i] - px[j], ey = py[i] - py[j];
                // t is the nearest point along the edge, held between its two ends; the edge has a
                // length above 0 because outer and inner radii differ.
                const float t = engine::Clamp01(((x - px[j]) * ex + (y - py[j]) * ey) / (ex * ex + ey * ey));
                d = std::min(d, std::hypot(x - px[j] - t * ex, y - py[j] - t * ey));
                // The first test passes only when the edge's ends lie on different sides of y, so
                // the division is never by 0.
                if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i])
                    inside = !inside;
            }
            const float signedDistance = inside ? -d : d;
            // The darker rim is 5% of the size deep, 5 pixels at size 100. Pixels outside get the
            // same shade, so the soft edge keeps the rim's colour.
            const float shade = signedDistance > -s * 0.05f ? 0.7f : 1.0f;
            return Color(shade, shade, shade, Coverage(signedDistance));
        });
        return engine::Sprite::FromTexture(texture, "star");
    });
}

engine::SpritePtr ShapeSprites::WarningSign(int size) {
    size = std::max(16, size);
    return Cached("warning:" + std::to_string(size), [size] {
        const float s = static_cast<float>(size), mid = s * 0.5f, top = s * 0.08f, bottom = s * 0.92f;
        auto texture = Paint(size, size, "warning", [=](float x, float y) {
            // The triangle's half-width grows from 0 at the top: at size 100, y 50 gives 42 / 84 *
            // 50 * 0.96 = 24.
            const float half = (y - top) / (bottom - top) * mid * 0.96f;
            const float inside = std::max(std::fabs(x - mid) - half, std::max(top - y, y - bottom));
            // The mark: a bar and a dot, left clear.
            const float bar = std::max(std::fabs(x - mid) - s * 0.05f, std::max(s * 0.34f - y, y - s * 0.66f));
            // At size 100 the dot has radius 6 round y 78, below a bar that runs from y 34 to 66.
            const float dot = std::hypot(x - mid, y - s * 0.78f) - s * 0.06f;
            return Color(1, 1, 1, Coverage(inside) * (1 - Coverage(std::min(bar, dot))));
        });
        return engine::Sprite::FromTexture(texture, "warning");
    });
}

engine::SpritePtr ShapeSprites::Ring(int diameter, int thickness) {
    diameter = std::max(4, diameter);
    // Needs the diameter limited first: at 4 or more its half is at least 2, so the clamp's upper
    // bound stays above its lower one.
    thickness = std::clamp(thickness, 1, diameter / 2);
    return Cached("ring:" + std::to_string(diameter) + ":" + std::to_string(thickness), [diameter, thickness] {
        const float r = static_cast<float>(diameter) * 0.5f, inner = r - static_cast<float>(thickness);
        auto texture = Paint(diameter, diameter, "ring", [=](float x, float y) {
            const float d = std::hypot(x - r, y - r);
            // A gap in the ring makes it read as turning.
            const float angle = std::atan2(y - r, x - r);
            // tail runs from 0 to 1 once round, starting at the left and passing the top. Alpha
            // follows from 0.15 through 0.36 at the top and 0.575 at the right up to 1, then drops
            // back at the left.
            const float tail = engine::Clamp01((angle + engine::kPi) / (2 * engine::kPi));
            return Color(1, 1, 1, Coverage(d - r + 0.5f) * Coverage(inner - d) * (0.15f + 0.85f * tail));
        });
        return engine::Sprite::FromTexture(texture, "ring");
    });
}

engine::SpritePtr ShapeSprites::Circle(int diameter, int thickness) {
    diameter = std::max(4, diameter);
    thickness = std::clamp(thickness, 1, diameter / 2);
    return Cached("circle:" + std::to_string(diameter) + ":" + std::to_string(thickness), [diameter, thickness] {
        // With diameter 10 and thickness 2, r is 5 and inner is 3: the outer edge fades from 4 to
        // 5 and the inner one from 2.5 to 3.5.
        const float r = static_cast<float>(diameter) * 0.5f, inner = r - static_cast<float>(thickness);
        auto texture = Paint(diameter, diameter, "circle", [=](float x, float y) {
            const float d = std::hypot(x - r, y - r);
            return Color(1, 1, 1, Coverage(d - r + 0.5f) * Coverage(inner - d));
        });
        return engine::Sprite::FromTexture(texture, "circle");
    });
}

engine::SpritePtr ShapeSprites::VerticalGradient(Color top, Color bottom) {
    return Cached(Key("gradient", top, bottom), [top, bottom] {
        // Nothing changes across the picture, so 4 pixels of width are enough; the height carries
        // the blend.
        constexpr int kHeight = 256;
        auto texture = Paint(4, kHeight, "gradient", [=](float, float y) {
            return engine::Lerp(top, bottom, y / static_cast<float>(kHeight));
        });
        return engine::Sprite::FromTexture(texture, "gradient");
    });
}

engine::SpritePtr ShapeSprites::Record(Color label, Color accent) {
    return Cached(Key("record", label, accent), [label, accent] {
        constexpr int kSize = 256;
        // In pixels: the disc ends at 126 from the centre, the label at about 46 and the hole at
        // 6.4.
        const float c = kSize * 0.5f, outer = c - 2, labelR = c * 0.36f, hole = c * 0.05f;
        const Color vinyl(0.07f, 0.07f, 0.1f, 1), groove(0.16f, 0.16f, 0.22f, 1);
        auto texture = Paint(kSize, kSize, "record", [=](float x, float y) {
            const float d = std::hypot(x - c, y - c);
            const float angle = std::atan2(y - c, x - c);
            Color col;
            if (d < hole) {
                col = Color(0, 0, 0, 0);
            } else if (d < labelR) {
                // The label, with a lighter half-moon so the spin shows.
                const float shine = 0.12f * (0.5f + 0.5f * std::cos(angle));
                col = Color(label.r + shine, label.g + shine, label.b + shine, 1);
                // A thin accent circle about 33 pixels out, 2.4 wide.
                if (std::fabs(d - labelR * 0.72f) < 1.2f) col = accent;
            } else {
                // A groove 1.3 pixels wide starts at every seventh pixel from the centre, such as
                // 49 to 50.3.
                const bool onGroove = std::fmod(d, 7.0f) < 1.3f;
                col = onGroove ? groove : vinyl;
                // A soft highlight across the grooves.
                const float glint = std::pow(std::max(0.0f, std::cos(2 * (angle - 0.8f))), 12.0f) * 0.35f;
                col = Color(col.r + glint, col.g + glint, col.b + glint, 1);
                if (d > outer - 3) col = Color(accent.r * 0.6f, accent.g * 0.6f, accent.b * 0.6f, 1);
            }
            // Softens both edges: alpha climbs from 0 at 6.9 pixels to 1 at 7.9 round the hole,
            // and falls to 0 across the rim.
            col.a *= Coverage(d - outer) * Coverage(hole - d + 1);
            return col;
        });
        return engine::Sprite::FromTexture(texture, "record");
    });
}
