#pragma once
// The older sound switch: turns the mixer's music group on or off through its
// exposed "Music Volume" parameter, and plays alternating beat blips.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "foundation/simple_singleton.h"

class SoundManager : public SimpleSingleton<SoundManager> {
public:
    static constexpr const char* kMusicVolumeParameter = "Music Volume";
    static constexpr const char* kSoundKey = "Sound";

    engine::Handle<engine::AudioSource> SFX;
    std::shared_ptr<engine::AudioClip> blip;
    std::shared_ptr<engine::AudioClip> blop;
    int step = 0;

    void Awake() override;
    // Applies the stored switch ("Sound", on when 1).
    void Start() override;

    // 0 dB when on, -80 dB (silence) when off.
    void Sounds(bool on);
    // blip, blop, blop, blop, blip, ...
    void BitSound();
};
