#pragma once
// A camera: which part of the world is drawn, and where on the output.
// Orthographic by default: orthographicSize is half the view height in world
// units and zooms; the position comes from the transform. Perspective views
// use the transform's rotation too. Everything follows Graphics::width/height
// each frame, so a resized window just works.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/camera_view.h"

namespace engine {

class Camera : public Cloneable<Camera> {
public:
    enum class ClearFlags { SolidColor, Nothing };

    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Cameras draw in ascending depth; equal depths in creation order.
    float depth = 0;
    // Where on the output, 0..1, origin top-left, y down.
    Rect rect{0, 0, 1, 1};
    // Widest width/height shown; a wider output gets bars at the sides. 0 for any.
    float maxAspect = 0;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor = Color::Black();
    Color pillarboxColor = Color::Black();
    // Object layers this camera draws (bit n for Object::layer n).
    uint32_t cullingMask = 0xFFFFFFFFu;

    // Tagged "MainCamera", else the first active camera; null when there is none.
    static Camera* main();
    // Enabled cameras on active objects, in drawing order.
    static std::vector<Camera*> allCameras();

    // The picture on the output in pixels, after pillarboxing.
    Rect pixelRect() const;
    // rect on the output before pillarboxing.
    Rect fullPixelRect() const;
    float aspect() const;
    CameraView view() const;

    // Screen: output pixels, y down; z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const { return view().WorldToScreen(world); }
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return view().ScreenToWorld(screen); }
    // Through a screen point into the world (what a finger picks in 3D).
    Ray ScreenPointToRay(Vec2 screen) const { return view().ScreenPointToRay(screen); }
    // Viewport: 0..1 across pixelRect, origin top-left, y down.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;

    // The widest rect of at most maxAspect centred in full (whole pixels).
    static Rect FitAspect(Rect full, float maxAspect);

    uint64_t creationIndex() const { return creation_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t creation_;
    bool listed_ = false;
};

}  // namespace engine
