/*
 * Plays a lane's splash by recolouring and restarting one particle emitter, then firing that
 * lane's trigger.
 */
#include "ui/touch_effect.h"

#include <cmath>

#include "engine/render/particle_emitter.h"
#include "play/do_trigger.h"

void TouchEffect::OnCloned(const engine::CloneMap& map) {
    particle = map.Map(particle);
    for (auto& t : listTrigger) t = map.Map(t);
}

void TouchEffect::SetEffectDirection(bool flip) {
    engine::ParticleEmitter* p = particle.get();
    if (!p) return;
    engine::Vec3 s = p->transform().localScale();
    // Taking the absolute value first makes repeated calls harmless: with flip true, 2 becomes -2
    // and a second call leaves it at -2.
    s.y = flip ? -std::fabs(s.y) : std::fabs(s.y);
    p->transform().SetLocalScale(s);
}

void TouchEffect::Play(int index) {
    if (engine::ParticleEmitter* p = particle.get()) {
        if (index >= 0 && index < static_cast<int>(colorLane.size())) {
            p->startColor = colorLane[static_cast<size_t>(index)];
            p->endColor = {p->startColor.r, p->startColor.g, p->startColor.b, 0};
        }
        p->Stop();
        p->Clear();
        p->Play();
    }
    // Checked apart from the colours, since the two lists may differ in length.
    if (index >= 0 && index < static_cast<int>(listTrigger.size()))
        if (DoTrigger* t = listTrigger[static_cast<size_t>(index)].get()) t->Trigger();
}
