/*
 * Reads and writes the player's progress, settings, song lists and purchase log, using Prefs for
 * single values and GameDataFile for the lists from the server. Prefs setters go through SaveInt
 * or SaveString, which save at once. Queries for locked and unlocked songs walk the current
 * LevelController's list and come back empty without one. Awake publishes the component in ins and
 * runs SetupSongStatus, which opens songs from saved stars and ad counts once per setup version.
 * PlaySong starts a task that waits for a song's files and ends in one of two callbacks.
 */
#include "foundation/session/game_static.h"

#include <algorithm>
#include <utility>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/services/game_services.h"
#include "engine/services/native_services.h"
#include "foundation/game_constants.h"
#include "foundation/game_data_file.h"
#include "foundation/random_util.h"
#include "foundation/session/level_controller.h"
#include "foundation/session/song_data.h"
#include "music/song.h"
#include "services/image_downloader.h"
#include "ui/kit/alpha_loading.h"
#include "ui/kit/toast_manager.h"

using engine::Prefs;

namespace {

// Keys (id = a song id or a mode key).
constexpr const char* kUnlockSong = "unlock_song_";
constexpr const char* kAdsSong = "ads_song_";
constexpr const char* kTotalSongUnlock = "total_number_song_unlock";
constexpr const char* kLastSongsUnlock = "last_songs_unlock";
constexpr const char* kFavoriteSong = "favorite_song_";
constexpr const char* kHighScore = "high_score_";
constexpr const char* kHighScoreStar = "high_score_star_";
constexpr const char* kHighNumber = "high_number";
// Holds the version of the last unlock pass SetupSongStatus completed. kSongDataVersion below is a
// separate number, so changing one does not affect the other.
constexpr const char* kSetupSongDataVersion = "setup_song_data_version";
constexpr const char* kSongDataVersion = "song_data_version";
constexpr const char* kListSongVersion = "list_song_version";
constexpr const char* kNumberSongClient = "number_song_client";
constexpr const char* kListSongExtraId = "list_song_extra_id";
constexpr const char* kRecentAddNewSongs = "recent_add_new_songs";
constexpr const char* kListNewSongId = "list_new_song_id";
constexpr const char* kSongInfo = "song_info_";
constexpr const char* kSingerName = "singer_name_";
constexpr const char* kSongName = "song_name_";
constexpr const char* kLastSongId = "last_song_id";
constexpr const char* kPlayerCoin = "player_coin";
constexpr const char* kInitPlayerCoinStatus = "init_player_coin_status";
constexpr const char* kNumDiamond = "num_diamond";
// Finished with a number rather than a song id, as kClickAds is: unLockBall(2) writes
// unlock_ball_2.
constexpr const char* kUnlockBall = "unlock_ball_";
constexpr const char* kBallId = "ball_id";
constexpr const char* kLogBuyCoinData = "log_buy_coin_data";
constexpr const char* kClickAds = "click_ads_";
constexpr const char* kMusic = "music";
constexpr const char* kSound = "sound";
constexpr const char* kTutorial = "tutorial";
constexpr const char* kGameData = "game_data";
constexpr const char* kGameConfig = "game_config";
constexpr const char* kIsBanned = "is_banned";
constexpr const char* kRemoveAds = "remove_ads";
constexpr const char* kOneSignalPlayerId = "one_signal_player_id";

// Game data file lists.
constexpr const char* kAllSongsFromServer = "list_all_songs_from_server";
constexpr const char* kNewSongsFromServer = "list_new_songs_from_server";

void SaveInt(const std::string& key, int value) {
    // Each call saves the store, so code that writes many keys in a loop should use Prefs::SetInt
    // and save once at the end, as SetupSongStatus does.
    Prefs::SetInt(key, value);
    Prefs::Save();
}

void SaveString(const std::string& key, const std::string& value) {
    Prefs::SetString(key, value);
    Prefs::Save();
}

// Stored lists are ids joined with commas; an empty text is an empty list.
std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    if (text.empty()) return ids;
    size_t start = 0;
    for (;;) {
        // The text a,b gives a and b. Empty parts are kept, so a,,b gives three ids with an empty
        // one in the middle; an id must not contain a comma itself.
        size_t comma = text.find(',', start);
        ids.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return ids;
        start = comma + 1;
    }
}

