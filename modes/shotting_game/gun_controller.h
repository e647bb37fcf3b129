#pragma once
// The gun of the shooting mode: a sight on the tap line that slides with the
// finger (or the mouse, or the left and right keys), and the gun below it
// that turns toward the sight and kicks with each shot. One gun is placed per
// level; the last one enabled is `ins`.
//
// The gun's turn is kept as its rotation (pitch, yaw, 0) in degrees; the
// drawing is flat, so the model shows the yaw as a lean toward the sight and
// the pitch's kick as a short recoil.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {
class AudioSource;
class Object;
class ParticleEmitter;
}  // namespace engine

class GunController : public engine::Cloneable<GunController> {
public:
    static inline engine::Handle<GunController> ins;

    static constexpr engine::Vec3 kGunLocalPosition{0.5f, -1.15f, -8};
    static constexpr engine::Vec3 kGunRotation{-13, -20, 0};
    static constexpr float kSightPunchScale = 1.6f;
    static constexpr float kSightPunchSeconds = 0.05f;
    static constexpr float kKickDegrees = -5;
    static constexpr float kKickSeconds = 0.1f;
    // The keys sweep the whole range in this long.
    static constexpr float kKeySweepSeconds = 0.7f;

    engine::Handle<engine::Object> gunSightTrans;
    engine::Handle<engine::Object> gunTrans;
    engine::Handle<engine::ParticleEmitter> gunShotEff;
    engine::Handle<engine::AudioSource> audioSource;
    std::string gunID;
    // Shown by the gun chooser.
    std::string displayName;
    // Where the gun stands under the sight; the level puts it below its tap line.
    engine::Vec3 gunRestPosition = kGunLocalPosition;
    // Off: nothing but SetSightX moves the sight (the autoplay steers it).
    bool followInput = true;

    void OnCloned(const engine::CloneMap& map) override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void SetGunPosXConfig(float minX, float maxX);
    float minX() const { return minX_; }
    float maxX() const { return maxX_; }
    float sightX() const;
    // Puts the sight at x (clamped) and turns the gun to it.
    void SetSightX(float x);
    // The gun's rotation (pitch, yaw, 0).
    engine::Vec3 gunRotation() const { return rotation_; }

    void PlayShotEff() { Shot(false); }
    void PlayShotEffLoop() { Shot(true); }
    void StopShotEffLoop();
    bool isFiringLoop() const { return shotSequence_.IsActive() && looping_; }
    int shotsPlayed() const { return shots_; }

private:
    void Shot(bool loop);
    void Flash();
    void ShowModel();
    void Drag(float screenX);

    engine::Vec3 rotation_ = kGunRotation;
    float kick_ = 0;  // the pitch's kick, on top of its rest
    float dragStartX_ = 0;
    float sightStartX_ = 0;
    float minX_ = -3;
    float maxX_ = 3;
    bool looping_ = false;
    int shots_ = 0;
    engine::Tween shotSequence_;
};
