/*
 * Turns the transform and size into four world corners, then draws the quad as a grid of smaller
 * ones. Prepare stores the corners and Draw reads them, so Prepare has to run first in a frame;
 * bounds works them out afresh and leaves the stored ones alone.
 */
#include "engine/render/quad_renderer3d.h"

#include <algorithm>

#include "engine/render/sprite_batch.h"

namespace engine {

void QuadRenderer3D::WorldCorners(Vec3 out[4]) const {
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    const Mat4 m = WorldMatrix(transform());
    out[0] = m.MultiplyPoint({-hx, hy, 0});
    out[1] = m.MultiplyPoint({hx, hy, 0});
    out[2] = m.MultiplyPoint({hx, -hy, 0});
    out[3] = m.MultiplyPoint({-hx, -hy, 0});
}

Bounds QuadRenderer3D::bounds() const {
    Bounds b;
    Vec3 c[4];
    WorldCorners(c);
    for (const Vec3& p : c) b.Encapsulate(p);
    return b;
}

Bounds QuadRenderer3D::Prepare() {
    Bounds b;
    WorldCorners(corners_);
    for (const Vec3& p : corners_) b.Encapsulate(p);
    return b;
}

void QuadRenderer3D::Draw(const CameraView& view, SpriteBatch& batch) const {
    const Texture* tex = sprite_ ? sprite_->texture.get() : Texture::White().get();
    const Rect uv = sprite_ ? sprite_->uvRect() : Rect{0, 0, 1, 1};
    const Color tint = color * materialColor();
    const int n = std::clamp(subdivisions, 1, 64);
    // Bilinear over the four corners: s runs left to right, t top to bottom.
    auto at = [&](float s, float t) {
        // Corners run clockwise from top-left, so the bottom edge goes from index 3 to index 2.
        const Vec3 top = Lerp(corners_[0], corners_[1], s), bottom = Lerp(corners_[3], corners_[2], s);
        return Lerp(top, bottom, t);
    };
    auto uvAt = [&](float s, float t) { return Vec2{uv.x + uv.w * s, uv.y + uv.h * t}; };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // With 4 subdivisions, cell 1 spans 0.25 to 0.5. Neighbours compute their shared edge
            // from the same fraction, so no gap opens between them.
            const float s0 = static_cast<float>(i) / n, s1 = static_cast<float>(i + 1) / n;
            const float t0 = static_cast<float>(j) / n, t1 = static_cast<float>(j + 1) / n;
            const Vec3 c[4] = {at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)};
            const Vec2 u[4] = {uvAt(s0, t0), uvAt(s1, t0), uvAt(s1, t1), uvAt(s0, t1)};
            view.DrawQuad(batch, tex, blendMode(), c, u, tint);
        }
}

}  // namespace engine