std::string JoinIds(const std::vector<std::string>& ids) {
    std::string text;
    // The comma goes before each id but the first, so no trailing comma is left for SplitIds to
    // read as an extra empty id.
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + ids[i];
    return text;
}

// The first row whose threshold is above n gives the value.
template <size_t N>
int LookUp(const std::array<std::array<int, 2>, N>& table, int n, int fallback) {
    // The first match wins, so rows must be in rising order of threshold. With rows {5, 1} and
    // {10, 2}, n = 4 gives 1, n = 5 already gives 2, and n = 10 is past the table and gives the
    // fallback.
    for (const auto& row : table)
        if (row[0] > n) return row[1];
    return fallback;
}

const std::vector<std::shared_ptr<Song>>& SessionList() {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call. Callers can loop over the result without checking for a session.
    static const std::vector<std::shared_ptr<Song>> none;
    const LevelController* session = LevelController::ins.get();
    return session ? session->listSong : none;
}

bool IsDefaultUnlock(const std::string& id) {
    const auto& ids = GameStatic::defaultUnlockSongIds;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void ReloadFreePlayList() {
    // Does nothing when no component is alive or no reload action has been set, so songs can be
    // unlocked outside the song list screen.
    if (GameStatic* prefs = GameStatic::ins.get())
        if (prefs->reloadSongList) prefs->reloadSongList();
}

// An index into the session list, or -1.
int SessionIndexOf(const std::string& id) {
    const auto& songs = SessionList();
    for (size_t i = 0; i < songs.size(); ++i)
        if (songs[i]->id == id) return static_cast<int>(i);
    return -1;
}

bool SaveIfHigher(const std::string& key, int value) {
    // An equal value is not a new record and gives false. A missing key reads as 0, so a first
    // value of 0 or less is not stored either.
    if (Prefs::GetInt(key, 0) >= value) return false;
    SaveInt(key, value);
    return true;
}

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

}  // namespace

// ---- Life ----

void GameStatic::Awake() {
    ins = this;
    SetupSongStatus();
}

void GameStatic::OnDestroy() {
    // Awake takes ins over without checking for an earlier holder. An older component destroyed
    // after that must not clear the handle of the newer one.
    if (ins.get() == this) ins.reset();
}

// ---- Mode keys ----

std::string GameStatic::MakeKeyForTwoDravikMode(const std::string& id) { return id + PREFIX_TWO_DRAVIK; }
std::string GameStatic::MakeKeyForLumboMode(const std::string& id) { return PREFIX_TWO_DRAVIK + id; }
std::string GameStatic::MakeKeyForShottingGameMode(const std::string& id) { return PREFIX_SHOTTING_GAME + id; }

// ---- Song unlocks ----

bool GameStatic::isSongUnlock(const std::string& id) { return Prefs::GetInt(kUnlockSong + id, 0) > 0; }
void GameStatic::setSongStatus(const std::string& id, int status) { SaveInt(kUnlockSong + id, status); }
int GameStatic::getNumberAdsOfSong(const std::string& id) { return Prefs::GetInt(kAdsSong + id, 0); }
void GameStatic::setNumberAdsOfSong(const std::string& id, int count) { SaveInt(kAdsSong + id, count); }

int GameStatic::getNumberAdsNeedToUnLock(int unlockedCount) {
    // The price depends on how many songs are already open, not on which song it is. Past the end
    // of the table the general constant applies.
    return LookUp(GameConstants::ADS_TO_UNLOCK_TABLE, unlockedCount, GameConstants::NUMBER_ADS_TO_UNLOCK_SONG);
}

int GameStatic::getNumberStarNeedToUnLock(int unlockedCount) {
    return LookUp(GameConstants::STARS_TO_UNLOCK_TABLE, unlockedCount, GameConstants::NUMBER_STARS_TO_UNLOCK_SONG);
}

int GameStatic::getTotalNumberSongUnlock() { return Prefs::GetInt(kTotalSongUnlock, 0); }
void GameStatic::setTotalNumberSongUnlock(int count) { SaveInt(kTotalSongUnlock, count); }
// A running count kept in its own key, not worked out from the unlock keys, so code that opens a
// song without UnlockSong leaves it unchanged.
void GameStatic::countTotalNumberSongUnlock() { setTotalNumberSongUnlock(getTotalNumberSongUnlock() + 1); }

