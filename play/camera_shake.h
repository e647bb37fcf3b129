#pragma once
// Camera shakes: one by a duration that shrinks as it runs out (CameraShake,
// made when first asked for), and one by class-wide duration and amount that
// anything spawned can start (ECCameraShake with its caller and projectile).
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "foundation/singleton.h"

// A random point inside the unit sphere, from the shared random source.
engine::Vec3 RandomInsideUnitSphere();

class CameraShake : public Singleton<CameraShake> {
public:
    engine::Handle<engine::Object> camTransform;
    float shakeDuration = 0;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;

    // A shake that starts from still takes where the camera stands now as its rest.
    void Shake(float seconds);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Find();
    engine::Vec3 rest_;
};

class ECCameraShake : public engine::Cloneable<ECCameraShake> {
public:
    // Shared by every shaker.
    static inline float shakeDuration = 0;
    static inline float shakeAmount = 0.7f;

    engine::Handle<engine::Object> camTransform;  // none: its own object
    float decreaseFactor = 1;

    void OnEnable() override;
    void Update() override;

private:
    engine::Object* Target();
    engine::Vec3 rest_;
};

// Starts a short shared shake when it starts: a shot, an explosion.
class ECCameraShakeCaller : public engine::Cloneable<ECCameraShakeCaller> {
public:
    float ProjectileShakeDuration = 0.08f;
    float ProjectileShakeAmount = 0.1f;
    void Start() override;
};

class ECCameraShakeProjectile : public engine::Cloneable<ECCameraShakeProjectile> {
public:
    engine::Handle<engine::Animator> CamerShakeAnimator;
    void ShakeCamera();
    void OnCloned(const engine::CloneMap& map) override { CamerShakeAnimator = map.Map(CamerShakeAnimator); }
};
