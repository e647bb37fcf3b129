#pragma once
// Cutting convex polygons of output vertices on the CPU (Sutherland-Hodgman),
// for UI masks and sprite masks alike.
#include <vector>

#include "engine/render/graphics.h"

namespace engine {

inline Vertex MixVertex(const Vertex& a, const Vertex& b, float t) {
    return {{Lerp(a.position.x, b.position.x, t), Lerp(a.position.y, b.position.y, t)},
            Lerp(a.color, b.color, t),
            {Lerp(a.uv.x, b.uv.x, t), Lerp(a.uv.y, b.uv.y, t)}};
}

// Keeps the part of the polygon on the inside of one edge: inside(v) says
// whether a vertex is kept, cross(a, b) where along a-b the edge is crossed.
template <class Inside, class Cross>
void ClipPolygonEdge(const std::vector<Vertex>& in, std::vector<Vertex>& out, Inside inside, Cross cross) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        const Vertex& a = in[i];
        const Vertex& b = in[(i + 1) % in.size()];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out.push_back(a);
        if (ia != ib) out.push_back(MixVertex(a, b, cross(a, b)));
    }
}

// Cuts the polygon in `poly` to a convex window (points in either winding);
// the result is left in `poly` (empty when nothing is left). `scratch` is working room.
inline void ClipPolygonToConvex(std::vector<Vertex>& poly, std::vector<Vertex>& scratch, const Vec2* window, int n) {
    float area = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2 a = window[i], b = window[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    if (area == 0 || n < 3) {
        poly.clear();
        return;
    }
    const float side = area > 0 ? 1.0f : -1.0f;
    for (int i = 0; i < n && !poly.empty(); ++i) {
        const Vec2 a = window[i], b = window[(i + 1) % n];
        // Signed distance (scaled) of a point from the edge, positive inside.
        auto dist = [&](const Vertex& v) {
            return side * ((b.x - a.x) * (v.position.y - a.y) - (b.y - a.y) * (v.position.x - a.x));
        };
        ClipPolygonEdge(poly, scratch, [&](const Vertex& v) { return dist(v) >= 0; },
                        [&](const Vertex& p, const Vertex& q) { return dist(p) / (dist(p) - dist(q)); });
        poly.swap(scratch);
    }
    if (poly.size() < 3) poly.clear();
}

}  // namespace engine
