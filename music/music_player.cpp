#include "music/music_player.h"

#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "engine/task/task.h"
#include "music/song.h"

namespace {

// A track from the data folder when it is there, else from the assets.
std::shared_ptr<engine::AudioClip> LoadTrack(const std::string& name) {
    auto rel = engine::Resources::Join("MusicData/", name + ".mp3");
    if (!rel) return nullptr;
    if (engine::Resources::DataExists(*rel)) {
        engine::Log::Info("load from directory :: path :: " + engine::Resources::DataPath(*rel));
        return engine::AudioClip::LoadFile(engine::Resources::DataPath(*rel));
    }
    engine::Log::Info("load from directory :: path :: " + engine::Resources::AssetPath(*rel));
    return engine::AudioClip::Load(*rel);
}

engine::Task SignalNextFrame(engine::Handle<MusicPlayer> self) {
    co_await engine::NextFrame();
    if (self) self->CheckLoadComplete();
}

}  // namespace

void MusicPlayer::LoadSongAudio(std::shared_ptr<Song> song_, MapData* /*stage*/) {
    song = std::move(song_);
    completionSignalled = false;
    loadedFromFiles = false;
    player_.Unload();
    if (!song) {
        onLoadMusicError.Invoke();
        return;
    }
    auto instrumental = LoadTrack(song->GetInstrumentalFileName());
    std::shared_ptr<engine::AudioClip> voices;
    if (instrumental && song->hasVocal) voices = LoadTrack(song->GetVoicesFileName());
    if (!instrumental || (song->hasVocal && !voices) || !player_.SetClips(instrumental, voices)) {
        engine::Log::Error("No audio for song " + song->id);
        onLoadMusicError.Invoke();
        return;
    }
    loadedFromFiles = true;
    StartTask(SignalNextFrame(engine::Handle<MusicPlayer>(this)));
}

void MusicPlayer::LoadSongAudio(std::shared_ptr<Song> song_, std::shared_ptr<AudioClip> /*clip*/) {
    song = std::move(song_);
    completionSignalled = false;
    loadedFromFiles = false;
    engine::Log::Warning("Custom songs cannot be played yet");
    onLoadMusicError.Invoke();
}

void MusicPlayer::CheckLoadComplete() {
    std::string line = "Load song complete ";
    line += player_.isLoaded() ? " audio 1 " : " ";
    if (player_.hasVoices()) line += " audio 2";
    engine::Log::Info(line);
    if (IsReady()) {
        completionSignalled = true;
        onLoadMusicCompleted.Invoke();
    }
}

bool MusicPlayer::IsReady() const {
    if (!song || !player_.isLoaded() || completionSignalled) return false;
    return !song->hasVocal || player_.hasVoices();
}

float MusicPlayer::GetLength() const { return static_cast<float>(player_.length()); }
float MusicPlayer::GetTime() const { return static_cast<float>(player_.time()); }
void MusicPlayer::Play() { player_.Play(); }
void MusicPlayer::Pause() { player_.Pause(); }
void MusicPlayer::ChangePlaybackSpeed(float speed) { player_.SetSpeed(speed); }
void MusicPlayer::ChangeTime(float seconds) { player_.Seek(seconds); }

void MusicPlayer::SetVolume(bool isVoice, float volume) {
    if (isVoice)
        player_.SetVoicesVolume(volume);
    else
        player_.SetVolume(volume);
}

void MusicPlayer::Dispose() {
    if (!loadedFromFiles) return;
    player_.Unload();
    loadedFromFiles = false;
}
