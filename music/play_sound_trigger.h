#pragma once
// Plays every clip of its list when told.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "foundation/do_trigger.h"

class PlaySoundTrigger : public DoTrigger {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> listAudioClip;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PlaySoundTrigger>(*this); }
    void Trigger() override;
};
