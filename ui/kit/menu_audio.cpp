#include "ui/kit/menu_audio.h"

#include "music/audio/audio_manager2.h"
#include "music/audio/sound_manager.h"

// Without a hook set (tests set them to listen), the calls reach the audio service.
void MenuAudio::PlaySFX(const std::string& name) {
    if (playSfx) return playSfx(name);
    AudioManager2::Instance()->PlaySFX(name);
}

void MenuAudio::EffectOn(bool on) {
    if (effectOn) return effectOn(on);
    AudioManager2::Instance()->EffectOn(on);
}

void MenuAudio::MusicOn(bool on) {
    if (musicOn) return musicOn(on);
    AudioManager2::Instance()->MusicOn(on);
}

void MenuAudio::Sounds(bool on) {
    if (sounds) return sounds(on);
    SoundManager::Instance()->Sounds(on);
}

void MenuAudio::StopBGM() {
    if (stopBgm) return stopBgm();
    AudioManager2::Instance()->StopBGM();
}
