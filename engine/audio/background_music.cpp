/*
 * Drives a single current mixer voice and lets the ones it replaces fade out on their own, which
 * is what makes a cross-fade. Play and Stop both pass the current voice through FadeOutCurrent,
 * which leaves no current voice behind, before anything new starts. The voice, clip, volume and
 * group name sit in one static state that takes no lock of its own, while the voices themselves
 * belong to the mixer.
 */
#include "engine/audio/background_music.h"

#include <algorithm>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/log/log.h"

namespace engine {

namespace {

struct MusicState {
    std::shared_ptr<AudioClip> clip;
    VoiceId current;
    std::vector<VoiceId> leaving;  // fading out, freed by the mixer when silent
    float volume = 1;
    std::string group = "Music";
};

MusicState& M() {
    static MusicState m;
    return m;
}

// Leaves no current clip either, so playing the same clip again during its fade-out starts a new
// voice instead of reviving the old one.
void FadeOutCurrent(float seconds) {
    auto& m = M();
    if (!m.current) return;
    std::erase_if(m.leaving, [](VoiceId id) { return !Mixer::IsAlive(id); });
    Mixer::Fade(m.current, 0, seconds, true);
    // A fade of 0 seconds frees the voice inside Mixer::Fade, so only voices that are still fading
    // are remembered.
    if (Mixer::IsAlive(m.current)) m.leaving.push_back(m.current);
    m.current = {};
    m.clip = nullptr;
}

}  // namespace

void BackgroundMusic::Play(std::shared_ptr<AudioClip> clip, float fadeSeconds, bool loop) {
    auto& m = M();
    if (!clip) {
        Log::Warning("Background music was given no clip");
        return;
    }
    if (clip == m.clip && Mixer::IsAlive(m.current)) {
        Mixer::SetLoop(m.current, loop);
        return;
    }
    fadeSeconds = std::max(0.0f, fadeSeconds);
    FadeOutCurrent(fadeSeconds);
    if (fadeSeconds == 0) {
        // A cut also silences voices left over from earlier, longer fades.
        for (VoiceId id : m.leaving) Mixer::Stop(id);
        m.leaving.clear();
    }
    int group = Mixer::FindGroup(m.group);
    if (group < 0) {
        Log::Warning("Background music plays to Master: no mixer group '" + m.group + "'");
        group = 0;
    }
    VoiceDesc d;
    d.clip = clip;
    d.group = group;
    d.loop = loop;
    // A fade-in has to start at gain 0, because Mixer::Fade moves on from whatever level the voice
    // has.
    d.fade = fadeSeconds > 0 ? 0 : m.volume;
    m.current = Mixer::Play(d);
    if (!m.current) return;
    m.clip = std::move(clip);
    if (fadeSeconds > 0) Mixer::Fade(m.current, m.volume, fadeSeconds);
}

void BackgroundMusic::Stop(float fadeSeconds) {
    auto& m = M();
    fadeSeconds = std::max(0.0f, fadeSeconds);
    FadeOutCurrent(fadeSeconds);
    if (fadeSeconds == 0) {
        for (VoiceId id : m.leaving) Mixer::Stop(id);
        m.leaving.clear();
    }
}

void BackgroundMusic::FadeTo(float volume, float seconds) {
    auto& m = M();
    m.volume = std::max(0.0f, volume);
    Mixer::Fade(m.current, m.volume, std::max(0.0f, seconds));
}

float BackgroundMusic::volume() { return M().volume; }
float BackgroundMusic::currentGain() { return Mixer::FadeGain(M().current); }

bool BackgroundMusic::isPlaying() { return Mixer::IsPlaying(M().current); }
double BackgroundMusic::time() { return Mixer::Position(M().current); }

std::shared_ptr<AudioClip> BackgroundMusic::clip() {
    auto& m = M();
    return Mixer::IsAlive(m.current) ? m.clip : nullptr;
}

void BackgroundMusic::SetGroup(std::string group) { M().group = std::move(group); }

void BackgroundMusic::Reset() { M() = MusicState{}; }

}  // namespace engine
