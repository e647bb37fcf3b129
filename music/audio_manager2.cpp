/*
 * Creates the audio object on first request and holds the background clip that was last asked for.
 */
#include "music/audio_manager2.h"

#include <utility>

AudioManager2* AudioManager2::Instance() {
    // Once the handle is empty, a new holder is made below.
    if (AudioManager2* audio = instance_.get()) return audio;
    engine::Object* holder = engine::Object::Create("AudioManager2");
    holder->DontDestroyOnLoad();
    instance_ = holder->AddComponent<AudioManager2>();
    return instance_.get();
}

void AudioManager2::PlayBGMusic(std::shared_ptr<AudioClip> clip, bool) { bgmClip_ = std::move(clip); }

void AudioManager2::StopBGM() { bgmClip_.reset(); }
