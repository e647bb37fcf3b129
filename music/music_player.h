#pragma once
// A battle song's two tracks, played in step. Stand-in: loads
// "MusicData/" + file + "_Inst.mp3" and "_Voices.mp3" (the data folder first,
// then the assets) into one song player and reports loaded or failed; stage
// clips, custom clips and video stages come with the playback work.
#include <memory>

#include "engine/audio/song_player.h"
#include "engine/core/component.h"
#include "engine/ui/ui_event.h"

struct Song;
class MapData;
class AudioClip;

class MusicPlayer : public engine::Component {
public:
    engine::UiEvent<> onLoadMusicCompleted;  // both needed tracks are ready (once per load)
    engine::UiEvent<> onLoadMusicError;      // a track could not be had
    std::shared_ptr<Song> song;
    bool completionSignalled = false;
    bool loadedFromFiles = false;

    // The completion comes on a later frame, never inside the call.
    virtual void LoadSongAudio(std::shared_ptr<Song> song, MapData* stage);
    virtual float GetLength() const;
    virtual void Play();
    virtual void Pause();
    virtual void ChangePlaybackSpeed(float speed);
    virtual void CheckLoadComplete();
    virtual void LoadSongAudio(std::shared_ptr<Song> song, std::shared_ptr<AudioClip> clip);
    virtual void ChangeTime(float seconds);
    virtual float GetTime() const;
    virtual bool IsReady() const;
    virtual void SetVolume(bool isVoice, float volume);
    // Lets go of the tracks it loaded.
    virtual void Dispose();

    const engine::SongPlayer& songPlayer() const { return player_; }

    void OnDestroy() override { Dispose(); }

private:
    engine::SongPlayer player_;
};
