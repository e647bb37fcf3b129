#pragma once
// The few calls the menus make on the audio service: a menu sound, the effect
// and music switches of the settings, the music group's mute, and stopping
// the menu music. They go to the audio manager; a test may set a hook to
// hear them instead.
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
    // The menu's background music stops (a level is about to start).
    static inline std::function<void()> stopBgm;

    static void PlaySFX(const std::string& name);
    static void EffectOn(bool on);
    static void MusicOn(bool on);
    static void Sounds(bool on);
    static void StopBGM();
    // Back to the audio manager (tests).
    static void Reset() {
        playSfx = nullptr;
        effectOn = musicOn = sounds = nullptr;
        stopBgm = nullptr;
    }
};
