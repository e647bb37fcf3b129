/*
 * Draws the ring as three bands, dark, light and dark, one inside the other. FocusRing::Draw grows
 * the control's rect by steps, Outline turns each rect into a rounded loop of points, and Band
 * fills the space between two loops. Neighbouring bands share a rect and radius, so they meet
 * exactly.
 */
#include "engine/ui/focus_ring.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/ui_draw.h"

namespace engine {

namespace {

constexpr float kGap = 4;       // canvas units between the control and the ring
constexpr float kBand = 4;      // the light band
constexpr float kEdge = 2;      // the dark edge on each side of it
constexpr float kCorner = 32;   // corner radius at the ring's outside
constexpr int kCornerSteps = 6;
const Color kLight = Color::FromRGBA8(255, 246, 200);
const Color kDark(0.05f, 0.02f, 0.1f, 0.8f);

// A rounded rect's outline, clockwise from the top-left corner's start.
void Outline(const Rect& r, float radius, std::vector<Vec2>& out) {
    out.clear();
    // A small rect cannot take the full radius: 20 by 60 is held to 10. The point count stays 28
    // even at radius 0, which Band needs to pair two outlines by index.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    const Vec2 centres[4] = {{r.x + radius, r.y + radius},
                             {r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius}};
    for (int c = 0; c < 4; ++c) {
        const float start = 3.14159265f * (1.0f + 0.5f * static_cast<float>(c));
        for (int i = 0; i <= kCornerSteps; ++i) {
            const float a = start + 1.5707963f * static_cast<float>(i) / kCornerSteps;
            out.push_back({centres[c].x + radius * std::cos(a), centres[c].y + radius * std::sin(a)});
        }
    }
}

Rect Grow(const Rect& r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

// The band between two rects' rounded outlines, in one colour.
void Band(const Rect& outer, float outerRadius, const Rect& inner, float innerRadius, Color color) {
    // Static to keep their capacity between calls, so Band must not run on two threads at once.
    static std::vector<Vec2> a, b;
    static std::vector<Vertex> verts;
    static std::vector<int> idx;
    Outline(outer, outerRadius, a);
    Outline(inner, innerRadius, b);
    verts.clear();
    idx.clear();
    const int n = static_cast<int>(a.size());
    for (int i = 0; i < n; ++i) {
        // Even indices hold the outer outline, odd ones the inner.
        verts.push_back({a[static_cast<size_t>(i)], color, {0, 0}});
        verts.push_back({b[static_cast<size_t>(i)], color, {0, 0}});
    }
    for (int i = 0; i < n; ++i) {
        // Wraps the last step to point 0, closing the loop.
        const int j = (i + 1) % n;
        idx.insert(idx.end(), {2 * i, 2 * j, 2 * i + 1, 2 * i + 1, 2 * j, 2 * j + 1});
    }
    UiDraw::Triangles(nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
}

}  // namespace

Rect FocusRing::OuterRect(const Rect& around, float scale) {
    const float s = scale > 0 ? scale : 1;
    return Grow(around, (kGap + kBand + kEdge) * s);
}

void FocusRing::Draw(const Rect& around, float scale) {
    const float s = scale > 0 ? scale : 1;
    const Rect outer = OuterRect(around, s);
    // Each radius shrinks by the band it crosses, 32, 30, 26 and 24 at scale 1, against rects
    // grown by 10, 8, 4 and 2, so corners stay as thick as the sides.
    const float r = kCorner * s;
    const Rect lightOut = Grow(around, (kGap + kBand) * s);
    const Rect lightIn = Grow(around, kGap * s);
    const Rect darkIn = Grow(around, (kGap - kEdge) * s);
    const float band = kBand * s, edge = kEdge * s;
    Band(outer, r, lightOut, r - edge, kDark);
    Band(lightOut, r - edge, lightIn, r - edge - band, kLight);
    Band(lightIn, r - edge - band, darkIn, std::max(0.0f, r - 2 * edge - band), kDark);
}

}  // namespace engine
