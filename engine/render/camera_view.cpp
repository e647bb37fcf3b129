/*
 * Maps between world space and output pixels for one fixed camera state, culls boxes and projects
 * quads into a SpriteBatch. The two factories precompute the scale or focal length and the view's
 * extents, and the other methods branch on ortho_ to use the matching set. World y points up and
 * screen y down, hence the sign flips on y throughout. Perspective work goes through camera space,
 * where z is the distance ahead.
 */
#include "engine/render/camera_view.h"

#include "engine/render/sprite_batch.h"

namespace engine {

namespace {
constexpr float kMinDepth = 1e-5f;
}

CameraView CameraView::Orthographic(Rect pixelRect, Vec3 position, float orthographicSize) {
    CameraView v;
    v.rect_ = pixelRect;
    v.ortho_ = true;
    v.center_ = {pixelRect.x + pixelRect.w * 0.5f, pixelRect.y + pixelRect.h * 0.5f};
    v.position_ = position;
    const float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    // Pixels per world unit: a height of 1080 and a size of 5 give 1080 / 10 = 108. The fallback
    // of 1 keeps ScreenToWorld from dividing by zero.
    v.scale_ = pixelRect.h > 0 ? pixelRect.h / (2 * size) : 1;
    v.halfHeight_ = size;
    v.halfWidth_ = pixelRect.h > 0 ? size * pixelRect.w / pixelRect.h : 0;
    v.worldToCamera_ = Mat4::TRS(-position, {}, Vec3::One());
    v.cameraToWorld_ = Mat4::TRS(position, {}, Vec3::One());
    return v;
}

CameraView CameraView::Perspective(Rect pixelRect, const Mat4& cameraToWorld, float fieldOfViewDeg, float nearClip,
                                   float farClip) {
    CameraView v;
    v.rect_ = pixelRect;
    v.ortho_ = false;
    v.center_ = {pixelRect.x + pixelRect.w * 0.5f, pixelRect.y + pixelRect.h * 0.5f};
    v.cameraToWorld_ = cameraToWorld;
    v.worldToCamera_ = cameraToWorld.InverseAffine();
    v.position_ = cameraToWorld.Translation();
    const float fov = std::clamp(fieldOfViewDeg, 1.0f, 179.0f);
    v.tanY_ = std::tan(fov * 0.5f * kDeg2Rad);
    // Pixels per unit of x/z or y/z. At 60 degrees and a height of 1080 this is 540 / 0.577, about
    // 935.
    v.focal_ = pixelRect.h > 0 ? pixelRect.h * 0.5f / v.tanY_ : 1;
    v.tanX_ = pixelRect.h > 0 ? v.tanY_ * pixelRect.w / pixelRect.h : v.tanY_;
    // Keeps near above zero and far beyond near, whatever the caller passes; DrawQuad divides by
    // depths cut at near_.
    v.near_ = nearClip > kMinDepth ? nearClip : kMinDepth;
    v.far_ = farClip > v.near_ ? farClip : v.near_ + 1;
    return v;
}

Vec3 CameraView::WorldToScreen(Vec3 p) const {
    if (ortho_)
        return {center_.x + (p.x - position_.x) * scale_, center_.y - (p.y - position_.y) * scale_, p.z - position_.z};
    const Vec3 c = ToCamera(p);
    // Only the divisor is kept away from zero, with its sign; the returned z is the true depth,
    // negative behind the camera.
    const float z = std::fabs(c.z) < kMinDepth ? (c.z < 0 ? -kMinDepth : kMinDepth) : c.z;
    return {center_.x + c.x / z * focal_, center_.y - c.y / z * focal_, c.z};
}

Vec3 CameraView::ScreenToWorld(Vec3 s) const {
    if (ortho_)
        return {position_.x + (s.x - center_.x) / scale_, position_.y - (s.y - center_.y) / scale_, position_.z + s.z};
    // Undoes the projection by scaling with the depth s.z, so at depth 0 every screen point lands
    // on the camera itself.
    const Vec3 c{(s.x - center_.x) / focal_ * s.z, -(s.y - center_.y) / focal_ * s.z, s.z};
    return cameraToWorld_.MultiplyPoint(c);
}

Ray CameraView::ScreenPointToRay(Vec2 s) const {
    // Orthographic views keep no near plane of their own: the ray starts in the camera's plane.
    if (ortho_) return {ScreenToWorld({s.x, s.y, 0}), {0, 0, 1}};
    // The ray starts on the near plane. Its direction is taken through depth 1, though any
    // positive depth would give the same one.
    return {ScreenToWorld({s.x, s.y, near_}), (ScreenToWorld({s.x, s.y, 1}) - position_).Normalized()};
}

float CameraView::Depth(Vec3 world) const { return ortho_ ? world.z - position_.z : ToCamera(world).z; }

// The orthographic test ignores z. The perspective test may keep a box that is just out of view,
// when its corners lie beyond different sides.
bool CameraView::IsVisible(const Bounds& b) const {
    if (b.empty) return false;
    if (ortho_)
        return b.max.x >= position_.x - halfWidth_ && b.min.x <= position_.x + halfWidth_ &&
               b.max.y >= position_.y - halfHeight_ && b.min.y <= position_.y + halfHeight_;
    // Outside when all eight corners are beyond the same side of the view.
    int out[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        const Vec3 w{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z};
        const Vec3 c = ToCamera(w);
        out[0] += c.z < near_;
        out[1] += c.z > far_;
        // c.z * tanX_ is half the view's width at that corner's depth.
        out[2] += c.x > c.z * tanX_;
        out[3] += c.x < -c.z * tanX_;
        out[4] += c.y > c.z * tanY_;
        out[5] += c.y < -c.z * tanY_;
    }
    for (int n : out)
        if (n == 8) return false;
    return true;
}

void CameraView::DrawQuad(SpriteBatch& batch, const Texture* tex, BlendMode blend, const Vec3 corners[4],
                          const Vec2 uv[4], Color color) const {
    if (ortho_) {
        Vertex q[4];
        for (int i = 0; i < 4; ++i) {
            q[i].position = {center_.x + (corners[i].x - position_.x) * scale_,
                             center_.y - (corners[i].y - position_.y) * scale_};
            q[i].color = color;
            q[i].uv = uv[i];
        }
        batch.AddQuad(tex, blend, q);
        return;
    }
    // Cut against the near plane in camera space, then project.
    Vec3 cam[4];
    int inFront = 0, beyond = 0;
    for (int i = 0; i < 4; ++i) {
        cam[i] = ToCamera(corners[i]);
        inFront += cam[i].z >= near_;
        beyond += cam[i].z > far_;
    }
    // Quads wholly before near or wholly past far are dropped; one that only partly passes far is
    // drawn whole.
    if (inFront == 0 || beyond == 4) return;
    // Each of the four edges adds at most two points, its start and a crossing, so eight are
    // enough.
    Vec3 pos[8];
    Vec2 tex2[8];
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const bool a = cam[i].z >= near_, b = cam[j].z >= near_;
        if (a) {
            pos[n] = cam[i];
            tex2[n++] = uv[i];
        }
        if (a != b) {
            // The edge crosses the near plane, so the two depths differ and the divisor is not
            // zero. With near 0.3 and depths 0.1 and 0.9, t is 0.2 / 0.8 = 0.25, applied to
            // position and uv alike.
            const float t = (near_ - cam[i].z) / (cam[j].z - cam[i].z);
            pos[n] = Lerp(cam[i], cam[j], t);
            tex2[n++] = uv[i] + (uv[j] - uv[i]) * t;
        }
    }
    Vertex out[8];
    for (int i = 0; i < n; ++i) {
        // The cut has removed what lay before the near plane, so this divide needs no guard like
        // the one in WorldToScreen.
        out[i].position = {center_.x + pos[i].x / pos[i].z * focal_, center_.y - pos[i].y / pos[i].z * focal_};
        out[i].color = color;
        out[i].uv = tex2[i];
    }
    batch.AddPolygon(tex, blend, out, n);
}

}  // namespace engine
