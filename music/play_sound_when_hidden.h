#pragma once
// Plays every clip of its list each time its object is hidden.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

class PlaySoundWhenHidden : public engine::Cloneable<PlaySoundWhenHidden> {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> listAudioClip;

    void OnDisable() override;
};
