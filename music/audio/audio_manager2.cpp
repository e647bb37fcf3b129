/*
 * Plays music, effects and voices at volumes read from the stored preferences. A play call finds
 * its clip with LoadClip, takes the music source or one from a pool, and sets the volume through
 * Heard, which applies the mute. Music has two tasks, a fade and a range loop, both working on
 * bgmSource; PlayBGMusic and StopBGM stop them before touching the source. Awake must have set
 * bgmSource first, as the music calls do nothing to a source that is absent.
 */
#include "music/audio/audio_manager2.h"

#include <algorithm>
#include <utility>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "foundation/audio_prefs_keys.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::Prefs;

namespace {

constexpr const char* kMusicGroup = "Music";
constexpr const char* kEffectGroup = "SFX";

AudioSource* AddSource(engine::Object* holder, const char* group, float volume) {
    AudioSource* source = holder->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->SetOutputGroup(group);
    source->SetVolume(volume);
    return source;
}

// The dot must come after the last slash, so a dot in a folder name, as in week.6/song, does not
// count as an extension.
bool HasExtension(std::string_view name) {
    const size_t dot = name.rfind('.');
    const size_t slash = name.rfind('/');
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}

}  // namespace

// ---- Stored settings ----

float AudioManager2::musicVolume() { return Prefs::GetFloat(AudioPrefsKeys::MUSIC_VOLUME_KEY, DEFAULT_MUSIC_VALUE); }
float AudioManager2::sfxVolume() { return Prefs::GetFloat(AudioPrefsKeys::SFX_VOLUME_KEY, DEFAULT_VOLUME_VALUE); }
float AudioManager2::voiceVolume() { return Prefs::GetFloat(AudioPrefsKeys::VOICES_VOLUME_KEY, DEFAULT_VOLUME_VALUE); }

// Looping is stored as a float, 1 or 0, and is on until something has been stored.
bool AudioManager2::bgmISLOOP() {
    if (!Prefs::HasKey(AudioPrefsKeys::BGM_ISLOOP_KEY)) return true;
    return Prefs::GetFloat(AudioPrefsKeys::BGM_ISLOOP_KEY, 1) == 1.0f;
}

void AudioManager2::SetBgmIsLoop(bool loop) { Prefs::SetFloat(AudioPrefsKeys::BGM_ISLOOP_KEY, loop ? 1.0f : 0.0f); }

float AudioManager2::AllSoundValue() { return Prefs::GetFloat(AudioPrefsKeys::ALL_SOUND_KEY, 1); }
void AudioManager2::SetAllSoundValue(float value) { Prefs::SetFloat(AudioPrefsKeys::ALL_SOUND_KEY, value); }

// Applied where a volume is set on a source, never where one is stored, so a mute cannot overwrite
// the player's levels.
float AudioManager2::Heard(float stored) { return AllSoundValue() == 0 ? 0.0f : stored; }

std::string AudioManager2::PathPrefix(AudioKind kind) {
    switch (kind) {
        case AudioKind::Background: return AudioPrefsKeys::BACKGROUND_FOLDER;
        case AudioKind::Voice: return AudioPrefsKeys::VOICE_FOLDER;
        case AudioKind::SFX: return AudioPrefsKeys::SFX_FOLDER;
    }
    return {};
}

// The name theme is looked for as theme.mp3, then theme.wav. The name theme.ogg is tried as it
// stands first, then with each ending added, so a dot inside a plain title does no harm.
std::shared_ptr<AudioClip> AudioManager2::LoadClip(std::string_view prefix, std::string_view name) {
    if (name.empty()) return nullptr;
    const std::string base = std::string(prefix) + std::string(name);
    if (!engine::Resources::IsValidPath(base)) return nullptr;
    std::vector<std::string> candidates;
    if (HasExtension(name)) candidates.push_back(base);
    candidates.push_back(base + ".mp3");
    candidates.push_back(base + ".wav");
    for (const std::string& path : candidates)
        if (engine::Resources::AssetExists(path)) return AudioClip::Load(path);
    return nullptr;
}

// ---- Creation ----

void AudioManager2::Awake() {
    // A second instance leaves before it adds a source of its own.
    if (!EnsureSingleInstance()) return;
    AudioSource* music = object()->GetComponent<AudioSource>();
    if (!music) music = AddSource(object(), kMusicGroup, musicVolume());
    music->playOnAwake = false;
    music->SetOutputGroup(kMusicGroup);
    bgmSource = music;
    // Needs bgmSource set. It also brings in a mute remembered from an earlier run, as AddSource
    // was given the plain stored volume.
    ApplyVolumes();
}

void AudioManager2::ApplyVolumes() {
    if (AudioSource* music = bgmSource.get()) music->SetVolume(Heard(musicVolume()));
    const float sfx = Heard(sfxVolume());
    for (auto& s : audioSourcesSFX)
        if (s) s->SetVolume(sfx);
    const float voice = Heard(voiceVolume());
    for (auto& s : audioSourcesVoices)
        if (s) s->SetVolume(voice);
}

// ---- Music ----

