/*
 * Drives one lane splash through handles to a particle emitter and a trigger for each lane; an
 * emitter that is gone or a lane out of range is passed over.
 */
#include "ui/kit/touch_effect.h"

#include "engine/render/particle_emitter.h"
#include "foundation/do_trigger.h"

void TouchEffect::OnCloned(const engine::CloneMap& map) {
    // Points the copy at its own parts instead of the template's.
    particle = map.Map(particle);
    for (auto& t : listTrigger) t = map.Map(t);
}

void TouchEffect::Play(int lane) {
    if (engine::ParticleEmitter* p = particle.get()) {
        // Set before Play so the new burst starts in this lane's colour.
        SetColorId(lane);
        // A copy used again starts a fresh burst.
        p->Stop();
        p->Play();
    }
    if (lane >= 0 && lane < static_cast<int>(listTrigger.size()))
        if (DoTrigger* trigger = listTrigger[static_cast<size_t>(lane)].get()) trigger->Trigger();
}

void TouchEffect::SetColorId(int lane) {
    engine::ParticleEmitter* p = particle.get();
    if (!p || lane < 0 || lane >= static_cast<int>(colorLane.size())) return;
    p->startColor = colorLane[static_cast<size_t>(lane)];
}

void TouchEffect::SetEffectDirection(bool flipped) {
    if (engine::ParticleEmitter* p = particle.get())
        p->object()->transform().SetLocalScale({1, flipped ? -1.0f : 1.0f, 1});
}
