/*
 * Pulses an object's scale on each Tick, as a sequence out to scale and back to restScale. The
 * sequence is kept in pulse_ so that the next Tick or OnDestroy can stop it.
 */
#include "music/image_scale_tick.h"

#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"

// Leaves out pulse_, so a copy does not take over the pulse of its source.
ImageScaleTick::ImageScaleTick(const ImageScaleTick& other)
    : Cloneable(other), IBeatTickListener(other), scale(other.scale), time(other.time), restScale(other.restScale) {}

void ImageScaleTick::TakeRestScale() {
    const engine::Vec3 s = transform().localScale();
    restScale = {s.x, s.y};
}

void ImageScaleTick::Start() { TakeRestScale(); }

void ImageScaleTick::OnEnable() { TakeRestScale(); }

void ImageScaleTick::OnDestroy() { pulse_.Kill(); }

void ImageScaleTick::Tick(int /*bpm*/) {
    pulse_.Kill();
    transform().SetLocalScale({restScale.x, restScale.y, 0});
    engine::Sequence s = engine::Tweens::NewSequence();
    s.Append(engine::Tweens::Scale(object(), engine::Vec3{scale.x, scale.y, 0}, time));
    s.Append(engine::Tweens::Scale(object(), engine::Vec3{restScale.x, restScale.y, 0}, time));
    s.SetTarget(object());
    pulse_ = s;
}
