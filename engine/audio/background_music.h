#pragma once
// The menu music: one clip at a time on the "Music" group, looping, with
// fades in and out and a cross-fade when the clip changes.
#include <memory>
#include <string>

namespace engine {

class AudioClip;

class BackgroundMusic {
public:
    // Starts clip, fading it in over fadeSeconds while what played fades out (0: a cut).
    // The clip that plays already carries on undisturbed.
    static void Play(std::shared_ptr<AudioClip> clip, float fadeSeconds = 0, bool loop = true);
    // Fades out over fadeSeconds, then stops (0: at once).
    static void Stop(float fadeSeconds = 0);
    // Moves the volume of what plays to volume over seconds; later clips start at it.
    static void FadeTo(float volume, float seconds);
    static void SetVolume(float volume) { FadeTo(volume, 0); }
    // The volume asked for.
    static float volume();
    // The gain the current clip plays at right now (on its way to volume() while it fades).
    static float currentGain();
    static bool isPlaying();
    // Seconds into the current clip.
    static double time();
    static std::shared_ptr<AudioClip> clip();
    // Takes effect from the next clip.
    static void SetGroup(std::string group);
    // Forgets everything (mixer shutdown).
    static void Reset();
};

}  // namespace engine
