#pragma once
// A ring that grows and fades from a point (a hit, a beat), then goes back to
// the pool it came from.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

class Pool;
namespace engine {
class SpriteRenderer;
}

class RoundRingEffect : public engine::Cloneable<RoundRingEffect> {
public:
    static constexpr float kEndScale = 7;

    float time = 3;  // seconds it grows and fades
    engine::Handle<Pool> pool;

    // Where to go back to, and the ring's colour (its fade keeps going).
    void Init(Pool* from, engine::Color colour);
    float elapsed() const { return elapsed_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Reset();
    engine::SpriteRenderer* Sprite();

    engine::Handle<engine::SpriteRenderer> sprite_;
    float elapsed_ = 0;
};
