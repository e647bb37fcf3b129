/*
 * Grows a ring from nothing while fading it out, then hands it back to its pool. OnEnable starts
 * each run afresh through Reset, so a reused ring keeps nothing of its last one, and Update counts
 * the seconds and ends it.
 */
#include "ui/round_ring_effect.h"

#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "foundation/pool.h"

engine::SpriteRenderer* RoundRingEffect::Sprite() {
    if (!sprite_) sprite_ = object()->GetComponent<engine::SpriteRenderer>();
    return sprite_.get();
}

void RoundRingEffect::OnCloned(const engine::CloneMap& map) {
    pool = map.Map(pool);
    // The copy must find its own sprite renderer, so the cached one is dropped and Sprite looks it
    // up again.
    sprite_.reset();
}

void RoundRingEffect::Init(Pool* from, engine::Color colour) {
    pool = from;
    // Alpha is left alone because the fade tween drives it.
    if (engine::SpriteRenderer* s = Sprite()) s->color = {colour.r, colour.g, colour.b, s->color.a};
}

void RoundRingEffect::Reset() {
    engine::Tweens::Kill(this);
    elapsed_ = 0;
    transform().SetLocalScale({0, 0, 0});
    if (engine::SpriteRenderer* s = Sprite()) s->color.a = 1;
}

void RoundRingEffect::Awake() { Reset(); }

void RoundRingEffect::OnEnable() {
    Reset();
    engine::Transform* t = &transform();
    engine::Tweens::To(
        this, [t] { return t->localScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
        engine::Vec3(kEndScale, kEndScale, kEndScale), time)
        .SetEase(engine::Ease::Linear);
    if (engine::SpriteRenderer* s = Sprite()) {
        engine::Handle<engine::SpriteRenderer> sprite(s);
        engine::Tweens::To(
            this, [sprite] { return sprite ? sprite->color.a : 0.0f; },
            [sprite](float a) {
                if (engine::SpriteRenderer* r = sprite.get()) r->color.a = a;
            },
            0.0f, time)
            .SetEase(engine::Ease::Linear);
    }
}

void RoundRingEffect::Update() {
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ <= time) return;
    // The tweens stop before the ring goes back, so they cannot keep changing an object that waits
    // in the pool.
    engine::Tweens::Kill(this);
    if (Pool* from = pool.get()) {
        from->ReturnItem(object(), false);
    } else {
        object()->SetActive(false);
    }
}
