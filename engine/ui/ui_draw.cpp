/*
 * Passes triangles to the renderer, first cutting them to a rectangle when one is set. The clip is
 * shared state: SetClip copies the rect, which then applies to every later call until it is
 * changed. Clipped triangles gather in reused buffers and go out as one draw call, while unclipped
 * ones go straight through.
 */
#include "engine/ui/ui_draw.h"

#include <vector>

#include "engine/render/polygon_clip.h"

namespace engine {

namespace {

struct DrawState {
    bool clipped = false;
    Rect clip;
    std::vector<Vertex> verts;
    std::vector<int> idx;
    std::vector<Vertex> polyA, polyB;
};

DrawState& D() {
    static DrawState d;
    return d;
}

void ClipTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Rect& r) {
    auto& d = D();
    const float x0 = r.x, x1 = r.x + r.w, y0 = r.y, y1 = r.y + r.h;
    auto in = [&](const Vertex& v) { return v.position.x >= x0 && v.position.x <= x1 && v.position.y >= y0 && v.position.y <= y1; };
    // Points on the border count as inside, so a triangle that just fits is copied uncut.
    if (in(a) && in(b) && in(c)) {
        const int base = static_cast<int>(d.verts.size());
        d.verts.insert(d.verts.end(), {a, b, c});
        d.idx.insert(d.idx.end(), {base, base + 1, base + 2});
        return;
    }
    d.polyA = {a, b, c};
    // The share of the way from pa to pb at which the edge lies: from -10 to 30 with the edge at 0
    // gives 10 / 40 = 0.25.
    auto t = [](float pa, float pb, float edge) { return (edge - pa) / (pb - pa); };
    // The four cuts pass the polygon back and forth between the two buffers, so the last one
    // leaves the result in polyA.
    ClipPolygonEdge(d.polyA, d.polyB, [&](const Vertex& v) { return v.position.x >= x0; },
                    [&](const Vertex& p, const Vertex& q) { return t(p.position.x, q.position.x, x0); });
    ClipPolygonEdge(d.polyB, d.polyA, [&](const Vertex& v) { return v.position.x <= x1; },
                    [&](const Vertex& p, const Vertex& q) { return t(p.position.x, q.position.x, x1); });
    ClipPolygonEdge(d.polyA, d.polyB, [&](const Vertex& v) { return v.position.y >= y0; },
                    [&](const Vertex& p, const Vertex& q) { return t(p.position.y, q.position.y, y0); });
    ClipPolygonEdge(d.polyB, d.polyA, [&](const Vertex& v) { return v.position.y <= y1; },
                    [&](const Vertex& p, const Vertex& q) { return t(p.position.y, q.position.y, y1); });
    if (d.polyA.size() < 3) return;
    const int base = static_cast<int>(d.verts.size());
    d.verts.insert(d.verts.end(), d.polyA.begin(), d.polyA.end());
    // The cut shape is convex, so a fan from its first corner fills it: five corners give (0,1,2),
    // (0,2,3) and (0,3,4).
    for (int i = 1; i + 1 < static_cast<int>(d.polyA.size()); ++i) d.idx.insert(d.idx.end(), {base, base + i, base + i + 1});
}

}  // namespace

void UiDraw::SetClip(const Rect* clip) {
    D().clipped = clip != nullptr;
    if (clip) D().clip = *clip;
}

void UiDraw::Triangles(const Texture* tex, const Vertex* v, int nv, const int* idx, int ni, BlendMode blend) {
    auto& d = D();
    if (!d.clipped) {
        Graphics::DrawTriangles(tex, v, nv, idx, ni, blend);
        return;
    }
    if (d.clip.w <= 0 || d.clip.h <= 0) return;
    d.verts.clear();
    d.idx.clear();
    const int n = idx ? ni : nv;
    for (int i = 0; i + 2 < n; i += 3) {
        const int a = idx ? idx[i] : i, b = idx ? idx[i + 1] : i + 1, c = idx ? idx[i + 2] : i + 2;
        // A triangle with an index outside the vertex array is dropped, and the rest still draw.
        if (a < 0 || b < 0 || c < 0 || a >= nv || b >= nv || c >= nv) continue;
        ClipTriangle(v[a], v[b], v[c], d.clip);
    }
    if (!d.idx.empty())
        Graphics::DrawTriangles(tex, d.verts.data(), static_cast<int>(d.verts.size()), d.idx.data(),
                                static_cast<int>(d.idx.size()), blend);
}

void UiDraw::Quad(const Texture* tex, const Vertex corners[4], BlendMode blend) {
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    Triangles(tex, corners, 4, kIndices, 6, blend);
}

}  // namespace engine
