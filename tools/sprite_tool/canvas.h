#pragma once
// A picture of float pixels (premultiplied alpha) that shapes are painted
// into, saved as PNG through SDL_image.
#include <functional>
#include <string>
#include <vector>

#include "tools/sprite_tool/geometry.h"
#include "tools/sprite_tool/shape.h"

namespace sprite_tool {

// Straight (not premultiplied) colour, channels 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Rgba() = default;
    constexpr Rgba(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Rgba&) const = default;
};

// From 0xRRGGBB.
constexpr Rgba Hex(unsigned rgb, float a = 1) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}
Rgba Mix(Rgba a, Rgba b, float t);
Rgba WithAlpha(Rgba c, float a);
// Toward white (amount > 0) or black (amount < 0).
Rgba Lighter(Rgba c, float amount);
float Luma(Rgba c);

// Colour at a point.
using Paint = std::function<Rgba(V2)>;
Paint Solid(Rgba c);
Paint Linear(V2 from, Rgba a, V2 to, Rgba b);
Paint Radial(V2 centre, float radius, Rgba inner, Rgba outer);

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int width() const { return w_; }
    int height() const { return h_; }

    // Paints over what is there; opacity scales the paint's alpha.
    void Fill(const Shape& shape, const Paint& paint, float opacity = 1);
    void Fill(const Shape& shape, Rgba colour, float opacity = 1) { Fill(shape, Solid(colour), opacity); }
    // The whole picture, as with a huge rectangle.
    void Flood(const Paint& paint);
    // Another canvas over this one with its top-left at (x, y).
    void Draw(const Canvas& src, int x, int y, float opacity = 1);
    // A box of this canvas scaled down by a whole factor, averaging pixels.
    Canvas Shrunk(int factor) const;
    // The whole canvas scaled to width x height; each pixel the mean of the area it covers.
    Canvas Resized(int width, int height) const;
    Canvas Cropped(int x, int y, int width, int height) const;
    // The smallest box holding every pixel with alpha above the threshold;
    // empty (x1 < x0) for a clear canvas. Whole pixels, x1 and y1 exclusive.
    Box ContentBounds(float alpha = 1.0f / 255) const;
    // Runs every pixel through f (straight colour in and out).
    void Map(const std::function<Rgba(Rgba, int x, int y)>& f);

    // Straight colour of a pixel.
    Rgba At(int x, int y) const;
    // Sum of alpha over the canvas (for tests of coverage).
    double AlphaSum() const;

    // 8-bit RGBA rows, top first.
    std::vector<unsigned char> Bytes() const;
    // False with the reason when SDL cannot write the file.
    bool SavePng(const std::string& path, std::string* error) const;
    // A picture from a file SDL_image reads; empty (0 x 0) with the reason when it cannot.
    static Canvas Load(const std::string& path, std::string* error);

private:
    struct Px {
        float r = 0, g = 0, b = 0, a = 0;  // premultiplied
    };
    int w_ = 0, h_ = 0;
    std::vector<Px> px_;
};

}  // namespace sprite_tool
