/*
 * Supplies the drawing code with a 2D vector, angle and easing helpers, and a box for bounds.
 * Values are passed and returned as copies, and only += changes its left side. Functions that take
 * degrees convert to radians inside, so callers never mix the two. The box carries its own empty
 * state, which its combining methods check before they use the edges.
 */
#pragma once
// Plain 2D values for drawing: pixels, y down, angles in degrees.
#include <algorithm>
#include <cmath>

namespace sprite_tool {

constexpr float kPi = 3.14159265358979f;

struct V2 {
    float x = 0, y = 0;
    constexpr V2() = default;
    constexpr V2(float x_, float y_) : x(x_), y(y_) {}
    constexpr V2 operator+(V2 o) const { return {x + o.x, y + o.y}; }
    constexpr V2 operator-(V2 o) const { return {x - o.x, y - o.y}; }
    constexpr V2 operator-() const { return {-x, -y}; }
    constexpr V2 operator*(float s) const { return {x * s, y * s}; }
    constexpr V2 operator*(V2 o) const { return {x * o.x, y * o.y}; }
    constexpr V2 operator/(float s) const { return {x / s, y / s}; }
    constexpr V2 operator/(V2 o) const { return {x / o.x, y / o.y}; }
    constexpr V2& operator+=(V2 o) { x += o.x; y += o.y; return *this; }
    constexpr bool operator==(const V2&) const = default;
};

inline float Dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(V2 a, V2 b) { return a.x * b.y - a.y * b.x; }
inline float Len(V2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
// Lengths up to 1e-6 give the zero vector instead of a division by almost nothing, so the result
// has length 1 or 0.
inline V2 Norm(V2 v) {
    const float l = Len(v);
    return l > 1e-6f ? v / l : V2{0, 0};
}
inline V2 Perp(V2 v) { return {-v.y, v.x}; }
inline V2 Lerp(V2 a, V2 b, float t) { return a + (b - a) * t; }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Eases with flat ends: 0, 0.5 and 1 map to themselves. There is no clamp, and t = 2 gives -4, so
// run doubtful input through Clamp01 first.
inline float Smooth(float t) { return t * t * (3 - 2 * t); }
// Turns v by deg; positive turns clockwise on screen (y down).
inline V2 Rotate(V2 v, float deg) {
    const float r = deg * kPi / 180, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// A unit vector for a limb angle: 0 hangs straight down, 90 points to the
// screen's right, -90 to its left, 180 straight up.
inline V2 Limb(float deg) {
    const float r = deg * kPi / 180;
    return {std::sin(r), std::cos(r)};
}

// An axis-aligned box; empty when x1 < x0.
struct Box {
    float x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    // Equal edges still count as a box, which lets Including() add a single point.
    bool empty() const { return x1 < x0 || y1 < y0; }
    Box Grown(float d) const { return empty() ? *this : Box{x0 - d, y0 - d, x1 + d, y1 + d}; }
    Box Moved(V2 d) const { return empty() ? *this : Box{x0 + d.x, y0 + d.y, x1 + d.x, y1 + d.y}; }
    Box United(const Box& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    // Boxes that don't meet come out empty by themselves: spans 0..2 and 5..8 give x0 = 5, x1 = 2.
    Box Intersected(const Box& o) const {
        if (empty() || o.empty()) return {};
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    Box Including(V2 p) const { return United({p.x, p.y, p.x, p.y}); }
    V2 centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
    V2 size() const { return {x1 - x0, y1 - y0}; }
};

}  // namespace sprite_tool
