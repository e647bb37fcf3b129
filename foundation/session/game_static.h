#pragma once
// The preferences layer: typed getters and setters over the preferences
// store under the game's keys, the key makers that keep the extra modes'
// unlock data apart, the song unlock rules (ads watched, stars earned), high
// scores and stars, favourites, the songs unlocked last, song texts from the
// backend, settings and counters, and a one-time pass that recomputes song
// unlocks when the rules change. Setters save the store at once unless they
// say otherwise. Each scene that needs one holds a GameStatic; the newest is
// `ins`.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/resources/resources.h"
#include "engine/task/task.h"

struct Song;
struct SongData;
class ListSongController;
class GameController;

enum class ScreenType : int { MAIN_MENU_SCREEN = 0, GAME_SCREEN = 1 };

class GameStatic : public engine::Component {
public:
    static constexpr const char* PREFIX_TWO_DRAVIK = "-2dravik";
    static constexpr const char* PREFIX_SHOTTING_GAME = "shotting-";
    // How long a song may take to be ready before play gives up on it.
    static constexpr float kSongReadyTimeoutSeconds = 10;

    static inline engine::Handle<GameStatic> ins;
    static inline bool IsConnectedGooglePlayService = false;
    // Songs whose level data is built in, and the songs unlocked from the start.
    static inline std::vector<std::string> builtInSongIds;
    static inline std::vector<std::string> defaultUnlockSongIds{"tutorial"};

    ScreenType currentScreen = ScreenType::MAIN_MENU_SCREEN;
    // The free-play list on screen, if any, and its reload; the list sets both.
    engine::Handle<ListSongController> listSongController;
    std::function<void()> reloadSongList;
    engine::Handle<GameController> gameController;
    std::shared_ptr<SongData> songData;  // needed by the unlock pass

    // Becomes `ins`, then runs the unlock pass.
    void Awake() override;
    void OnDestroy() override;

    // Mode keys: the extra modes keep their unlock data under these in place of the song id.
    static std::string MakeKeyForTwoDravikMode(const std::string& id);  // id + "-2dravik"
    static std::string MakeKeyForLumboMode(const std::string& id);      // "-2dravik" + id
    static std::string MakeKeyForShottingGameMode(const std::string& id);  // "shotting-" + id

    // Song unlocks.
    static bool isSongUnlock(const std::string& id);
    static void setSongStatus(const std::string& id, int status);
    static int getNumberAdsOfSong(const std::string& id);
    static void setNumberAdsOfSong(const std::string& id, int count);
    static int getNumberAdsNeedToUnLock(int unlockedCount);
    static int getNumberStarNeedToUnLock(int unlockedCount);
    static int getTotalNumberSongUnlock();
    static void setTotalNumberSongUnlock(int count);
    static void countTotalNumberSongUnlock();
    static void setLastSongsUnlock(const std::string& id);
    static std::vector<std::string> getListLastSongsUnlock();
    static void setListLastSongsUnlock(const std::string& text);
    // Unlocks, remembers it as the last unlocked, counts it and redraws the free-play list.
    static void UnlockSong(const std::string& id, bool flag = false);
    static void unlockRandomSong(bool flag = false);

    // Over the session list, in its order.
    static std::vector<std::shared_ptr<Song>> getListSongLocked();
    static std::vector<std::shared_ptr<Song>> getListSongUnLocked();
    // The index the free-play list scrolls to: just before the first locked song.
    static int getFirstSongLock();
    // Locked songs other than excludeId, at most count of them (count <= 0: all).
    static std::vector<std::string> getListSongIDToUnlock(const std::string& excludeId, int count);
    static std::shared_ptr<Song> getPreviousSong(const std::string& id);
    static std::shared_ptr<Song> getNextSong(const std::string& id);
    // From the catalogue (this scene's, else the session holder's).
    static std::shared_ptr<Song> getSongByID(const std::string& id);

    // High scores and stars: a save keeps the larger value and says whether it changed.
    static int getHighScore(const std::string& key);
    static bool saveHighScore(const std::string& key, int score);
    static int getHighScoreStar(const std::string& id);
    static bool saveHighScoreStar(const std::string& id, int stars);
    static int getHighNumber();
    static bool saveHighNumber(int n);