void GameStatic::setLastSongsUnlock(const std::string& id) {
    std::vector<std::string> ids = getListLastSongsUnlock();
    // The oldest id leaves from the front. With a limit of 3, the list a,b,c and a new d become
    // b,c,d. The check for an empty list keeps erase valid whatever the limit is.
    if (!ids.empty() && static_cast<int>(ids.size()) >= GameConstants::MAX_LAST_SONGS_UNLOCK) ids.erase(ids.begin());
    ids.push_back(id);
    setListLastSongsUnlock(JoinIds(ids));
}

std::vector<std::string> GameStatic::getListLastSongsUnlock() { return SplitIds(Prefs::GetString(kLastSongsUnlock)); }
void GameStatic::setListLastSongsUnlock(const std::string& text) { SaveString(kLastSongsUnlock, text); }

void GameStatic::UnlockSong(const std::string& id, bool) {
    // Four steps belong to one unlock: status, recent list, total and the reload. The reload comes
    // last so that the list is rebuilt from the new status. The list and the total grow on every
    // call, so pass a song that is still locked.
    setSongStatus(id, 1);
    setLastSongsUnlock(id);
    countTotalNumberSongUnlock();
    ReloadFreePlayList();
}

void GameStatic::unlockRandomSong(bool flag) {
    const auto locked = getListSongLocked();
    // With no session or nothing left to unlock, the call ends silently, and neither the total nor
    // the recent list changes.
    if (locked.empty()) return;
    // Any locked song may come up, the last one too.
    UnlockSong(locked[RandomUtil::Range(0, static_cast<int>(locked.size()))]->id, flag);
}

std::vector<std::shared_ptr<Song>> GameStatic::getListSongLocked() {
    std::vector<std::shared_ptr<Song>> songs;
    for (const auto& song : SessionList())
        if (!isSongUnlock(song->id)) songs.push_back(song);
    return songs;
}

std::vector<std::shared_ptr<Song>> GameStatic::getListSongUnLocked() {
    std::vector<std::shared_ptr<Song>> songs;
    for (const auto& song : SessionList())
        if (isSongUnlock(song->id)) songs.push_back(song);
    return songs;
}

int GameStatic::getFirstSongLock() {
    const auto& songs = SessionList();
    // Gives the position just before the first locked song: with songs 0 to 2 open and 3 locked
    // the result is 2. It is also 0 when the very first song is locked, when none is locked and
    // when the list is empty, so 0 alone does not tell these cases apart.
    for (size_t k = 0; k < songs.size(); ++k)
        if (!isSongUnlock(songs[k]->id)) return k >= 1 ? static_cast<int>(k) - 1 : 0;
    return 0;
}

std::vector<std::string> GameStatic::getListSongIDToUnlock(const std::string& excludeId, int count) {
    std::vector<std::string> ids;
    for (const auto& song : SessionList()) {
        // A count of 0 or less means no limit. Checking before the push stops the list at exactly
        // count ids.
        if (count > 0 && static_cast<int>(ids.size()) >= count) break;
        if (song->id != excludeId && !isSongUnlock(song->id)) ids.push_back(song->id);
    }
    return ids;
}

std::shared_ptr<Song> GameStatic::getPreviousSong(const std::string& id) {
    const int index = SessionIndexOf(id);
    // An unknown id gives index -1 and the first song 0; neither has a song before it, so both
    // give null.
    return index >= 1 ? SessionList()[index - 1] : nullptr;
}

std::shared_ptr<Song> GameStatic::getNextSong(const std::string& id) {
    const int index = SessionIndexOf(id);
    const auto& songs = SessionList();
    // The index must be checked against -1 first: an unknown id would otherwise make index + 1
    // equal 0 and return the first song.
    return index >= 0 && index + 1 < static_cast<int>(songs.size()) ? songs[index + 1] : nullptr;
}

std::shared_ptr<Song> GameStatic::getSongByID(const std::string& id) {
    std::shared_ptr<SongData> catalogue;
    // The component's own catalogue comes first, and the session's is used only when that one is
    // absent. An id missing from the first catalogue is not looked up in the second.
    if (const GameStatic* prefs = ins.get()) catalogue = prefs->songData;
    if (!catalogue)
        if (const LevelController* session = LevelController::ins.get()) catalogue = session->songData;
    if (!catalogue) return nullptr;
    for (const auto& song : catalogue->listSong)
        if (song && song->id == id) return song;
    return nullptr;
}

