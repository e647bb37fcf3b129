#pragma once
// The song clock and chart cursor of one battle level. It reads the level
// file, loads the song's audio and starts the level once the audio is ready;
// then it answers the song time, ticks the beat listeners on the song clock,
// hands out the note groups whose time has come, sees the end of the song
// coming and gives the stars of a play by how far the song got.
#include <deque>
#include <memory>

#include "engine/core/handle.h"
#include "foundation/level_data.h"
#include "music/bpm_tick.h"
#include "music/level_stage.h"
#include "music/song_note_summary.h"

struct Song;
class MapData;
class MusicPlayer;

class MusicController : public BPMTick {
public:
    LevelStage::Ref gameController;  // the level this clock runs
    LevelData levelData;
    int currentSegmentIndex = 0;  // the cursor: the current segment of levelData.tracks
    int currentNoteIndex = 0;     // and the next group in it
    int currentNoteBonus = 0;
    int maxNoteBonus = 0;
    bool canStartGame = false;
    bool canGenerateNextNote = true;
    float nextBonusTime = 0;
    float songLength = 0;
    std::shared_ptr<Song> currentSong;
    engine::Handle<MusicPlayer> musicPlayer;  // the scene's player; Init finds or makes one on this object
    BeatTickEvent onBPMTick;                  // every beat of the song clock, with the tempo
    int audioBeatIndex = 0;                   // the next beat counted on the song clock
    int levelBeatIndex = 0;                   // the next beat counted on the level clock
    int testSegmentIndex = 0;
    int testNoteIndex = 0;

    // The timeline is part of its level scene and is not copied with templates.
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Reads the song's level and picks the player; LoadMusic follows.
    void Init(std::shared_ptr<Song> song, LevelStage* controller);

    virtual float GetCurrentTimePlay();
    virtual bool CanGenerateNextNote() { return canGenerateNextNote; }
    virtual void SetCanGenerateNextNote(bool can) { canGenerateNextNote = can; }
    virtual void PauseMusic();
    // A group of made-up bonus rows, or none.
    virtual ChartGroup* getNextNotesBonusTime(float t);
    virtual void LoadMusic(std::shared_ptr<Song> song);
    virtual bool CanStartGame() { return canStartGame; }
    // Back to the start, then past everything due by t; the rows passed over.
    virtual int resetDataForRevival(float t);
    virtual void resetData();
    virtual void LoadLevelData(std::shared_ptr<Song> song);
    // 0 to 3 stars by how far the song got (the argument is not used).
    virtual int GetGameStarByNotePass(int notePass);
    virtual void OnSongAudioLoaded();
    virtual void PlayMusic();
    // The next group due by t (the song time plus the look-ahead), one a call
    // in file order, or none. Bonus: getNextNotesBonusTime(t). A group stays
    // valid until the level is read again; bonus groups until resetData.
    virtual ChartGroup* getNextNotes(bool isBonus, float t);
    virtual void SetTimePlayMusic(float t);
    // True once the song has reached its end; the supply of groups stops a second before.
    virtual bool CheckEndSong();
    // The session plays a custom clip in place of the song's tracks.
    static bool IsCustomClip();
    virtual bool IsOnlineSong() { return false; }
    virtual void SetCanStartGame(bool can) { canStartGame = can; }

    virtual void OnSongAudioLoadError();
    // The audio could not be had, so the level cannot start: the loading sequence tells the player.
    bool HasAudioLoadError() const { return audioLoadError_; }

    // Marks as handed out every group due at t.
    void SkipNoteToTime(float t);
    SongNoteSummary GetSongDetail(bool isSwapped, float speed) const;
    // A new tempo; the song-clock count starts again from the current time. Below 1 is ignored.
    void ChangeBPM(int bpm);
    // Lets go of the player and its tracks.
    void Dispose();
    // The group step on the second cursor, with its own mark.
    ChartGroup* GetNextNoteByDataForTest(float t);

    // The level file name of a song at the session difficulty.
    static std::string LevelFileName(const Song& song);

private:
    void Beat();
    void Unsubscribe();
    float BoxSpeed() const;
    MapData* Stage() const;

    std::deque<ChartGroup> bonusGroups_;
    double levelLoadTime_ = 0;
    int completedListener_ = 0;
    int errorListener_ = 0;
    bool audioLoadError_ = false;
};
