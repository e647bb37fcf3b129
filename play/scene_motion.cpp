/*
 * Moves scene objects in two ways. The parallax layer, the follower, the swing and the mouse
 * camera work out a new step each frame, while the shake and the spin set up a looping tween in
 * Start and let it run. Those looping tweens carry their component as target, and OnDestroy kills
 * them by it.
 */
#include "play/scene_motion.h"

#include <cmath>
#include <random>

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "foundation/random_util.h"
#include "play/game_controller.h"

void ParallaxBackground::Take() {
    GameController* level = GameController::THIS.get();
    engine::Object* bg = level ? level->background.get() : nullptr;
    background_ = bg;
    if (bg) last_ = bg->transform().position();
}

void ParallaxBackground::LateUpdate() {
    if (!GameController::THIS) return;
    // With no background held, this frame only takes the level's current one and its position;
    // movement starts from the next frame, so the layer does not jump.
    if (!background_) {
        Take();
        return;
    }
    const engine::Vec3 now = background_->transform().position();
    const engine::Vec3 delta = now - last_;
    last_ = now;
    if (delta.x == 0 && delta.y == 0 && delta.z == 0) return;
    const engine::Vec3 goal = transform().position() + delta * parallaxEffectMultiplier;
    // A frame time of 0 would leave the tween no length, so a sixtieth of a second stands in.
    const float dt = engine::Time::deltaTime() > 0 ? engine::Time::deltaTime() : 1.0f / 60;
    engine::Tweens::Move(object(), goal, dt).SetTarget(this);
}

engine::Vec3 CameraFollow::SmoothDamp(engine::Vec3 current, engine::Vec3 goal, engine::Vec3& velocity,
                                      float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // e approximates exp(-x), the decay over this step. A smoothTime of 0.5 and a dt of 0.1 give
    // omega 4, x 0.4 and e about 0.67; from rest at 0 with a goal of 10, out is then about 0.62.
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const engine::Vec3 change = current - goal;
    const engine::Vec3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * e;
    engine::Vec3 out = goal + (change + temp) * e;
    // Never past the goal.
    const engine::Vec3 toGoal = goal - current, toOut = out - goal;
    // A positive dot product means out lies beyond the goal as seen from current. Velocity is
    // cleared too, or the next step would carry on past it.
    if (toGoal.x * toOut.x + toGoal.y * toOut.y + toGoal.z * toOut.z > 0) {
        out = goal;
        velocity = {};
    }
    return out;
}

void CameraFollow::Start() {
    if (engine::Object* t = target.get()) offset_ = transform().position() - t->transform().position();
}

void CameraFollow::LateUpdate() {
    engine::Object* t = target.get();
    if (!t) return;
    transform().SetPosition(SmoothDamp(transform().position(), t->transform().position() + offset_, velocity_,
                                       smoothDamp, engine::Time::deltaTime()));
}

float MovingLoop::XAt(float time, float phase, float speed, float range) {
    return engine::Lerp(-range, range, (std::cos((time + phase) * speed) + 1) / 2);
}

void MovingLoop::OnEnable() {
    std::uniform_real_distribution<float> unit(0, 1);
    std::mt19937& r = RandomUtil::Shared();
    // Dividing by speed makes phase times speed an offset of at most one radian; a speed of 0 is
    // replaced to avoid dividing by it.
    phase_ = unit(r) / (speed != 0 ? speed : 1);
    if (unit(r) <= 0.5f) speed = -speed;
}

void MovingLoop::Update() {
    engine::Vec3 p = transform().position();
    p.x = XAt(static_cast<float>(engine::Time::time()), phase_, speed, range);
    transform().SetPosition(p);
}

void ShakeRandom::Start() {
    // The distribution needs a lower bound no greater than its upper one, so a maxTime below
    // minTime is raised to it.
    std::uniform_real_distribution<float> pause(minTime, std::max(minTime, maxTime));
    engine::Sequence s = engine::Tweens::NewSequence();
    s.AppendInterval(pause(RandomUtil::Shared()));
    s.Append(engine::Tweens::ShakeRotation(object(), timeShake, strengthRotate, 10, 90, true));
    s.SetLoops(1000);
    s.SetTarget(this);
}

void ShakeRandom::OnDestroy() { engine::Tweens::Kill(this); }

void RotationLoop::Start() {
    const engine::Vec3 base = transform().localEulerAngles();
    engine::Handle<engine::Object> self(object());
    engine::Tweens::Value(0, 360, timePerLoop, [self, base](float a) {
        if (engine::Object* o = self.get()) o->transform().SetLocalEulerAngles({base.x, base.y, base.z + a});
    })
        .SetEase(engine::Ease::Linear)
        .SetLoops(10000)
        .SetTarget(this);
}

void RotationLoop::OnDestroy() { engine::Tweens::Kill(this); }

void YT_RotateCamera::Update() {
    const engine::Vec2 m = engine::Input::mousePosition();
    // The first frame has no earlier position to compare with and only stores one; otherwise the
    // view would jump by the whole pointer position.
    if (hasLast_) {
        // The pointer's motion this frame stands for the mouse axes.
        yaw_ += speedH * (m.x - last_.x) * 0.1f;
        pitch_ -= speedV * -(m.y - last_.y) * 0.1f;
        transform().SetLocalEulerAngles({pitch_, yaw_, 0});
    }
    last_ = m;
    hasLast_ = true;
}