// ---- High scores and stars ----

int GameStatic::getHighScore(const std::string& key) { return Prefs::GetInt(kHighScore + key, 0); }
bool GameStatic::saveHighScore(const std::string& key, int score) { return SaveIfHigher(kHighScore + key, score); }
int GameStatic::getHighScoreStar(const std::string& id) { return Prefs::GetInt(kHighScoreStar + id, 0); }
bool GameStatic::saveHighScoreStar(const std::string& id, int stars) {
    // Stars are capped at 3 before the comparison, so 5 is stored as 3, and once 3 is stored no
    // later result counts as higher.
    return SaveIfHigher(kHighScoreStar + id, std::min(stars, 3));
}
int GameStatic::getHighNumber() { return Prefs::GetInt(kHighNumber, 0); }
bool GameStatic::saveHighNumber(int n) { return SaveIfHigher(kHighNumber, n); }

bool GameStatic::isFavoriteSong(const std::string& id) { return Prefs::GetInt(kFavoriteSong + id, 0) > 0; }
void GameStatic::setFavoriteSong(const std::string& id, int value) { SaveInt(kFavoriteSong + id, value); }

// ---- Song lists and texts ----

std::vector<std::string> GameStatic::getListSongsExtra() { return SplitIds(Prefs::GetString(kListSongExtraId)); }
void GameStatic::setListSongsExtra(const std::string& text) { SaveString(kListSongExtraId, text); }

void GameStatic::addSongExtra(const std::string& id) {
    const std::string text = Prefs::GetString(kListSongExtraId);
    // The first id goes in without a comma, since a leading one would read back as an empty id. An
    // id already in the list is added again.
    setListSongsExtra(text.empty() ? id : text + "," + id);
    Prefs::SetInt(kRecentAddNewSongs, 1);  // saved with the next save
}

void GameStatic::addListSongExtends(const std::string&) {}

std::vector<std::string> GameStatic::getListNewSongs() { return SplitIds(Prefs::GetString(kListNewSongId)); }
void GameStatic::setListNewSong(const std::string& text) { SaveString(kListNewSongId, text); }
void GameStatic::SetRecentAddNewSongsFlag(int value) { SaveInt(kRecentAddNewSongs, value); }

std::optional<std::vector<std::string>> GameStatic::GetListAllSongsFromServer() {
    return GameDataFile::Instance().Load<std::vector<std::string>>(kAllSongsFromServer);
}
void GameStatic::SetListAllSongsFromServer(const std::vector<std::string>& list) {
    GameDataFile::Instance().Save(list, kAllSongsFromServer);
}
std::optional<std::vector<std::string>> GameStatic::GetListNewSongsFromServer() {
    return GameDataFile::Instance().Load<std::vector<std::string>>(kNewSongsFromServer);
}
void GameStatic::SetListNewSongsFromServer(const std::vector<std::string>& list) {
    GameDataFile::Instance().Save(list, kNewSongsFromServer);
}

std::optional<engine::Json> GameStatic::getSongInfo(const std::string& id) {
    const std::string text = Prefs::GetString(kSongInfo + id);
    if (text.empty()) return std::nullopt;
    // Parsing with exceptions turned off returns a discarded value for broken text, so damaged
    // data ends as nullopt like missing data. Valid JSON that is not an object, such as a list, is
    // refused too.
    engine::Json info = engine::Json::parse(text, nullptr, false);
    if (info.is_discarded() || !info.is_object()) return std::nullopt;
    return info;
}
void GameStatic::setSongInfo(const std::string& id, const engine::Json& info) { SaveString(kSongInfo + id, info.dump()); }

std::string GameStatic::getSingerName(const std::string& id) { return Prefs::GetString(kSingerName + id); }
void GameStatic::setSingerName(const std::string& id, const std::string& text) { SaveString(kSingerName + id, text); }
std::string GameStatic::getSongName(const std::string& id) { return Prefs::GetString(kSongName + id); }
void GameStatic::setSongName(const std::string& id, const std::string& text) { SaveString(kSongName + id, text); }
std::string GameStatic::getLastSongID() { return Prefs::GetString(kLastSongId, GameConstants::DEFAULT_LAST_SONG_ID); }
void GameStatic::setLastSongID(const std::string& id) { SaveString(kLastSongId, id); }

