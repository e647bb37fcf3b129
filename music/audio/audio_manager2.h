#pragma once
// The game's one audio service, made on first use and kept across scene
// loads: background music on one source (into the mixer's "Music" group),
// sound effects and voice clips on small pools of extra sources (into "SFX"),
// and three stored volumes. Clips are found under "Audio/" by name (the name
// as given when it has an extension, else with ".mp3", then ".wav").
//
// Muting keeps the stored volumes: it silences every source while the mute
// lasts (remembered as the all-sound value 0) and un-muting brings the
// player's own volumes back.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/task/task.h"
#include "foundation/audio_prefs_keys.h"
#include "foundation/simple_singleton.h"
#include "music/audio/audio_kind.h"

class AudioManager2 : public SimpleSingleton<AudioManager2> {
public:
    static constexpr float DEFAULT_VOLUME_VALUE = AudioPrefsKeys::DEFAULT_VOLUME_VALUE;
    static constexpr float DEFAULT_MUSIC_VALUE = AudioPrefsKeys::DEFAULT_MUSIC_VALUE;
    static constexpr float kFadeSeconds = 0.3f;

    engine::Handle<engine::AudioSource> bgmSource;
    std::vector<engine::Handle<engine::AudioSource>> audioSourcesSFX;
    std::vector<engine::Handle<engine::AudioSource>> audioSourcesVoices;
    int maxSfxSources = 6;
    int maxVoiceSources = 6;
    engine::TaskHandle loopRoutine;

    void Awake() override;

    // Stored settings.
    static float musicVolume();
    static float sfxVolume();
    static float voiceVolume();
    static bool bgmISLOOP();
    static void SetBgmIsLoop(bool loop);
    static float AllSoundValue();
    static void SetAllSoundValue(float value);
    // The resources prefix of a kind of clip; empty for any other kind.
    static std::string PathPrefix(AudioKind kind);
    // "Audio/" + name as a clip, or null (quietly) when there is none.
    static std::shared_ptr<engine::AudioClip> LoadClip(std::string_view prefix, std::string_view name);

    // A clip already playing goes on; with fade the old one fades out and the new one in.
    void PlayBGMusic(std::shared_ptr<engine::AudioClip> clip, bool fade);
    void PlayBGMusic(std::string_view name);
    // Once on a free pool source; an explicit volume above 0 wins over the stored one.
    void PlaySFX(std::string_view name, std::string_view pathPrefix = {}, float volume = -1);
    void PlaySFX(std::shared_ptr<engine::AudioClip> clip, std::string_view pathPrefix = {});
    void PlayVoiceClip(std::string_view name);
    void StopBGM();
    void PauseBGM();
    std::shared_ptr<engine::AudioClip> GetBgmClip() const;
    void SetBGMLoop(bool isLoop);
    // Plays the music between start and end seconds, again and again when isLoop.
    void SetBGMLoop(bool isLoop, float start, float end);

    void ChangeBGMusicVolume(float volume);
    void ChangeSFXVolume(float volume);
    void ChangeVoiceVolume(float volume);
    void ChangeMasterVolume(float volume);
    // The settings switches: fixed levels, 0 when off.
    void MusicOn(bool on);
    void EffectOn(bool on);
    void Mute(bool on);
    bool IsMute() const;

    void SetAudioSourceSFXMax(int count) { maxSfxSources = count; }
    void SetAudioSourceVoiceMax(int count) { maxVoiceSources = count; }
    engine::AudioSource* GetAudioSourceSFX();
    engine::AudioSource* GetAudioSourceVoice();

private:
    // What a source plays at: the stored volume, silenced while muted.
    static float Heard(float stored);
    void ApplyVolumes();
    engine::AudioSource* TakeFrom(std::vector<engine::Handle<engine::AudioSource>>& pool, int max, float volume);
    engine::Task FadeToClip(std::shared_ptr<engine::AudioClip> to);
    engine::Task SetRangeBGMMusic(bool isLoop, float start, float end);

    engine::TaskHandle fadeRoutine_;
};
