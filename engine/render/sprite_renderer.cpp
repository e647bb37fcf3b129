/*
 * Draws a sprite as a textured quad, or as polygons cut against the sprite masks. Prepare caches
 * the world corners once per pass, and Draw then projects that cache for each camera, so moving
 * the transform between the two has no effect until the next Prepare. Masked sprites are projected
 * to output pixels first and clipped there.
 */
#include "engine/render/sprite_renderer.h"

#include <vector>

#include "engine/render/polygon_clip.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/sprite_mask.h"

namespace engine {

namespace {

// The mask's window in output pixels; false without one, or behind a perspective camera.
bool MaskWindow(const CameraView& view, const SpriteMask& mask, Vec2 window[4]) {
    Vec3 world[4];
    if (!mask.WorldCorners(world)) return false;
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = view.WorldToScreen(world[i]);
        // A corner at or behind a perspective camera has no usable projection, so the whole window
        // is given up rather than cut.
        if (!view.orthographic() && p.z <= 0) return false;
        window[i] = {p.x, p.y};
    }
    return true;
}

}  // namespace

void SpriteRenderer::WorldCorners(Vec3 out[4]) const {
    // Flips mirror about the pivot, so a flipped character keeps its feet in place.
    sprite_->LocalCorners(flipX, flipY, out);
    const Mat4 m = WorldMatrix(transform());
    for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(out[i]);
}

// Works from the current transform and leaves the corner cache alone, unlike Prepare.
Bounds SpriteRenderer::bounds() const {
    Bounds b;
    if (!sprite_) return b;
    Vec3 c[4];
    WorldCorners(c);
    for (const Vec3& p : c) b.Encapsulate(p);
    return b;
}

Bounds SpriteRenderer::Prepare() {
    Bounds b;
    if (!sprite_) return b;
    WorldCorners(corners_);
    for (const Vec3& p : corners_) b.Encapsulate(p);
    return b;
}

void SpriteRenderer::Draw(const CameraView& view, SpriteBatch& batch) const {
    if (!sprite_) return;
    const Rect uv = sprite_->uvRect();
    // Listed in the same order as the corners. Flips move the corners and leave these coordinates
    // as they are, which is what mirrors the picture.
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    if (maskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
        DrawInsideMasks(view, batch, uvs, color * materialColor());
        return;
    }
    // With no masks listed there is nothing to cut away, so the sprite takes the plain quad path
    // below.
    if (maskInteraction == SpriteMaskInteraction::VisibleOutsideMask && !SpriteMask::all().empty()) {
        DrawOutsideMasks(view, batch, uvs, color * materialColor());
        return;
    }
    view.DrawQuad(batch, sprite_->texture.get(), blendMode(), corners_, uvs, color * materialColor());
}

void SpriteRenderer::DrawInsideMasks(const CameraView& view, SpriteBatch& batch, const Vec2 uvs[4], Color color) const {
    // Cut on the CPU in output pixels, as UI masks are.
    static std::vector<Vertex> poly, scratch;
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = view.WorldToScreen(corners_[i]);
        if (!view.orthographic() && p.z <= 0) return;  // behind a perspective camera
        quad[i] = {{p.x, p.y}, color, uvs[i]};
    }
    for (const SpriteMask* mask : SpriteMask::all()) {
        Vec2 window[4];
        if (!MaskWindow(view, *mask, window)) continue;
        // Clipping changes poly, so each mask starts again from the full quad.
        poly.assign(quad, quad + 4);
        ClipPolygonToConvex(poly, scratch, window, 4);
        if (!poly.empty()) batch.AddPolygon(sprite_->texture.get(), blendMode(), poly.data(), static_cast<int>(poly.size()));
    }
}

void SpriteRenderer::DrawOutsideMasks(const CameraView& view, SpriteBatch& batch, const Vec2 uvs[4], Color color) const {
    // What lies outside a convex window is cut into pieces, one beyond each of its edges in turn;
    // every further mask cuts the pieces left by the ones before it.
    std::vector<std::vector<Vertex>> pieces(1);
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = view.WorldToScreen(corners_[i]);
        if (!view.orthographic() && p.z <= 0) return;
        pieces[0].push_back({{p.x, p.y}, color, uvs[i]});
    }
    std::vector<Vertex> scratch;
    for (const SpriteMask* mask : SpriteMask::all()) {
        Vec2 window[4];
        if (!MaskWindow(view, *mask, window)) continue;
        float area = 0;
        // Sums to twice the signed area. Its sign gives the winding, which a mirrored transform
        // can reverse; multiplying by side makes dist positive inside the window either way.
        for (int i = 0; i < 4; ++i) area += window[i].x * window[(i + 1) % 4].y - window[(i + 1) % 4].x * window[i].y;
        // A window collapsed to a line or point covers nothing, and its winding is undefined.
        if (area == 0) continue;
        const float side = area > 0 ? 1.0f : -1.0f;
        std::vector<std::vector<Vertex>> kept;
        for (std::vector<Vertex>& rest : pieces) {
            // Each edge splits off what lies beyond it into kept and passes the inner rest to the
            // next edge. For a window of 0 to 10 on both axes and a sprite spanning x -5 to 15 and
            // y 2 to 8, the strips from 10 to 15 and from -5 to 0 are kept. What remains after the
            // fourth edge is inside the mask and is dropped.
            for (int e = 0; e < 4 && rest.size() >= 3; ++e) {
                const Vec2 a = window[e], b = window[(e + 1) % 4];
                auto dist = [&](const Vertex& v) {
                    return side * ((b.x - a.x) * (v.position.y - a.y) - (b.y - a.y) * (v.position.x - a.x));
                };
                // The fraction of the way from p to q at which dist reaches zero: distances of 30
                // and -10 give 0.75. The ends must lie on different sides, or the divisor could be
                // zero.
                auto cross = [&](const Vertex& p, const Vertex& q) { return dist(p) / (dist(p) - dist(q)); };
                ClipPolygonEdge(rest, scratch, [&](const Vertex& v) { return dist(v) <= 0; }, cross);
                if (scratch.size() >= 3) kept.push_back(scratch);
                ClipPolygonEdge(rest, scratch, [&](const Vertex& v) { return dist(v) > 0; }, cross);
                rest.swap(scratch);
            }
        }
        // A sprite wholly covered leaves no pieces, so later masks and the drawing loop have
        // nothing to do.
        pieces.swap(kept);
    }
    for (const std::vector<Vertex>& piece : pieces)
        batch.AddPolygon(sprite_->texture.get(), blendMode(), piece.data(), static_cast<int>(piece.size()));
}

}  // namespace engine
