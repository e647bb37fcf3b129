#pragma once
// Plays a battle song: the instrumental track and, for most songs, a voice
// track that goes silent while the player misses. Both play as one mixer
// voice (engine::SongPlayer), so they start, pause, seek and change speed in
// lock and cannot drift. The song time is the instrumental's.
//
// A load takes the stage's clips when it has them, else the files
// "MusicData/" + name + ".mp3" (the song's "_Inst" and "_Voices" names),
// from the data folder when a copy was fetched there, else from the build.
// Exactly one of the two events follows each load, once: completed, or an
// error (instrumental missing or refused, or no answer within the time-out),
// which also tells the player. A missing voice track plays the instrumental
// alone. A custom clip plays alone and leaves the song record untouched.
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/song_player.h"
#include "engine/core/component.h"
#include "engine/task/task.h"
#include "engine/ui/ui_event.h"

struct Song;
class MapData;

class MusicPlayer : public engine::Cloneable<MusicPlayer> {
public:
    static constexpr float kDefaultLoadTimeoutSeconds = 10;
    static constexpr const char* kLoadFailedToast = "The song's music could not be loaded, please try again!";

    engine::UiEvent<> onLoadMusicCompleted;
    engine::UiEvent<> onLoadMusicError;
    std::shared_ptr<Song> song;
    bool completionSignalled = false;
    bool loadedFromFiles = false;
    // Real seconds a load may take before it counts as failed.
    float loadTimeoutSeconds = kDefaultLoadTimeoutSeconds;

    MusicPlayer();
    // Settings and listeners wired with the scene; a copy starts with nothing loaded.
    MusicPlayer(const MusicPlayer& other);
    ~MusicPlayer() override;

    void Awake() override;
    void OnDestroy() override;

    virtual void LoadSongAudio(std::shared_ptr<Song> song, const MapData* stage);
    virtual float GetLength() const;
    virtual void Play();
    virtual void Pause();
    virtual void ChangePlaybackSpeed(float speed);
    virtual void CheckLoadComplete();
    // A custom song's single clip; completes at once.
    virtual void LoadSongAudio(std::shared_ptr<Song> song, std::shared_ptr<engine::AudioClip> clip);
    virtual void ChangeTime(float seconds);
    virtual float GetTime() const;
    virtual bool IsReady() const;
    // The voice track's volume when isVoice, else the instrumental's (misses mute the voice with 0).
    virtual void SetVolume(bool isVoice, float volume);
    // Lets go of the tracks this player read from files.
    virtual void Dispose();

    // The song plays with its voice track (false for a custom clip).
    bool HasVoiceTrack() const;
    bool loaded() const { return completionSignalled; }
    bool failed() const { return failed_; }
    // Why the last load failed; empty otherwise.
    const std::string& loadError() const { return loadError_; }
    engine::SongPlayer& songPlayer() { return *player_; }
    const engine::SongPlayer& songPlayer() const { return *player_; }

    // The track file for a name: the data folder's copy, else the build's; empty
    // when neither exists. A name that is not a plain file name is refused.
    struct TrackFile {
        std::string relativePath;  // "MusicData/" + name + ".mp3"
        std::string address;       // "file://" + where it was found
        bool inDataFolder = false;
        bool refused = false;
    };
    static TrackFile FindTrack(std::string_view name);

protected:
    // Ends the load with an error: the log line, the event and a message for the player.
    void FailLoad(const std::string& why);
    bool loadSettled() const { return completionSignalled || failed_; }

private:
    engine::Task LoadFromStage(uint64_t load);
    engine::Task LoadFromFiles(uint64_t load);
    engine::Task WatchLoad(uint64_t load, float seconds);
    // Null after a log line when the track cannot be read.
    std::shared_ptr<engine::AudioClip> ReadTrack(const std::string& name, bool required);
    void BeginLoad(std::shared_ptr<Song> next);

    std::unique_ptr<engine::SongPlayer> player_;
    bool failed_ = false;
    bool singleTrack_ = false;
    std::string loadError_;
    uint64_t load_ = 0;  // counts loads, so a late answer of an old one is dropped
};
