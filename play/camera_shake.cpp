/*
 * Shakes a camera by placing it at random offsets around a stored rest position and returning it
 * there when the shake is over. CameraShake counts down its own duration and eases toward each
 * random point, while ECCameraShake works from a duration and amount shared by the class, which
 * ECCameraShakeCaller overwrites when it starts. ECCameraShakeProjectile moves nothing itself: it
 * sets an animator trigger.
 */
#include "play/camera_shake.h"

#include <random>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "foundation/random_util.h"

// Draws from the cube around the sphere until a point falls inside, which keeps the points evenly
// spread. {0.9, 0.9, 0} has length 1.27 and is drawn again; about half the draws are kept.
engine::Vec3 RandomInsideUnitSphere() {
    std::uniform_real_distribution<float> d(-1, 1);
    std::mt19937& r = RandomUtil::Shared();
    while (true) {
        const engine::Vec3 p{d(r), d(r), d(r)};
        if (p.Length() <= 1) return p;
    }
}

void CameraShake::Awake() {
    Singleton<CameraShake>::Awake();
    if (!camTransform) {
        engine::Log::Warning("[CameraShake] camTransform no assigned! Will be taken the MainCamera's transform.");
        Find();
    }
}

void CameraShake::Find() {
    if (engine::Camera* main = engine::Camera::main()) {
        camTransform = main->object();
        rest_ = main->transform().localPosition();
    }
}

void CameraShake::OnEnable() {
    if (engine::Object* cam = camTransform.get()) rest_ = cam->transform().localPosition();
}

void CameraShake::Shake(float seconds) {
    if (!camTransform) Find();
    // During a running shake the camera stands off its rest, and taking that place as the new rest
    // would let it drift with each overlapping shake.
    if (shakeDuration <= 0)
        if (engine::Object* cam = camTransform.get()) rest_ = cam->transform().localPosition();
    shakeDuration = seconds;
}

void CameraShake::Update() {
    // The shaker lives across scenes; each level brings its own camera.
    if (!camTransform) Find();
    engine::Object* cam = camTransform.get();
    if (!cam || shakeDuration <= 0) return;
    // The remaining time scales the reach, so the shake fades: amount 0.7 with 0.5 seconds left
    // strays at most 0.35 from rest. The camera then covers 30% of the way to that point each
    // frame.
    const engine::Vec3 target = rest_ + RandomInsideUnitSphere() * (shakeAmount * shakeDuration);
    const engine::Vec3 at = cam->transform().localPosition();
    cam->transform().SetLocalPosition(engine::Lerp(at, target, 0.3f));
    shakeDuration -= engine::Time::deltaTime() * decreaseFactor;
    if (shakeDuration > 0) return;
    // Back at rest once over; between shakes the camera is the level's to move.
    shakeDuration = 0;
    cam->transform().SetLocalPosition(rest_);
}

engine::Object* ECCameraShake::Target() { return camTransform ? camTransform.get() : object(); }

void ECCameraShake::OnEnable() { rest_ = Target()->transform().localPosition(); }

void ECCameraShake::Update() {
    engine::Object* cam = Target();
    const float dt = engine::Time::deltaTime();
    if (shakeDuration > 0) {
        cam->transform().SetLocalPosition(rest_ + RandomInsideUnitSphere() * shakeAmount);
        shakeDuration -= dt * decreaseFactor;
    }
    // The return to rest hangs on the amount, not the duration. With one shaker, decrease factor 1
    // and the caller's defaults of 0.08 and 0.1, the offsets stop after about 0.08 seconds and the
    // camera goes back after about 0.1.
    if (shakeAmount <= 0) {
        shakeAmount = 0;
        shakeDuration = 0;
        cam->transform().SetLocalPosition(rest_);
    } else {
        shakeAmount -= dt * decreaseFactor;
    }
}

void ECCameraShakeCaller::Start() {
    ECCameraShake::shakeDuration = ProjectileShakeDuration;
    ECCameraShake::shakeAmount = ProjectileShakeAmount;
}

void ECCameraShakeProjectile::ShakeCamera() {
    if (engine::Animator* a = CamerShakeAnimator.get()) a->SetTrigger("CameraShakeTrigger");
}
