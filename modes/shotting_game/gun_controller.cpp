/*
 * Turns touches, keys or direct calls into a sight position, and shots into a flash, a sound and a
 * kick. Sliding goes through SetSightX, which clamps x, derives the yaw and redraws through
 * ShowModel. The kick is held apart from the rotation, so a gun can slide while it fires. The shot
 * sequence is targeted at the sight object, and killing that object's tweens stops the punch and
 * the kick together.
 */
#include "modes/shotting_game/gun_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/particle_emitter.h"
#include "engine/time/time.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/screen.h"
#include "modes/shotting_game/shooting_aim.h"
#include "ui/kit/setting_controller.h"

namespace {

// How far the drawn gun leans for a degree of yaw, and backs off for a degree of kick.
constexpr float kLeanPerYaw = 0.45f;
// A full kick of -5 degrees would move the gun down 0.15 units.
constexpr float kRecoilPerDegree = 0.03f;

// A punch: out and back vibrato times, dying away.
float Punch(float t, int vibrato) {
    constexpr float kPi = 3.14159265f;
    // Zero at both ends, so the kick finishes at rest. With vibrato 2, t = 0.25 gives 0.75 and t =
    // 0.75 gives -0.25.
    return std::sin(t * kPi * static_cast<float>(vibrato)) * (1 - t);
}

}  // namespace

void GunController::OnCloned(const engine::CloneMap& map) {
    gunSightTrans = map.Map(gunSightTrans);
    gunTrans = map.Map(gunTrans);
    gunShotEff = map.Map(gunShotEff);
    audioSource = map.Map(audioSource);
    // The copy must not hold the source gun's running sequence.
    shotSequence_ = {};
}

void GunController::OnEnable() {
    ins = this;
    if (engine::Object* sight = gunSightTrans.get()) {
        engine::Vec3 p = sight->transform().localPosition();
        sight->transform().SetLocalPosition({0, p.y, 0});
    }
    rotation_ = kGunRotation;
        ShowModel();
}

void GunController::OnDestroy() {
    if (engine::Object* sight = gunSightTrans.get()) engine::Tweens::Kill(sight);
    // A gun enabled later may already have taken ins; only the current holder clears it.
    if (ins.get() == this) ins.reset();
}

void GunController::SetGunPosXConfig(float minX, float maxX) {
    // The limits may come in either order; the clamp in SetSightX needs the smaller one first.
    minX_ = std::min(minX, maxX);
    maxX_ = std::max(minX, maxX);
    // Brings a sight left outside the new range back in and works out the yaw again.
    SetSightX(sightX());
}

float GunController::sightX() const {
    const engine::Object* sight = gunSightTrans.get();
    return sight ? sight->transform().localPosition().x : 0.0f;
}

void GunController::SetSightX(float x) {
    x = std::clamp(x, minX_, maxX_);
    if (engine::Object* sight = gunSightTrans.get()) {
        const engine::Vec3 p = sight->transform().localPosition();
        sight->transform().SetLocalPosition({x, p.y, 0});
    }
    rotation_.y = shooting_aim::YawFor(x, minX_, maxX_);
    ShowModel();
}

// Measures from where the finger and the sight were when the touch began, so the sight doesn't
// jump to the finger.
void GunController::Drag(float screenX) {
    SetSightX(shooting_aim::DraggedX(sightStartX_, screenX - dragStartX_, static_cast<float>(engine::Screen::width()),
                                     minX_, maxX_));
}

void GunController::Update() {
    if (!followInput) return;
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    if (!touches.empty()) {
        const engine::Touch& first = touches.front();
        if (first.phase == engine::TouchPhase::Began) {
            dragStartX_ = first.position.x;
            sightStartX_ = sightX();
        } else if (first.phase == engine::TouchPhase::Moved || first.phase == engine::TouchPhase::Stationary) {
            Drag(first.position.x);
        }
        // While a finger is down the keys are ignored.
        return;
    }
    // The keyboard: left and right (or A and D) slide the sight.
    const bool left = engine::Input::GetKey(SDLK_LEFT) || engine::Input::GetKey(SDLK_a);
    const bool right = engine::Input::GetKey(SDLK_RIGHT) || engine::Input::GetKey(SDLK_d);
    if (left == right) return;
    // Over the default range of -3 to 3 this is 6 / 0.7, about 8.6 units a second, whatever the
    // frame rate.
    const float step = (maxX_ - minX_) / kKeySweepSeconds * engine::Time::deltaTime();
    SetSightX(sightX() + (right ? step : -step));
}

void GunController::ShowModel() {
    engine::Object* gun = gunTrans.get();
    if (!gun) return;
    const float pitch = rotation_.x + kick_;
    // The model stays flat: it leans toward the sight and backs off with the kick.
    gun->transform().SetLocalEulerAngles({0, 0, -(rotation_.y - kGunRotation.y) * kLeanPerYaw});
    // Starts from the rest position on every call, so recoil never adds up.
    engine::Vec3 p = gunRestPosition;
    p.y += (pitch - kGunRotation.x) * kRecoilPerDegree;
    gun->transform().SetLocalPosition(p);
}

void GunController::Flash() {
    if (engine::ParticleEmitter* flash = gunShotEff.get()) {
        flash->Stop();
        flash->Play();
    }
    ++shots_;
    // The shot is already counted and flashed; the setting silences only the sound.
    if (!SettingController::IsGunSFXOn()) return;
    if (engine::AudioSource* sound = audioSource.get()) {
        sound->SetTime(0);
        sound->Play();
    }
}

void GunController::StopShotEffLoop() {
    engine::Object* sight = gunSightTrans.get();
    if (sight) {
        engine::Tweens::Kill(sight);
        // A punch killed midway leaves the sight enlarged, so its scale is put back by hand.
        sight->transform().SetLocalScale(engine::Vec3::One());
    }
    shotSequence_ = {};
    looping_ = false;
    kick_ = 0;
    // Pitch returns to rest but yaw stays, keeping the gun turned to the sight.
    rotation_ = {kGunRotation.x, rotation_.y, 0};
    ShowModel();
}

void GunController::Shot(bool loop) {
    // Comes before the sight check, so a gun without a sight still flashes, sounds and counts.
    Flash();
    // Ends the previous shot first, so rapid shots don't stack punches on one sight.
    StopShotEffLoop();
    engine::Object* sight = gunSightTrans.get();
    if (!sight) return;
    engine::Handle<GunController> self(this);
    engine::Sequence s = engine::Tweens::NewSequence();
    s.Append(engine::Tweens::Scale(sight, kSightPunchScale, kSightPunchSeconds))
        .Join(engine::Tweens::Value(0, 1, kKickSeconds, [self](float t) {
            if (GunController* g = self.get()) {
                g->kick_ = kKickDegrees * Punch(t, 2);
                g->ShowModel();
            }
        }))
        .Append(engine::Tweens::Scale(sight, 1.0f, kSightPunchSeconds));
    s.SetTarget(sight);
    if (loop) {
        // The first flash came from the call above; each finished pass fires the next, until
        // StopShotEffLoop kills the sequence.
        s.SetLoops(-1).OnStepComplete([self] {
            if (GunController* g = self.get()) g->Flash();
        });
    }
    looping_ = loop;
    shotSequence_ = s;
}
