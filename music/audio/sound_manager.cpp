/*
 * Switches music through the mixer's volume parameter and plays beat blips through an effects
 * source that Awake adds to the object.
 */
#include "music/audio/sound_manager.h"

#include "engine/audio/mixer.h"
#include "engine/prefs/prefs.h"

void SoundManager::Awake() {
    if (!EnsureSingleInstance()) return;
    engine::AudioSource* source = object()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->SetOutputGroup("SFX");
    SFX = source;
}

void SoundManager::Start() { Sounds(engine::Prefs::GetInt(kSoundKey, 1) == 1); }

void SoundManager::Sounds(bool on) { engine::Mixer::SetFloat(kMusicVolumeParameter, on ? 0.0f : engine::Mixer::kSilentDb); }

void SoundManager::BitSound() {
    if (engine::AudioSource* source = SFX.get()) source->PlayOneShot(step == 0 ? blip : blop);
    // Moves on even without a source; after 3 comes 0, blip again.
    step = (step + 1) % 4;
}
