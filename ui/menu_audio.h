#pragma once
// The few calls the menus make on the audio service: a menu sound, the effect
// and music switches of the settings, and the music group's mute. The audio
// service plugs its own calls in when it comes up; until then the menus stay
// quiet, the switches are only stored and the music group goes straight to
// the mixer.
#include <functional>
#include <string>

class MenuAudio {
public:
    // A sound effect by name under "Audio/" ("confirmMenu").
    static inline std::function<void(const std::string& name)> playSfx;
    // Effect volume on or off.
    static inline std::function<void(bool on)> effectOn;
    // Background music volume on or off.
    static inline std::function<void(bool on)> musicOn;
    // The music mixer group at full or silent.
    static inline std::function<void(bool on)> sounds;

    static void PlaySFX(const std::string& name) {
        if (playSfx) playSfx(name);
    }
    static void EffectOn(bool on) {
        if (effectOn) effectOn(on);
    }
    static void MusicOn(bool on) {
        if (musicOn) musicOn(on);
    }
    static void Sounds(bool on);
    // Back to quiet (tests).
    static void Reset() {
        playSfx = nullptr;
        effectOn = musicOn = sounds = nullptr;
    }
};
