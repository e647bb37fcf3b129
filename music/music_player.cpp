/*
 * Loads the tracks of one song into a mixer voice, reports how that went, then passes playback
 * calls on to the same voice. BeginLoad resets the state and numbers the load; a task then
 * finishes it from the stage's clips or from files while WatchLoad counts down beside it.
 * CheckLoadComplete and FailLoad settle the load, and completionSignalled and failed_ keep the one
 * that comes second from raising its event. The custom-clip overload uses no task and settles
 * inside the call.
 */
#include "music/music_player.h"

#include <utility>

#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "music/map_data.h"
#include "music/song.h"
#include "ui/kit/toast_manager.h"

MusicPlayer::MusicPlayer() : player_(std::make_unique<engine::SongPlayer>()) {}

// Members not listed here, such as song, the load flags and load_, take their header defaults. The
// copy makes its own SongPlayer because player_ is a unique_ptr and cannot be shared.
MusicPlayer::MusicPlayer(const MusicPlayer& other)
    : Cloneable(other),
      onLoadMusicCompleted(other.onLoadMusicCompleted),
      onLoadMusicError(other.onLoadMusicError),
      loadTimeoutSeconds(other.loadTimeoutSeconds),
      player_(std::make_unique<engine::SongPlayer>()) {}

MusicPlayer::~MusicPlayer() = default;

void MusicPlayer::Awake() { engine::Log::Info("Init audio source"); }

void MusicPlayer::OnDestroy() {
    Dispose();
    // Dispose lets go only of tracks read from files, so this Unload is what drops a stage's or
    // custom clip's tracks.
    player_->Unload();
}

// ---- Loading ----

void MusicPlayer::BeginLoad(std::shared_ptr<Song> next) {
    StopAllTasks();
    // The new number outdates waiting steps of the load before: if load 1 still waits when load 2
    // begins, it wakes, finds 1 != 2 and stops without touching the new song.
    ++load_;
    song = std::move(next);
    completionSignalled = false;
    loadedFromFiles = false;
    failed_ = false;
    singleTrack_ = false;
    loadError_.clear();
    player_->Unload();
}

// Goes by the song's record, not by what was loaded: it stays true for a vocal song whose stage
// had no voice clip.
bool MusicPlayer::HasVoiceTrack() const { return song && song->hasVocal && !singleTrack_; }

void MusicPlayer::LoadSongAudio(std::shared_ptr<Song> next, const MapData* stage) {
    BeginLoad(std::move(next));
    if (!song) {
        FailLoad("No song to load");
        return;
    }
    const uint64_t load = load_;
    if (stage && stage->musicInst) {
        std::shared_ptr<engine::AudioClip> voices = HasVoiceTrack() ? stage->musicVoice : nullptr;
        if (HasVoiceTrack() && !voices)
            engine::Log::Info("The stage has no voice track for " + song->id + ": the instrumental plays alone");
        if (!player_->SetClips(stage->musicInst, std::move(voices))) {
            FailLoad("The stage's tracks of " + song->id + " could not be played");
            return;
        }
        StartTask(LoadFromStage(load));
    } else {
        StartTask(LoadFromFiles(load));
    }
    // The count starts only while the load is open; a load that has already settled needs no
    // time-out.
    if (!loadSettled()) StartTask(WatchLoad(load, loadTimeoutSeconds));
}

engine::Task MusicPlayer::LoadFromStage(uint64_t load) {
    // The stage's clips are there already; the answer still comes after a physics step, as for files.
    co_await engine::NextFixedStep();
    if (load == load_) CheckLoadComplete();
}

// For the name "abc" the path is "MusicData/abc.mp3". The name is checked before any path is built
// from it, and the data folder is asked first, so a fetched copy wins over the build's. An empty
// address without refused means that neither place has the file.
MusicPlayer::TrackFile MusicPlayer::FindTrack(std::string_view name) {
    TrackFile file;
    const std::string fileName = std::string(name) + ".mp3";
    if (!engine::Resources::IsValidId(fileName)) {
        file.refused = true;
        return file;
    }
    file.relativePath = "MusicData/" + fileName;
    if (engine::Resources::DataExists(file.relativePath)) {
        file.inDataFolder = true;
        file.address = "file://" + engine::Resources::DataPath(file.relativePath);
    } else if (engine::Resources::AssetExists(file.relativePath)) {
        file.address = "file://" + engine::Resources::AssetPath(file.relativePath);
    }
    return file;
}

