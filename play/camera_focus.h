#pragma once
// How a level moves its view: the stage slides so the singing character's
// inner edge sits in the middle, the camera follows a chosen object for a
// while, the camera and the stage map zoom, and the first countdown opens on
// a close-up. The state lives on the level (its focus and zoom fields); this
// does the moving.
#include "engine/core/math.h"
#include "engine/task/task.h"

class Character;
class GameController;
namespace engine {
class Object;
}

class CameraFocus {
public:
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kCameraZ = -10;
    static constexpr float kFirstZoom = 0.4f;
    static constexpr float kFirstZoomBeatsTimes60 = 150;  // 2.5 beats back from the close-up
    // Zooms at or below -1 would turn the view inside out (or divide by zero).
    static constexpr float kMinZoomFactor = 1e-3f;
    // The map zoom's scale tween, so a new zoom stops only that one.
    static constexpr const char* kMapZoomId = "map-zoom";

    explicit CameraFocus(GameController& level) : level_(level) {}

    void FocusCharacter(Character* character);
    void FocusObject(engine::Object* target);
    void UpdateFocusObject();
    void SetCameraZoom(float zoom, float duration);
    void SetMapZoom(float zoom, float duration);
    // Where the stage's centre goes to put character in the middle.
    engine::Vec3 FocusPoint(const Character& character) const;

    static engine::Task FirstZoom(GameController* level);

private:
    GameController& level_;
};
