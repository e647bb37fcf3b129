#pragma once
// A pulse of scale on every beat: out to `scale` over `time` seconds and back
// to the scale it rests at. A beat that comes before the pulse is over
// starts it again from rest.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "music/i_beat_tick_listener.h"

class ImageScaleTick : public engine::Cloneable<ImageScaleTick>, public IBeatTickListener {
public:
    engine::Vec2 scale{1, 1};  // the pulse size (set with the scene)
    float time = 0.5f;
    engine::Vec2 restScale{1, 1};

    ImageScaleTick() = default;
    ImageScaleTick(const ImageScaleTick& other);

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Tick(int bpm) override;

private:
    void TakeRestScale();
    engine::Tween pulse_;
};
