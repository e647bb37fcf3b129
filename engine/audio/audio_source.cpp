/*
 * Keeps the playback settings on the component and mirrors them to one mixer voice through voice_.
 * Most setters store the value and forward it to that voice, while Play builds a fresh description
 * from the stored values and keeps the new id. PlayOneShot discards its id, so Stop, disabling and
 * destruction do not reach those sounds. startTime_ carries a position set while nothing plays
 * over to the next Play.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/log/log.h"

namespace engine {

// voice_ and startTime_ are left at their defaults on purpose: with a copied id, destroying the
// clone would stop the original's sound. A new setting has to be added to this list, or clones
// lose it.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      playOnAwake(other.playOnAwake),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_),
      outputGroup_(other.outputGroup_) {}

AudioSource::~AudioSource() { Mixer::Stop(voice_); }

// Looked up at each Play and one-shot, so a wrong name warns each time.
int AudioSource::Group() const {
    const int g = Mixer::FindGroup(outputGroup_);
    if (g >= 0) return g;
    Log::Warning("AudioSource on '" + (object() ? object()->name() : std::string()) + "' plays to Master: no mixer group '" +
                 outputGroup_ + "'");
    return 0;
}

// Setting the same clip again lets it play on. A different one goes through Stop, which also
// clears startTime_, so call SetTime after this.
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Mixer::SetVolume(voice_, volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, Mixer::kMinPitch, Mixer::kMaxPitch);
    Mixer::SetPitch(voice_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    Mixer::SetLoop(voice_, loop);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    Mixer::SetMute(voice_, mute);
}

void AudioSource::SetOutputGroup(std::string group) {
    // Takes effect at the next Play: a voice keeps the bus it started on.
    outputGroup_ = std::move(group);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + (object() ? object()->name() : std::string()) + "' is disabled: nothing plays");
        return;
    }
    // Stopped before the clip check, so a source without a clip ends up silent with an empty id.
    Mixer::Stop(voice_);
    voice_ = {};
    if (!clip_) {
        Log::Warning("AudioSource on '" + object()->name() + "' has no clip to play");
        return;
    }
    VoiceDesc d;
    d.clip = clip_;
    d.group = Group();
    d.volume = volume_;
    d.pitch = pitch_;
    d.loop = loop_;
    d.mute = mute_;
    d.startSeconds = startTime_;
    // The start position counts once. After SetTime(2) on a stopped source, Play begins at 2
    // seconds and the next Play at 0.
    startTime_ = 0;
    voice_ = Mixer::Play(d);
}

void AudioSource::Stop() {
    Mixer::Stop(voice_);
    voice_ = {};
    startTime_ = 0;
}

void AudioSource::Pause() { Mixer::Pause(voice_); }
void AudioSource::UnPause() { Mixer::Resume(voice_); }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("PlayOneShot on '" + (object() ? object()->name() : std::string()) + "' was given no clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + (object() ? object()->name() : std::string()) + "' is disabled: nothing plays");
        return;
    }
    VoiceDesc d;
    d.clip = std::move(clip);
    d.group = Group();
    // Fixed at the start, so a later SetVolume does not change it. The scale has no upper limit
    // here: 0.5 times 1.5 gives 0.75.
    d.volume = volume_ * std::max(0.0f, volumeScale);
    d.pitch = pitch_;
    d.mute = mute_;
    d.pool = VoicePool::Effect;
    Mixer::Play(d);
}

bool AudioSource::isPlaying() const { return Mixer::IsPlaying(voice_); }
bool AudioSource::isPaused() const { return Mixer::IsPaused(voice_); }

// With no voice playing or paused, this tells where the next Play will begin.
float AudioSource::time() const {
    if (isPlaying() || isPaused()) return static_cast<float>(Mixer::Position(voice_));
    return startTime_;
}

void AudioSource::SetTime(float seconds) {
    seconds = std::max(0.0f, seconds);
    if (isPlaying() || isPaused()) {
        Mixer::Seek(voice_, seconds);
    } else {
        // Held to the clip's length: 5 seconds on a 3 second clip stores 3. Without a clip there
        // is no upper limit.
        startTime_ = clip_ ? std::min(seconds, static_cast<float>(clip_->length())) : seconds;
    }
}

void AudioSource::OnEnable() {
    // The clip test keeps a source that has none yet from logging Play's warning.
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