    static bool isFavoriteSong(const std::string& id);
    static void setFavoriteSong(const std::string& id, int value);

    // Song lists and texts.
    static std::vector<std::string> getListSongsExtra();
    static void setListSongsExtra(const std::string& text);
    static void addSongExtra(const std::string& id);
    static void addListSongExtends(const std::string& id);
    static std::vector<std::string> getListNewSongs();
    static void setListNewSong(const std::string& text);
    static void SetRecentAddNewSongsFlag(int value);
    static std::optional<std::vector<std::string>> GetListAllSongsFromServer();
    static void SetListAllSongsFromServer(const std::vector<std::string>& list);
    static std::optional<std::vector<std::string>> GetListNewSongsFromServer();
    static void SetListNewSongsFromServer(const std::vector<std::string>& list);
    // None when nothing is stored or the stored text is not a JSON object.
    static std::optional<engine::Json> getSongInfo(const std::string& id);
    static void setSongInfo(const std::string& id, const engine::Json& info);
    static std::string getSingerName(const std::string& id);
    static void setSingerName(const std::string& id, const std::string& text);
    static std::string getSongName(const std::string& id);
    static void setSongName(const std::string& id, const std::string& text);
    static std::string getLastSongID();
    static void setLastSongID(const std::string& id);
    // Built in, or fetched into the data folder as id + ".json".
    static bool hasSongData(const std::string& id);
    // The song's audio was fetched into the data folder.
    static bool HasSongAudioFile(const Song& song);
    // Shows the loading overlay until the song's data and audio are there, then
    // calls callback. After kSongReadyTimeoutSeconds it gives up: the overlay
    // ends, a toast says so and onFailed runs instead.
    void PlaySong(std::shared_ptr<Song> song, std::function<void()> callback, std::function<void()> onFailed = {});

    // Versions.
    static int GetSongDataVersion();
    static void SetSongDataVersion(int version);
    static int getListSongVersion();
    static void setListSongVersion(int version);
    static bool isSetupStatusListSong(int version);
    static void setupStatusListSong(int version);
    static int getNumberSongClient();
    static void setNumberSongClient(int n);

    // Settings and counters.
    static bool isMusicEnale();
    static void saveMusicSetting(int value);
    static bool isSoundEnale();
    static void saveSoundSetting(int value);
    static bool isTutorial();
    static void setTutorial(int value);
    static std::string getGameData();
    static void saveGameData(const std::string& text);
    static void saveGameData();
    static bool canContinue();
    static std::string getGameConfig();
    static void setGameConfig(const std::string& text);
    static void SetGameConfig(const std::string& text);
    static bool isBanned();
    static void setBannedStatus(int value);
    static bool isRemoveAds();
    static void setRemoveAdsFlag(int value);
    static int getPlayerCoin();
    static void setPlayerCoin(int n);
    static void addPlayerCoin(int n);
    static bool isInitPlayerCoin();
    static void setInitPlayerCoinStatus(int value);
    static int getNumDiamond();
    static int addDiamond(int n);
    static bool isUnlockBall(int n);
    static void unLockBall(int n);
    static int getBallSelected();
    static void saveBallSelected(int n);
    static bool isClickAdsID(int n);
    static void setClickAdsID(int n, int value);
    static std::string getOneSignalPlayerID();
    static void setOneSignalPlayerID(const std::string& id);

    // Purchase log: a JSON array of {"pack_id", "coin_add", "player_coin", "transaction_id"}.
    static void logBuyCoin(const std::string& packId, int coinAdd, int playerCoin, const std::string& transactionId,
                           const std::string& extra = {});
    static engine::Json getLogBuyCoinData();
    static void clearLogBuyCoinData();

    static void openStore();
    static void postScore(int score, int value);
    static void ConnectToGooglePlayService();

    // Recomputes song unlocks once per SONG_STATUS_SETUP_VERSION (Awake runs it).
    void SetupSongStatus();

private:
    engine::Task WaitSongReady(std::shared_ptr<Song> song, std::function<void()> callback,
                               std::function<void()> onFailed);
};