bool GameStatic::hasSongData(const std::string& id) {
    const auto& builtIn = GameStatic::builtInSongIds;
    // Songs in the built-in list count as present without a look at the disk.
    if (std::find(builtIn.begin(), builtIn.end(), id) != builtIn.end()) return true;
    // Ids can come from the backend: only plain ones become file names.
    auto name = engine::Resources::Join("", id + ".json");
    return name && ImageDownloader::isFileExist(*name);
}

bool GameStatic::HasSongAudioFile(const Song& song) {
    // A two-track song is there when its instrumental is (the file name alone names no file then).
    auto name = engine::Resources::Join("MusicData/", song.GetInstrumentalFileName() + ".mp3");
    return name && engine::Resources::DataExists(*name);
}

void GameStatic::PlaySong(std::shared_ptr<Song> song, std::function<void()> callback, std::function<void()> onFailed) {
    // A null song ends here without calling either callback, so a caller that waits for one must
    // not pass null.
    if (!song) return;
    StartTask(WaitSongReady(std::move(song), std::move(callback), std::move(onFailed)));
}

engine::Task GameStatic::WaitSongReady(std::shared_ptr<Song> song, std::function<void()> callback,
                                       std::function<void()> onFailed) {
    // Both lambdas refer to song, which is safe to hold across the waits because a coroutine keeps
    // its parameters in its own frame. A song that has no separate data counts as ready at once.
    auto dataReadyNow = [&] { return !song->hasSongData || hasSongData(song->id); };
    // An online song needs no local audio file, so only its data can hold it back.
    auto audioReadyNow = [&] { return song->IsOnline || HasSongAudioFile(*song); };
    bool dataReady = dataReadyNow();
    bool audioReady = audioReadyNow();
    engine::Log::Info(std::string("isSongDataReady :: ") + TrueFalse(dataReady) + " -- isSongAudioReady :: " +
                      TrueFalse(audioReady));
    // Each way out of the loop below calls EndLoading; a new exit must do the same or the loading
    // overlay stays up.
    AlphaLoading::Instance()->StartLoading(0.5f);

    // A miss here only logs an error. The loop below keeps looking for the file in the data folder
    // until the time runs out, so a late file still lets the song play.
    if (!audioReady) {
        // The build's own copy of the audio serves as well.
        const std::string packed = "MusicData/" + song->GetInstrumentalFileName() + ".mp3";
        if (engine::Resources::IsValidId(song->GetInstrumentalFileName() + ".mp3") &&
            engine::Resources::AssetExists(packed))
            audioReady = true;
        else
            engine::Log::Error("www :: error :: not found: " + packed);
    }

    // Both are asked again at each look, so data that arrives late still counts;
    // the wait ends one way or the other.
    float waited = 0;
    for (;;) {
        // The wait comes before the first look, so the callback runs about half a second after the
        // start at the earliest, even with everything in place. Real seconds keep it going while
        // game time is paused.
        co_await engine::WaitRealSeconds(0.5f);
        waited += 0.5f;
        // Once true, a flag stays true and its check is skipped on later rounds, which also keeps
        // the packed audio found above from being lost.
        dataReady = dataReady || dataReadyNow();
        audioReady = audioReady || audioReadyNow();
        if (dataReady && audioReady) {
            AlphaLoading::Instance()->EndLoading(0.5f);
            if (callback) callback();
            co_return;
        }
        if (waited >= kSongReadyTimeoutSeconds) {
            AlphaLoading::Instance()->EndLoading(0.5f);
            engine::Log::Error("Song is not ready to play: " + song->id);
            ToastManager::Instance()->showToast("This song could not be loaded, please try again!");
            if (onFailed) onFailed();
            co_return;
        }
    }
}

// ---- Versions ----

int GameStatic::GetSongDataVersion() { return Prefs::GetInt(kSongDataVersion, GameConstants::DEFAULT_SONG_DATA_VERSION); }
void GameStatic::SetSongDataVersion(int version) { SaveInt(kSongDataVersion, version); }
int GameStatic::getListSongVersion() { return Prefs::GetInt(kListSongVersion, GameConstants::DEFAULT_SONG_DATA_VERSION); }
void GameStatic::setListSongVersion(int version) { SaveInt(kListSongVersion, version); }
// A newer recorded version counts as done as well: with 3 stored, asking for 2 or 3 gives true and
// asking for 4 gives false.
bool GameStatic::isSetupStatusListSong(int version) { return Prefs::GetInt(kSetupSongDataVersion, 0) >= version; }
void GameStatic::setupStatusListSong(int version) { SaveInt(kSetupSongDataVersion, version); }
int GameStatic::getNumberSongClient() {
    return Prefs::GetInt(kNumberSongClient, GameConstants::DEFAULT_NUMBER_SONG_CLIENT);
}
void GameStatic::setNumberSongClient(int n) { SaveInt(kNumberSongClient, n); }

