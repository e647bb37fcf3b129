#pragma once
// A camera as it stands this frame: where its picture lands on the output and
// how world points map there. World space is y up; screen space is output
// pixels, origin top-left, y down. Orthographic views ignore depth range;
// perspective views look along their local +z.
#include "engine/core/math.h"
#include "engine/render/bounds.h"
#include "engine/render/graphics.h"

namespace engine {

class SpriteBatch;

class CameraView {
public:
    static CameraView Orthographic(Rect pixelRect, Vec3 position, float orthographicSize);
    // cameraToWorld: rotation and position only (no scale).
    static CameraView Perspective(Rect pixelRect, const Mat4& cameraToWorld, float fieldOfViewDeg, float nearClip,
                                  float farClip);

    const Rect& pixelRect() const { return rect_; }
    bool orthographic() const { return ortho_; }

    // z of the result is the distance in front of the camera, in world units.
    Vec3 WorldToScreen(Vec3 world) const;
    // z of the input is the distance in front of the camera.
    Vec3 ScreenToWorld(Vec3 screen) const;
    // The ray through a screen point away from the camera, from the near plane (orthographic: the
    // camera's plane), direction of unit length.
    Ray ScreenPointToRay(Vec2 screen) const;
    // Distance in front of the camera along its view direction.
    float Depth(Vec3 world) const;
    // False only when the box surely lies outside the view.
    bool IsVisible(const Bounds& b) const;

    // Draws a world-space quad: corners top-left, top-right, bottom-right,
    // bottom-left as seen unrotated. Perspective quads are cut at the near plane.
    void DrawQuad(SpriteBatch& batch, const Texture* tex, BlendMode blend, const Vec3 corners[4], const Vec2 uv[4],
                  Color color) const;

private:
    Vec3 ToCamera(Vec3 world) const { return worldToCamera_.MultiplyPoint(world); }

    Rect rect_{};
    bool ortho_ = true;
    Vec2 center_{};
    // Orthographic.
    Vec3 position_{};
    float scale_ = 1;  // pixels per world unit
    float halfWidth_ = 0, halfHeight_ = 0;
    // Perspective.
    Mat4 cameraToWorld_, worldToCamera_;
    float focal_ = 1;  // pixels at unit depth
    float tanX_ = 1, tanY_ = 1;
    float near_ = 0.3f, far_ = 1000;
};

}  // namespace engine
