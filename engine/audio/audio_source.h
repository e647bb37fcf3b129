#pragma once
// Plays clips from an object: one main voice (Play/Stop/Pause), plus
// fire-and-forget one-shots on the mixer's effect channels, which carry on
// when the source is disabled or destroyed (a hit sound outlives its note).
#include <memory>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/core/component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    AudioSource() = default;
    // Settings only: a clone starts silent.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<AudioSource>(*this); }

    // A new clip stops what plays.
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // playback rate, clamped to the mixer's range
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    // The mixer group the source plays into ("Master" unless set); an unknown name logs and plays to Master.
    const std::string& outputGroup() const { return outputGroup_; }
    void SetOutputGroup(std::string group);
    // Plays the clip each time the source becomes enabled and active.
    bool playOnAwake = true;

    // From the start (or from the time set while stopped).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Volume is this source's volume times volumeScale; the oldest one-shot gives way when every channel is busy.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip.
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int Group() const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    std::string outputGroup_ = "Master";
    VoiceId voice_;
    float startTime_ = 0;  // where the next Play starts
};

}  // namespace engine
