#pragma once
// The session holder: made with the first scene, it lives as long as the
// game. The menus write the player's choices into it, the levels read them.
// It keeps the session's ordered song list, the current song and the running
// scores of a week, picks the level scene for the mode, moves to the next,
// previous or replayed song, unlocks story weeks, saves high scores and
// preloads the stage of the week shown in the week list.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/task/task.h"
#include "foundation/level_choices.h"
#include "foundation/session_modes.h"

struct Song;
struct SongData;
class LevelController : public engine::Component, public LevelChoices {
public:
    // The one live instance.
    static inline engine::Handle<LevelController> ins;
    // The story week list while one is open (it sets itself): a stage preloaded
    // for it plays its music only while the list is still on screen.
    static inline engine::Handle<engine::Component> weekList;

    std::shared_ptr<SongData> songData;       // story and free-play catalogue (set in the scene)
    std::shared_ptr<SongData> eventSongData;  // the current event's catalogue (set in the scene)
    // The session's ordered songs; every week and index below refers to it.
    std::vector<std::shared_ptr<Song>> listSong;
    int currentSongId = 0;  // an index into listSong, not a song id
    // gameDifficultMode, isSwapCharacter, customSongData and customAudioClip: LevelChoices.
    GameMode gameMode = GameMode::StoryMode;
    NoteDirection gameNoteDirection = NoteDirection::UP_TO_DOWN;
    int currentScore = 0;  // songs finished since the last start or replay
    int currentWeek = 0;
    bool isBoostHealth = false;
    bool isBoostSpeedDown = false;
    bool isBoostSpeedUp = false;
    bool isGhostTapping = false;
    std::string eventId;  // prefixes the week-unlock and high-score keys
    int numRevival = 0;
    engine::Handle<engine::Object> mapPreload;  // owned: destroyed when the preload is cleared
    std::string mapPreloadId;
    bool keepSongIndex = false;  // the next StartGame keeps currentSongId
    int weekScore = 0;
    int weekScoreWeek = 0;  // -1 after a start or replay
    bool isTryWeek = false;
    bool needUpdateListSong = false;  // a level edited listSong; the menus rebuild it
    bool isModeTwoDravik = false;
    bool isSelectPlayer1 = true;
    engine::TaskHandle mapPreloadTask;

    // The level scene for the session; "Game" when there is no session holder.
    static std::string GetSceneGameName();
    static int GetCurrentWeekUnlock(const std::string& eventId, NoteDirection direction);
    // Kept in memory until the store next saves.
    static void SetCurrentWeekUnlock(const std::string& eventId, int week, NoteDirection direction);
    static void UnlockWeek(int week);

    // Developer jumps; a found song reloads the running level.
    void ChangeLevelId(const std::string& id);
    void ChangeWeek(int week);
    void ChangeLevel(int index);
    void NextLevel();

    // Songs: none (null) where there is no such song.
    std::shared_ptr<Song> GetCurrentSong() const;
    std::shared_ptr<Song> GetSong(const std::string& id) const;
    std::vector<std::shared_ptr<Song>> GetWeekSong(int week) const;
    std::shared_ptr<Song> GetNextSong() const;
    std::shared_ptr<Song> SetRandomSong() const;

    // The last local week (in event mode the event's last week); -1 with no songs.
    int GetMaxWeekLocal() const;
    // Local weeks plus the banner feed's week pages.
    int GetMaxWeek() const;
    // The banner page of currentWeek once it is past the local weeks (the first one is 0).
    int GetWeekBannerIndex() const;
    // The singer of the first song of every local week that has songs.
    std::vector<std::string> GetListWeekName() const;
    // The key a song's unlock data is kept under in the current mode.
    std::string GetSongIdKey(const std::string& id) const;

    void StartGame(GameMode mode, const std::string& levelId, bool tryWeek);
    // The next song to play, or none when the session ends here.
    std::shared_ptr<Song> NextSong();
    std::shared_ptr<Song> PreviousSong();
    std::shared_ptr<Song> ReplaySong();
    // At the end of a song: running scores, then, for a won song, the event's next week
    // (OpenNextEventWeek) and the three high scores (a lost song is no one's best).
    void AddScore(int score, bool won = true);
    // The running score of a week: what its songs added so far in a row (0 for another week).
    int GetWeekScore(int week) const { return weekScoreWeek == week ? weekScore : 0; }
    // Story mode outside a try: raises the stored week unlock by one when the song after the
    // current one lies in a week not open yet (after the list's last song, the week after it).
    // Kept in memory until the store saves; true when it raised it.
    bool OpenNextWeek();
    // In event mode, once the current song closes its week: the event's stored unlocked week
    // (the week its scene plays next) moves past it when it was that week, kept in memory until
    // the store saves; true when it moved. The event's scene hands the week's rewards over.
    bool OpenNextEventWeek();
    // The high-score key of a session week; the rising-notes story keeps its own.
    std::string WeekScoreKey(int week) const;

    bool IsClearWeek() const;
    bool CanUnlockNextWeek() const;
    bool CanUnlockSong() const;
    bool HasGhostTappingItem() const;
    float GetBoostHealthRate() const;
    float GetBoostSpeedRate() const;
    void ResetBoostEffect();
    void ResetCustomSong();

    void SelectGameNoteDirection(NoteDirection direction);
    void SetGameNoteDirectionToDefault();
    void UpdateListSong();
    void LoadListSongForNoteUpMode();
    void ApplyDefaultDifficulty();
    void EnterEventMode();
    void QuitEventMode();
    // "week id:song id,song id,...": swaps a week's songs for the listed ones ("all" takes only them).
    void ChangeListSongWeek(const std::string& weekSongs);

    // Preloads the stage of the first song of currentWeek; the callback runs once
    // (false when the map is missing or the preload was replaced).
    void LoadMapData(bool isPlayBgMusic, std::function<void(bool)> callback);
    // Drops the preloaded stage (the level does once it has made its copy).
    void ClearMapPreload();

    bool IsTryWeek() const { return isTryWeek; }
    const std::shared_ptr<SongData>& GetSongData() const { return songData; }

    void Awake() override;
    void OnDestroy() override;

private:
    // The index of the first song with that id (and in that week when one is given), or -1.
    int FindSongIndex(const std::string& id, std::optional<int> inWeek = std::nullopt) const;
    void ReloadLevel();
    void StopMapPreload();
    void FinishPreload(bool loaded);
    void PlayPreloadedMapMusic(bool isPlayBgMusic) const;
    engine::Task PreloadMap(std::shared_ptr<Song> song, bool isPlayBgMusic);

    std::function<void(bool)> preloadCallback_;
};