// The required flag decides only whether a missing file is logged as an error; the caller gets
// null either way and must test for it.
std::shared_ptr<engine::AudioClip> MusicPlayer::ReadTrack(const std::string& name, bool required) {
    const TrackFile file = FindTrack(name);
    if (file.refused) {
        engine::Log::Error("Refused song audio name '" + name + "'");
        return nullptr;
    }
    if (file.address.empty()) {
        if (required) engine::Log::Error("Song audio not found: MusicData/" + name + ".mp3");
        return nullptr;
    }
    engine::Log::Info("load from directory :: path :: " + file.address);
    return file.inDataFolder ? engine::AudioClip::LoadFile(engine::Resources::DataPath(file.relativePath))
                             : engine::AudioClip::Load(file.relativePath);
}

engine::Task MusicPlayer::LoadFromFiles(uint64_t load) {
    // One track a frame, so the answer never comes inside LoadSongAudio and the decoding is spread.
    co_await engine::NextFrame();
    if (load != load_) co_return;
    // The song can be used here: LoadSongAudio fails a null one before this task starts, and a
    // newer load would have ended the task at the check above.
    std::shared_ptr<engine::AudioClip> instrumental = ReadTrack(song->GetInstrumentalFileName(), true);
    if (!instrumental) {
        FailLoad("The instrumental track of " + song->id + " could not be loaded");
        co_return;
    }
    std::shared_ptr<engine::AudioClip> voices;
    if (HasVoiceTrack()) {
        co_await engine::NextFrame();
        if (load != load_) co_return;
        // A song that has a voice track needs it: the player hears the singing it plays.
        voices = ReadTrack(song->GetVoicesFileName(), true);
        if (!voices) {
            FailLoad("The voice track of " + song->id + " could not be loaded");
            co_return;
        }
    }
    if (!player_->SetClips(std::move(instrumental), std::move(voices))) {
        FailLoad("The tracks of " + song->id + " could not be played");
        co_return;
    }
    // This is set even when the time-out has already failed the load, so that Dispose can still
    // release the tracks; CheckLoadComplete then raises no event.
    loadedFromFiles = true;
    CheckLoadComplete();
}

engine::Task MusicPlayer::WatchLoad(uint64_t load, float seconds) {
    co_await engine::WaitRealSeconds(seconds);
    if (load == load_ && !loadSettled()) FailLoad("The music of " + (song ? song->id : std::string("?")) + " timed out");
}

void MusicPlayer::FailLoad(const std::string& why) {
    if (loadSettled()) return;
    // The flag and the reason are stored before the event, so a listener that asks failed() or
    // loadError() gets the answer for this failure.
    failed_ = true;
    loadError_ = why;
    engine::Log::Error("SongAudioLoadError: " + why);
    onLoadMusicError.Invoke();
    ToastManager::Instance()->showToast(kLoadFailedToast);
}

void MusicPlayer::CheckLoadComplete() {
    std::string line = "Load song complete ";
    line += player_->isLoaded() ? " audio 1 " : " ";
    if (player_->hasVoices()) line += " audio 2";
    engine::Log::Info(line);
    // Once per load, whatever asks again.
    if (completionSignalled || failed_ || !IsReady()) return;
    // Raised before the event, so a listener that calls CheckLoadComplete again does not set off a
    // second completion.
    completionSignalled = true;
    onLoadMusicCompleted.Invoke();
}

void MusicPlayer::LoadSongAudio(std::shared_ptr<Song> next, std::shared_ptr<engine::AudioClip> clip) {
    BeginLoad(std::move(next));
    singleTrack_ = true;
    if (!song || !player_->SetClips(std::move(clip), nullptr)) {
        FailLoad("The custom song has no audio");
        return;
    }
    // Completion fires before this call returns, so listeners must be attached beforehand.
    completionSignalled = true;
    onLoadMusicCompleted.Invoke();
}

bool MusicPlayer::IsReady() const { return song && player_->isLoaded(); }

// Tracks from a stage or a custom clip are left in place. completionSignalled is not reset, so
// loaded() tells that the load completed, not that the tracks are still held.
void MusicPlayer::Dispose() {
    if (!loadedFromFiles) return;
    player_->Unload();
    loadedFromFiles = false;
}

// ---- Playback ----

void MusicPlayer::Play() {
    if (player_->isLoaded()) player_->Play();
}

void MusicPlayer::Pause() { player_->Pause(); }

void MusicPlayer::ChangeTime(float seconds) { player_->Seek(seconds); }

float MusicPlayer::GetTime() const { return static_cast<float>(player_->time()); }

float MusicPlayer::GetLength() const { return static_cast<float>(player_->length()); }

void MusicPlayer::ChangePlaybackSpeed(float speed) { player_->SetSpeed(speed); }

void MusicPlayer::SetVolume(bool isVoice, float volume) {
    if (isVoice)
        player_->SetVoicesVolume(volume);
    else
        player_->SetVolume(volume);
}
