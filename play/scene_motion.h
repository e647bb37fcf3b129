#pragma once
// Small movers for stages and menus: layers that follow the level background
// by a factor (parallax), a follower with damping, a side-to-side swing, a
// random shake now and then, a steady spin, and a camera turned by the mouse.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class ParallaxBackground : public engine::Cloneable<ParallaxBackground> {
public:
    float parallaxEffectMultiplier = 0;

    void Start() override { Take(); }
    void LateUpdate() override;

private:
    void Take();
    engine::Handle<engine::Object> background_;
    engine::Vec3 last_;
};

class CameraFollow : public engine::Cloneable<CameraFollow> {
public:
    engine::Handle<engine::Object> target;
    float smoothDamp = 0.5f;

    void Start() override;
    void LateUpdate() override;
    void OnCloned(const engine::CloneMap& map) override { target = map.Map(target); }

    // One step of critically damped smoothing from current toward goal (velocity kept between steps).
    static engine::Vec3 SmoothDamp(engine::Vec3 current, engine::Vec3 goal, engine::Vec3& velocity, float smoothTime,
                                   float dt);

private:
    engine::Vec3 offset_;
    engine::Vec3 velocity_;
};

class MovingLoop : public engine::Cloneable<MovingLoop> {
public:
    float range = 3;
    float speed = 2;

    void OnEnable() override;
    void Update() override;
    // World x at time seconds with this phase and speed.
    static float XAt(float time, float phase, float speed, float range);

    float phase() const { return phase_; }

private:
    float phase_ = 0;
};

class ShakeRandom : public engine::Cloneable<ShakeRandom> {
public:
    float minTime = 3;
    float maxTime = 6;
    float timeShake = 1;
    engine::Vec3 strengthRotate{0, 0, 70};

    void Start() override;
    void OnDestroy() override;
};

class RotationLoop : public engine::Cloneable<RotationLoop> {
public:
    float timePerLoop = 10;

    void Start() override;
    void OnDestroy() override;
};

// Turned by the mouse's motion (a debug view).
class YT_RotateCamera : public engine::Cloneable<YT_RotateCamera> {
public:
    float speedH = 2;
    float speedV = 2;

    void Update() override;

private:
    float yaw_ = 0, pitch_ = 0;
    bool hasLast_ = false;
    engine::Vec2 last_;
};
