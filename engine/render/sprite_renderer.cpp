#include "engine/render/sprite_renderer.h"

#include "engine/render/sprite_batch.h"

namespace engine {

void SpriteRenderer::WorldCorners(Vec3 out[4]) const {
    const Sprite& s = *sprite_;
    const float w = s.rect.w / s.pixelsPerUnit, h = s.rect.h / s.pixelsPerUnit;
    float left = -s.pivot.x * w, right = left + w;
    float bottom = -s.pivot.y * h, top = bottom + h;
    // Flips mirror about the pivot, so a flipped character keeps its feet in place.
    if (flipX) left = -left, right = -right;
    if (flipY) bottom = -bottom, top = -top;
    const Mat4 m = WorldMatrix(transform());
    out[0] = m.MultiplyPoint({left, top, 0});
    out[1] = m.MultiplyPoint({right, top, 0});
    out[2] = m.MultiplyPoint({right, bottom, 0});
    out[3] = m.MultiplyPoint({left, bottom, 0});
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
    view.DrawQuad(batch, sprite_->texture.get(), blendMode(), corners_, uvs, color * materialColor());
}

}  // namespace engine