// ---- Settings and counters ----

bool GameStatic::isMusicEnale() { return Prefs::GetInt(kMusic, 1) == 1; }
void GameStatic::saveMusicSetting(int value) { SaveInt(kMusic, value); }
bool GameStatic::isSoundEnale() { return Prefs::GetInt(kSound, 1) == 1; }
void GameStatic::saveSoundSetting(int value) { SaveInt(kSound, value); }
bool GameStatic::isTutorial() { return Prefs::GetInt(kTutorial, 0) == 1; }
void GameStatic::setTutorial(int value) { SaveInt(kTutorial, value); }
std::string GameStatic::getGameData() { return Prefs::GetString(kGameData); }
void GameStatic::saveGameData(const std::string& text) { SaveString(kGameData, text); }
void GameStatic::saveGameData() {}
// Saved game data is the only sign of a game to continue, so saving an empty text through
// saveGameData takes the offer away.
bool GameStatic::canContinue() { return !getGameData().empty(); }
std::string GameStatic::getGameConfig() { return Prefs::GetString(kGameConfig); }
void GameStatic::setGameConfig(const std::string& text) { SaveString(kGameConfig, text); }
void GameStatic::SetGameConfig(const std::string& text) { SaveString(kGameConfig, text); }
bool GameStatic::isBanned() { return Prefs::GetInt(kIsBanned, 0) == 1; }
void GameStatic::setBannedStatus(int value) { SaveInt(kIsBanned, value); }
bool GameStatic::isRemoveAds() { return Prefs::GetInt(kRemoveAds, 0) > 0; }
void GameStatic::setRemoveAdsFlag(int value) { SaveInt(kRemoveAds, value); }
int GameStatic::getPlayerCoin() { return Prefs::GetInt(kPlayerCoin, 0); }
void GameStatic::setPlayerCoin(int n) { SaveInt(kPlayerCoin, n); }
// A negative n lowers the balance, and no lower limit is applied here.
void GameStatic::addPlayerCoin(int n) { setPlayerCoin(n + getPlayerCoin()); }
bool GameStatic::isInitPlayerCoin() { return Prefs::GetInt(kInitPlayerCoinStatus, 0) > 0; }
void GameStatic::setInitPlayerCoinStatus(int value) { SaveInt(kInitPlayerCoinStatus, value); }
int GameStatic::getNumDiamond() { return Prefs::GetInt(kNumDiamond, 0); }
int GameStatic::addDiamond(int n) {
    const int total = getNumDiamond() + n;
    // The new total is saved before it is returned, so a caller can show it without reading the
    // store again.
    SaveInt(kNumDiamond, total);
    return total;
}
bool GameStatic::isUnlockBall(int n) { return Prefs::GetInt(kUnlockBall + std::to_string(n), 0) == 1; }
void GameStatic::unLockBall(int n) { SaveInt(kUnlockBall + std::to_string(n), 1); }
int GameStatic::getBallSelected() { return Prefs::GetInt(kBallId, 0); }
void GameStatic::saveBallSelected(int n) { SaveInt(kBallId, n); }
bool GameStatic::isClickAdsID(int n) { return Prefs::GetInt(kClickAds + std::to_string(n), 0) != 0; }
void GameStatic::setClickAdsID(int n, int value) { SaveInt(kClickAds + std::to_string(n), value); }
std::string GameStatic::getOneSignalPlayerID() { return Prefs::GetString(kOneSignalPlayerId); }
void GameStatic::setOneSignalPlayerID(const std::string& id) { SaveString(kOneSignalPlayerId, id); }

// ---- Purchase log ----

