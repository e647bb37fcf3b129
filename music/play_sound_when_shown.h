#pragma once
// Plays every clip of its list each time its object is shown.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

class PlaySoundWhenShown : public engine::Cloneable<PlaySoundWhenShown> {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> listAudioClip;

    void OnEnable() override;
};
