/*
 * Keeps the list of enabled cameras and turns each camera's settings into a CameraView for the
 * current output size. OnEnable and OnDisable maintain the list, from which main and allCameras
 * choose. The pixel rect is worked out in two steps, fullPixelRect and then FitAspect, and view
 * builds on the result. Nothing is cached, so each call sees the latest settings, transform and
 * output size.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/render/graphics.h"

namespace engine {

namespace {

// Raw pointers in the order of enabling, which need not be the drawing order.
std::vector<Camera*>& Listed() {
    static std::vector<Camera*> list;
    return list;
}

uint64_t NextCreation() {
    static uint64_t next = 0;
    return next++;
}

}  // namespace

Camera::Camera() : creation_(NextCreation()) {}

// A copy gets its own creation number and starts with listed_ false, so it joins the list only
// through its own OnEnable.
Camera::Camera(const Camera& other)
    : Cloneable<Camera>(other),
      orthographic(other.orthographic),
      orthographicSize(other.orthographicSize),
      fieldOfView(other.fieldOfView),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      depth(other.depth),
      rect(other.rect),
      maxAspect(other.maxAspect),
      clearFlags(other.clearFlags),
      backgroundColor(other.backgroundColor),
      pillarboxColor(other.pillarboxColor),
      cullingMask(other.cullingMask),
      creation_(NextCreation()) {}

// Takes the camera off the list so that no dangling pointer stays behind.
Camera::~Camera() { OnDisable(); }

void Camera::OnEnable() {
    if (listed_) return;
    Listed().push_back(this);
    listed_ = true;
}

void Camera::OnDisable() {
    // Without this check a second call would erase end(), which is undefined.
    if (!listed_) return;
    auto& l = Listed();
    l.erase(std::find(l.begin(), l.end(), this));
    listed_ = false;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out = Listed();
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->creation_ < b->creation_;
    });
    return out;
}

// Among several candidates the earliest created wins; depth and the order of enabling play no
// part.
Camera* Camera::main() {
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    for (Camera* c : Listed()) {
        if (c->object()->tag == "MainCamera" && (!tagged || c->creation_ < tagged->creation_)) tagged = c;
        if (!first || c->creation_ < first->creation_) first = c;
    }
    return tagged ? tagged : first;
}

Rect Camera::FitAspect(Rect full, float maxAspectRatio) {
    if (maxAspectRatio <= 0 || full.h <= 0 || full.w / full.h <= maxAspectRatio) return full;
    // For a 1920x1080 output and a limit of 1.5, w is 1620 and x is 150, leaving equal bars.
    const float w = std::round(full.h * maxAspectRatio);
    const float x = full.x + std::round((full.w - w) * 0.5f);
    return {x, full.y, w, full.h};
}

Rect Camera::fullPixelRect() const {
    const float W = static_cast<float>(Graphics::width()), H = static_cast<float>(Graphics::height());
    // Rounds the edges, not the width, so cameras sharing an edge meet without a gap. On 1001
    // pixels, halves become 0 to 501 and 501 to 1001.
    const float x0 = std::round(Clamp01(rect.x) * W), y0 = std::round(Clamp01(rect.y) * H);
    const float x1 = std::round(Clamp01(rect.x + rect.w) * W), y1 = std::round(Clamp01(rect.y + rect.h) * H);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect Camera::pixelRect() const { return FitAspect(fullPixelRect(), maxAspect); }

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.h > 0 ? r.w / r.h : 1;
}

CameraView Camera::view() const {
    const Rect r = pixelRect();
    if (orthographic) return CameraView::Orthographic(r, transform().position(), orthographicSize);
    // Rotation and position only: scale on a camera would skew the view.
    Mat4 m = transform().LocalToWorld();
    for (int col = 0; col < 3; ++col) {
        Vec3 axis = Vec3{m.m[col * 4], m.m[col * 4 + 1], m.m[col * 4 + 2]}.Normalized();
        m.m[col * 4] = axis.x;
        m.m[col * 4 + 1] = axis.y;
        m.m[col * 4 + 2] = axis.z;
    }
    return CameraView::Perspective(r, m, fieldOfView, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const CameraView v = view();
    const Rect& r = v.pixelRect();
    const Vec3 s = v.WorldToScreen(world);
    // A rect without width or height gives 0 instead of dividing by zero.
    return {r.w > 0 ? (s.x - r.x) / r.w : 0, r.h > 0 ? (s.y - r.y) / r.h : 0, s.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 vp) const {
    const CameraView v = view();
    const Rect& r = v.pixelRect();
    return v.ScreenToWorld({r.x + vp.x * r.w, r.y + vp.y * r.h, vp.z});
}

}  // namespace engine
