/*
 * Switches the music group through the plugged-in call, otherwise between 0 dB and silence.
 */
#include "ui/menu_audio.h"

#include "engine/audio/mixer.h"

void MenuAudio::Sounds(bool on) {
    if (sounds) {
        sounds(on);
        return;
    }
    engine::Mixer::SetFloat("Music Volume", on ? 0.0f : engine::Mixer::kSilentDb);
}