void AudioManager2::PlayBGMusic(std::shared_ptr<AudioClip> clip, bool fade) {
    AudioSource* music = bgmSource.get();
    if (!music) return;
    // Returns before the tasks are stopped, so asking again for the playing clip disturbs neither
    // its fade nor its loop range.
    if (clip && music->clip() == clip && music->isPlaying()) return;
    loopRoutine.Stop();
    fadeRoutine_.Stop();
    if (fade) {
        fadeRoutine_ = StartTask(FadeToClip(std::move(clip)));
        return;
    }
    music->SetClip(std::move(clip));
    // A fade stopped part way may have left the source quieter, so the level is set anew.
    music->SetVolume(Heard(musicVolume()));
    music->SetLoop(bgmISLOOP());
    if (music->clip()) music->Play();
}

void AudioManager2::PlayBGMusic(std::string_view name) {
    auto clip = LoadClip(PathPrefix(AudioKind::Background), name);
    if (!clip) {
        engine::Log::Warning("Not found BGMusic: " + std::string(name));
        return;
    }
    PlayBGMusic(std::move(clip), true);
}

// A null clip fades the old music out and stops there. The source is looked up again after each
// wait because it may have been destroyed in the meantime.
engine::Task AudioManager2::FadeToClip(std::shared_ptr<AudioClip> to) {
    float fade = kFadeSeconds;
    // The level falls smoothly from the player's volume to silence and rises back.
    if (bgmSource && bgmSource->clip()) {
        while (fade > 0) {
            if (!bgmSource) co_return;
            // The stored volume is read each frame, so a change or a mute during the fade is heard
            // at once. With 0.3 seconds in all and 0.1 gone, the factor is two thirds.
            bgmSource->SetVolume(fade / kFadeSeconds * Heard(musicVolume()));
            // Unscaled time lets the fade go on while the game's time is slowed or stopped.
            fade -= engine::Time::unscaledDeltaTime();
            co_await engine::NextFrame();
        }
    }
    AudioSource* music = bgmSource.get();
    if (!music) co_return;
    music->SetClip(to);
    if (!to) {
        music->Stop();
        co_return;
    }
    fade = 0;
    music->SetVolume(0);
    music->SetLoop(bgmISLOOP());
    if (!music->isPlaying()) music->Play();
    while (fade < kFadeSeconds) {
        if (!bgmSource) co_return;
        bgmSource->SetVolume(fade / kFadeSeconds * Heard(musicVolume()));
        fade += engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame();
    }
    if (!bgmSource) co_return;
    // The loop above ends just short of the full level or leaves the last step out, so the exact
    // volume is set here.
    bgmSource->SetVolume(Heard(musicVolume()));
    bgmSource->SetLoop(bgmISLOOP());
}

void AudioManager2::StopBGM() {
    // The tasks go first: a fade left running would set its new clip and start the music again.
    fadeRoutine_.Stop();
    loopRoutine.Stop();
    if (AudioSource* music = bgmSource.get()) music->Stop();
}

void AudioManager2::PauseBGM() {
    if (AudioSource* music = bgmSource.get()) music->Pause();
}

std::shared_ptr<AudioClip> AudioManager2::GetBgmClip() const {
    const AudioSource* music = bgmSource.get();
    return music ? music->clip() : nullptr;
}

void AudioManager2::SetBGMLoop(bool isLoop) {
    SetBgmIsLoop(isLoop);
    if (AudioSource* music = bgmSource.get()) music->SetLoop(isLoop);
}

void AudioManager2::SetBGMLoop(bool isLoop, float start, float end) {
    if (start >= end) {
        engine::Log::Error("Loop end time must be bigger than loop start time");
        return;
    }
    if (start < 0 || end < 0) {
        engine::Log::Error("Loop time must be bigger than 0");
        return;
    }
    AudioSource* music = bgmSource.get();
    if (music && music->isPlaying() && music->clip()) {
        const double length = music->clip()->length();
        if (start > length || end > length) engine::Log::Error("Loop time must be bigger than audio clip length");
    }
    // One range at a time: a second task would keep moving the same source to its own start.
    loopRoutine.Stop();
    loopRoutine = StartTask(SetRangeBGMMusic(isLoop, start, end));
}

engine::Task AudioManager2::SetRangeBGMMusic(bool isLoop, float start, float end) {
    // One task loops the range for as long as it should; stopping it ends the loop.
    for (;;) {
        AudioSource* music = bgmSource.get();
        if (!music || !music->isPlaying()) co_return;
        if (start == 0 && end == 0) {
            music->SetTime(0);
            music->SetLoop(bgmISLOOP());
            music->Play();
            co_return;
        }
        SetBgmIsLoop(isLoop);
        music->SetTime(start);
        // A range is heard faster at a higher pitch, so the wait shrinks with it: 10 to 30 seconds
        // at pitch 2 waits 10 real seconds. A pitch of 0 or below counts as 1, which keeps the
        // division valid.
        const float pitch = music->pitch() > 0 ? music->pitch() : 1.0f;
        co_await engine::WaitRealSeconds((end - start) / pitch);
        music = bgmSource.get();
        if (!music) co_return;
        // Read from the preferences after the wait, so looping switched off meanwhile ends the
        // music when the present pass is over.
        if (!bgmISLOOP()) {
            music->Stop();
            music->SetClip(nullptr);
            co_return;
        }
    }
}

