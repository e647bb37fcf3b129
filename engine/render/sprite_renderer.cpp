#include "engine/render/sprite_renderer.h"

#include <vector>

#include "engine/render/polygon_clip.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/sprite_mask.h"

namespace engine {

void SpriteRenderer::WorldCorners(Vec3 out[4]) const {
    // Flips mirror about the pivot, so a flipped character keeps its feet in place.
    sprite_->LocalCorners(flipX, flipY, out);
    const Mat4 m = WorldMatrix(transform());
    for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(out[i]);
}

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
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    if (maskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
        DrawInsideMasks(view, batch, uvs, color * materialColor());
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
        Vec3 world[4];
        if (!mask->WorldCorners(world)) continue;
        Vec2 window[4];
        bool behind = false;
        for (int i = 0; i < 4; ++i) {
            const Vec3 p = view.WorldToScreen(world[i]);
            behind |= !view.orthographic() && p.z <= 0;
            window[i] = {p.x, p.y};
        }
        if (behind) continue;
        poly.assign(quad, quad + 4);
        ClipPolygonToConvex(poly, scratch, window, 4);
        if (!poly.empty()) batch.AddPolygon(sprite_->texture.get(), blendMode(), poly.data(), static_cast<int>(poly.size()));
    }
}

}  // namespace engine
