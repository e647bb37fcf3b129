#pragma once
// Drifts a UI element from side to side for ever, each copy out of step with
// the others and some the other way round.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class RectTransform;
}

class MovingLopUI : public engine::Cloneable<MovingLopUI> {
public:
    float range = 3;
    float speed = 2;

    // x at a time: lerp(-range, range, (cos((time + offset) * speed) + 1) / 2).
    static float X(float range, float speed, float time, float offset);
    float phaseOffset() const { return offset_; }

    void OnEnable() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Handle<engine::RectTransform> rect_;
    float offset_ = 0;
};