// ---- Effects and voices ----

AudioSource* AudioManager2::TakeFrom(std::vector<engine::Handle<AudioSource>>& pool, int max, float volume) {
    // Sources destroyed elsewhere leave empty handles, which must go before the loop below calls
    // through them.
    std::erase_if(pool, [](const engine::Handle<AudioSource>& s) { return !s; });
    for (auto& s : pool)
        if (!s->isPlaying()) return s.get();
    // Every source is busy: the oldest is cut off.
    if (!pool.empty() && static_cast<int>(pool.size()) >= max) {
        pool.front()->Stop();
        return pool.front().get();
    }
    // Reached while the pool is below max or is empty, so even a max of 0 yields one source and
    // callers need no null check.
    AudioSource* made = AddSource(object(), kEffectGroup, volume);
    pool.push_back(made);
    return made;
}

AudioSource* AudioManager2::GetAudioSourceSFX() { return TakeFrom(audioSourcesSFX, maxSfxSources, Heard(sfxVolume())); }

AudioSource* AudioManager2::GetAudioSourceVoice() {
    return TakeFrom(audioSourcesVoices, maxVoiceSources, Heard(voiceVolume()));
}

void AudioManager2::PlaySFX(std::string_view name, std::string_view pathPrefix, float volume) {
    auto clip = LoadClip(pathPrefix.empty() ? PathPrefix(AudioKind::SFX) : std::string(pathPrefix), name);
    if (!clip) {
        engine::Log::Warning("Not found");
        return;
    }
    AudioSource* source = GetAudioSourceSFX();
    // Set for every play, since the pooled source may still carry an explicit volume from its last
    // use. A mute silences an explicit volume too, and an explicit 0 means the stored one.
    source->SetVolume(Heard(volume > 0 ? volume : sfxVolume()));
    source->SetLoop(false);
    source->SetClip(std::move(clip));
    source->Play();
}

void AudioManager2::PlaySFX(std::shared_ptr<AudioClip> clip, std::string_view) {
    if (!clip) {
        engine::Log::Warning("Not found");
        return;
    }
    AudioSource* source = GetAudioSourceSFX();
    source->SetVolume(Heard(sfxVolume()));
    source->SetLoop(false);
    source->SetClip(std::move(clip));
    source->Play();
}

void AudioManager2::PlayVoiceClip(std::string_view name) {
    auto clip = LoadClip(PathPrefix(AudioKind::Voice), name);
    if (!clip) {
        engine::Log::Warning("Not found");
        return;
    }
    AudioSource* source = GetAudioSourceVoice();
    source->SetVolume(Heard(voiceVolume()));
    source->SetLoop(false);
    source->SetClip(std::move(clip));
    source->Play();
}

// ---- Volumes ----

void AudioManager2::ChangeBGMusicVolume(float volume) {
    // Stored first, because the next line reads the value back. While muted the new level is kept
    // but the source stays silent.
    Prefs::SetFloat(AudioPrefsKeys::MUSIC_VOLUME_KEY, volume);
    if (AudioSource* music = bgmSource.get()) music->SetVolume(Heard(musicVolume()));
}

void AudioManager2::ChangeSFXVolume(float volume) {
    Prefs::SetFloat(AudioPrefsKeys::SFX_VOLUME_KEY, volume);
    const float heard = Heard(sfxVolume());
    for (auto& s : audioSourcesSFX)
        if (s) s->SetVolume(heard);
}

void AudioManager2::ChangeVoiceVolume(float volume) {
    Prefs::SetFloat(AudioPrefsKeys::VOICES_VOLUME_KEY, volume);
    const float heard = Heard(voiceVolume());
    for (auto& s : audioSourcesVoices)
        if (s) s->SetVolume(heard);
}

void AudioManager2::ChangeMasterVolume(float volume) {
    ChangeBGMusicVolume(volume);
    ChangeSFXVolume(volume);
    ChangeVoiceVolume(volume);
}

// Switching on stores the default level; a level the player chose earlier does not return, as it
// would after Mute.
void AudioManager2::MusicOn(bool on) { ChangeBGMusicVolume(on ? DEFAULT_MUSIC_VALUE : 0); }

void AudioManager2::EffectOn(bool on) { ChangeSFXVolume(on ? DEFAULT_VOLUME_VALUE : 0); }

void AudioManager2::Mute(bool on) {
    SetAllSoundValue(on ? 0.0f : 1.0f);
    // Sources take their volume only when told, so those already playing must be set again after
    // the switch.
    ApplyVolumes();
}

bool AudioManager2::IsMute() const {
    // Three volumes at 0 count as muted as well, so this can stay true after Mute(false).
    return AllSoundValue() == 0 || (musicVolume() == 0 && sfxVolume() == 0 && voiceVolume() == 0);
}
