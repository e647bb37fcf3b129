#pragma once
// Plays its button's click sound on every click.
#include "engine/core/component.h"
#include "music/audio/button_sound_type.h"

class ButtonSound : public engine::Cloneable<ButtonSound> {
public:
    ButtonSoundType buttonType = ButtonSoundType::se_bt;

    static const char* SoundName(ButtonSoundType type);
    void Start() override;
};
