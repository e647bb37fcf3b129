/*
 * Starts the effect and the sound independently: a missing emitter or empty name skips only its
 * own half.
 */
#include "music/play_when_shown.h"

#include "engine/render/particle_emitter.h"
#include "music/audio/audio_manager2.h"

void PlayWhenShown::OnEnable() {
    if (engine::ParticleEmitter* particles = object()->GetComponent<engine::ParticleEmitter>()) particles->Play();
    if (!soundFx.empty()) AudioManager2::Instance()->PlaySFX(soundFx);
}