void GameStatic::logBuyCoin(const std::string& packId, int coinAdd, int playerCoin, const std::string& transactionId,
                            const std::string&) {
    // The whole log is read, extended and written back for each purchase. A broken stored log
    // comes back as an empty array, so the new entry is still recorded.
    engine::Json log = getLogBuyCoinData();
    engine::Json entry = engine::Json::object();
    entry["pack_id"] = packId;
    entry["coin_add"] = coinAdd;
    // The balance is the one the caller passes, not read from the store, so the caller decides
    // whether it is the amount before or after the purchase.
    entry["player_coin"] = playerCoin;
    entry["transaction_id"] = transactionId;
    log.push_back(std::move(entry));
    SaveString(kLogBuyCoinData, log.dump());
}

engine::Json GameStatic::getLogBuyCoinData() {
    const std::string text = Prefs::GetString(kLogBuyCoinData);
    if (text.empty()) return engine::Json::array();
    engine::Json log = engine::Json::parse(text, nullptr, false);
    // Valid JSON of another kind is refused too, because logBuyCoin appends to the result and
    // needs an array.
    if (log.is_discarded() || !log.is_array()) {
        engine::Log::Warning("Purchase log is broken; starting a new one");
        return engine::Json::array();
    }
    return log;
}

void GameStatic::clearLogBuyCoinData() {
    // With the key gone, getLogBuyCoinData gives an empty array again without the warning for a
    // broken log.
    Prefs::DeleteKey(kLogBuyCoinData);
    Prefs::Save();
}

// ---- Other ----

void GameStatic::openStore() { engine::NativeServices::Get().OpenUrl(GameConstants::STORE_URL); }

void GameStatic::postScore(int, int) {}

void GameStatic::ConnectToGooglePlayService() {
    // Only a successful sign-in stops later calls; after a failure the flag is false and the next
    // call tries again.
    if (IsConnectedGooglePlayService) return;
    engine::GameServices::Get().SignIn([](bool signedIn, const std::string&) {
        // The lambda captures nothing and writes a static flag, so a late answer does not depend
        // on any component still being alive.
        IsConnectedGooglePlayService = signedIn;
        engine::Log::Info(std::string("Connected to google play service :: ") + TrueFalse(signedIn));
    });
}

// ---- The unlock pass ----

void GameStatic::SetupSongStatus() {
    const int version = GameConstants::SONG_STATUS_SETUP_VERSION;
    // Once a version is recorded, later starts leave here. Raising SONG_STATUS_SETUP_VERSION makes
    // the pass run again for players who already had it.
    if (isSetupStatusListSong(version)) return;
    // The version is recorded only after a pass that ran, so a scene without
    // the catalogue does not use up the migration.
    if (!songData) {
        engine::Log::Error("Song Data is null");
        return;
    }
    const auto& songs = SessionList();
    if (songs.empty()) {
        engine::Log::Warning("Song list is empty; song unlocks are set up on a later start");
        return;
    }
    const int starsToUnlock = GameConstants::NUMBER_STARS_TO_UNLOCK_SONG;
    // Statuses are written together and saved with the version, in one go.
    auto open = [](const std::string& id) { Prefs::SetInt(kUnlockSong + id, 1); };

    // Counts the songs found open or opened during this pass. The stored total and the recent list
    // are not touched, unlike in UnlockSong.
    int unlocked = 0;
    for (const auto& song : songs) {
        const std::string& id = song->id;
        if (IsDefaultUnlock(id) || getHighScoreStar(id) >= starsToUnlock) {
            open(id);
            ++unlocked;
        } else if (isSongUnlock(id)) {
            // Already open songs are counted too, because the prices in the second loop depend on
            // the number of open songs.
            ++unlocked;
        } else if (auto previous = getPreviousSong(id); previous && getHighScoreStar(previous->id) >= starsToUnlock) {
            // The rule looks at the previous song's stars, not at whether it is open, so unlocks
            // do not run down the list: if only song 1 has enough stars, song 2 opens here and
            // song 3 stays locked.
            open(id);
            ++unlocked;
        }
    }
    // Needs the finished count from the loop above, since both prices are looked up with it. Each
    // song opened here raises the count, so the price can change for the songs after it and the
    // list order matters.
    for (const auto& song : songs) {
        const std::string& id = song->id;
        if (!isSongUnlock(id) && getNumberAdsOfSong(id) >= getNumberAdsNeedToUnLock(unlocked)) {
            open(id);
            ++unlocked;
            continue;
        }
        if (getHighScoreStar(id) >= getNumberStarNeedToUnLock(unlocked)) {
            open(id);
            ++unlocked;
        }
    }
    setupStatusListSong(version);
}
