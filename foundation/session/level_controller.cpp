/*
 * Keeps one play session alive across scenes: the ordered song list, the place in it, the week
 * being played and the running scores. The list comes from the catalogue or from an event, and
 * play moves an index through it while currentWeek follows or bounds the movement. Results and
 * week unlocks go to the preferences under keys that start with the event id, so an event and the
 * story keep separate progress. Unlocking compares the current song with the one after it, so it
 * has to run before the index moves on. A coroutine loads the first map of the current week ahead
 * of play.
 */
#include "foundation/session/level_controller.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <utility>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/services/analytics_sink.h"
#include "foundation/game_constants.h"
#include "foundation/random_util.h"
#include "foundation/scene_names.h"
#include "foundation/session/game_static.h"
#include "foundation/session/song_data.h"
#include "music/audio/audio_manager2.h"
#include "music/level_stage.h"
#include "music/map_data.h"
#include "music/map_data_loader.h"
#include "music/song.h"
#include "services/banner_ads.h"
#include "services/remote_config.h"

namespace {

constexpr const char* kWeekUnlockKey = "current-week-unlock";
constexpr const char* kWeekUnlockNoteUpKey = "current-week-unlock_note-up";
constexpr const char* kNoteUpSuffix = "_note-up";

// The event id goes in front: "ev1" gives "ev1current-week-unlock", or
// "ev1current-week-unlock_note-up" for rising notes, and an empty id gives the bare key. Progress
// is stored under these strings, so a changed form would no longer find it.
std::string WeekUnlockKey(const std::string& eventId, NoteDirection direction) {
    return eventId + (direction == NoteDirection::DOWN_TO_UP ? kWeekUnlockNoteUpKey : kWeekUnlockKey);
}

// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty part. The
// result therefore has at least one element, which ChangeListSongWeek relies on when it takes
// front().
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

// ---- Statics ----

std::string LevelController::GetSceneGameName() {
    // The order of the tests is the priority: the game mode beats the isModeTwoDravik flag, and
    // the flag beats the note direction.
    const LevelController* session = ins.get();
    if (!session) return SceneNames::SCENE_GAME;
    if (session->gameMode == GameMode::FreePlayShottingGame) return SceneNames::SCENE_GAME_SHOTTING_GAME;
    if (session->gameMode == GameMode::LumboFreePlay) return SceneNames::SCENE_GAME_LUMBO;
    if (session->isModeTwoDravik) return SceneNames::SCENE_GAME_TWO_DRAVIK;
    if (session->gameNoteDirection == NoteDirection::DOWN_TO_UP) return SceneNames::SCENE_GAME_NOTE_UP;
    return SceneNames::SCENE_GAME;
}

int LevelController::GetCurrentWeekUnlock(const std::string& eventId, NoteDirection direction) {
    return engine::Prefs::GetInt(WeekUnlockKey(eventId, direction), 0);
}

void LevelController::SetCurrentWeekUnlock(const std::string& eventId, int week, NoteDirection direction) {
    engine::Prefs::SetInt(WeekUnlockKey(eventId, direction), week);
}

// Stores the week as given without comparing it with the stored one, so a lower number moves the
// mark back.
void LevelController::UnlockWeek(int week) {
    if (const LevelController* session = ins.get())
        SetCurrentWeekUnlock(session->eventId, week, session->gameNoteDirection);
}

// ---- Creation ----

void LevelController::Awake() {
    if (LevelController* existing = ins.get(); existing && existing != this) {
        // A later scene's copy only brings its event catalogue.
        if (eventSongData) existing->eventSongData = eventSongData;
        engine::World::Destroy(object());
        return;
    }
    // Only the first copy gets this far, so the remote config subscription below is made once for
    // the surviving session.
    object()->DontDestroyOnLoad();
    ins = this;
    current_ = this;
    engine::AnalyticsSink::Get();
    UpdateListSong();
    ApplyDefaultDifficulty();
    // The subscription is not removed in OnDestroy, so it holds a handle, which reads as null once
    // the session is gone, and not a bare this.
    engine::Handle<LevelController> self(this);
    if (RemoteConfig* remote = RemoteConfig::ins.get()) {
        remote->onRemoteConfigLoad.Subscribe([self] {
            if (LevelController* session = self.get()) {
                session->UpdateListSong();
                session->ApplyDefaultDifficulty();
            }
        });
    }
}

void LevelController::OnDestroy() {
    // A duplicate destroyed in Awake comes through here too; the comparisons keep it from clearing
    // the surviving session.
    if (ins.get() == this) ins.reset();
    if (current_ == this) current_ = nullptr;
}

void LevelController::ApplyDefaultDifficulty() {
    gameDifficultMode = static_cast<DifficultMode>(GameConstants::DEFAULT_DIFFICULT_MODE);
}

// ---- The song list ----

void LevelController::UpdateListSong() {
    // An event's songs keep their given order, with no filter on note direction or free-play
    // songs.
    if (gameMode == GameMode::EventMode) {
        listSong.clear();
        if (eventSongData)
            for (const auto& song : eventSongData->listSong)
                if (song) {
                    song->sessionWeek = song->week;  // an event's weeks are its own
                    listSong.push_back(song);
                }
        return;
    }

    std::vector<std::shared_ptr<Song>> candidates;
    if (songData)
        for (const auto& song : songData->listSong) {
            if (!song) continue;
            if (gameNoteDirection == NoteDirection::DOWN_TO_UP && !song->hasNoteUpMode) continue;
            if (gameMode == GameMode::StoryMode && song->isFreePlayOnly) continue;
            candidates.push_back(song);
        }

    // Each digit d of the sort order puts the authored week d - 1 next; the
    // weeks it leaves out follow in catalogue order.
    listSong.clear();
    std::set<int> placed;
    // With the order 213 and authored weeks 0 to 4, the list runs through weeks 1, 0, 2 and then 3
    // and 4. Each digit should occur once, because a repeated one would add its week's songs
    // again. One digit per week means that only weeks 0 to 8 can be placed this way.
    for (char c : std::to_string(GameConstants::WEEK_SORT_ORDER)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) continue;
        const int week = c - '0' - 1;
        for (const auto& song : candidates)
            if (song->week == week) listSong.push_back(song);
        placed.insert(week);
    }
    for (const auto& song : candidates)
        if (!placed.count(song->week)) listSong.push_back(song);

    // Session weeks count from 0 in list order; the authored weeks stay as
    // they are, so the next rebuild sorts the same way.
    int counter = 0;
    // Authored weeks 1, 1, 0, 2 become session weeks 0, 0, 1, 2. The counter steps whenever
    // neighbours differ, so the songs of one week must stand together to share a number.
    for (size_t i = 0; i < listSong.size(); ++i) {
        if (i > 0 && listSong[i]->week != listSong[i - 1]->week) ++counter;
        listSong[i]->sessionWeek = counter;
    }
}

void LevelController::LoadListSongForNoteUpMode() {
    listSong.clear();
    if (songData)
        for (const auto& song : songData->listSong)
            if (song && song->hasNoteUpMode) listSong.push_back(song);
    needUpdateListSong = true;
}

void LevelController::SelectGameNoteDirection(NoteDirection direction) {
    if (direction == gameNoteDirection) return;
    // Set before the rebuild, which filters the songs by this direction.
    gameNoteDirection = direction;
    UpdateListSong();
    needUpdateListSong = true;
}

// Changes the direction only; the list stays as it is until something rebuilds it.
void LevelController::SetGameNoteDirectionToDefault() { gameNoteDirection = NoteDirection::UP_TO_DOWN; }

// The order matters: UpdateListSong branches on gameMode, and the unlock lookup builds its key
// from eventId, so both are set before they are used.
void LevelController::EnterEventMode() {
    gameMode = GameMode::EventMode;
    UpdateListSong();
    eventId = eventSongData ? eventSongData->eventData.eventId : std::string();
    currentWeek = GetCurrentWeekUnlock(eventId, gameNoteDirection);
}

void LevelController::QuitEventMode() {
    gameMode = GameMode::StoryMode;
    // With the id cleared, unlocks and scores go to the story's own keys again.
    eventId.clear();
    UpdateListSong();
    currentWeek = 0;
}

// For example, "w2:a,b" puts songs a and b where the first song with weekId "w2" stood and removes
// the rest of that week, while "all:a,b" makes them the whole list. Ids missing from the catalogue
// are skipped, and text after a second colon is ignored. Session weeks are not numbered again
// here.
void LevelController::ChangeListSongWeek(const std::string& weekSongs) {
    const size_t colon = weekSongs.find(':');
    if (colon == std::string::npos) {
        engine::Log::Warning("Song list change needs 'week id:song id,...': " + weekSongs);
        return;
    }
    const std::string weekId = weekSongs.substr(0, colon);
    std::vector<std::shared_ptr<Song>> listed;
    for (const std::string& id : Split(Split(weekSongs.substr(colon + 1), ':').front(), ',')) {
        if (!songData) break;
        auto it = std::find_if(songData->listSong.begin(), songData->listSong.end(),
                               [&](const auto& s) { return s && s->id == id; });
        if (it != songData->listSong.end()) listed.push_back(*it);
    }
    if (weekId == "all") {
        listSong = std::move(listed);
        return;
    }
    auto first = std::find_if(listSong.begin(), listSong.end(), [&](const auto& s) { return s->weekId == weekId; });
    if (first == listSong.end()) return;
    // Kept as an offset because erasing invalidates the iterator. Nothing before the first match
    // is erased, so the offset still marks the same place.
    const auto at = first - listSong.begin();
    std::erase_if(listSong, [&](const auto& s) { return s->weekId == weekId; });
    listSong.insert(listSong.begin() + at, listed.begin(), listed.end());
}

// ---- Looking songs up ----

int LevelController::FindSongIndex(const std::string& id, std::optional<int> inWeek) const {
    // The first match in list order wins; inWeek narrows the search to one session week.
    for (size_t i = 0; i < listSong.size(); ++i)
        if (listSong[i]->id == id && (!inWeek || listSong[i]->GetSessionWeek() == *inWeek))
            return static_cast<int>(i);
    return -1;
}

std::shared_ptr<Song> LevelController::GetCurrentSong() const {
    if (currentSongId < 0 || currentSongId >= static_cast<int>(listSong.size())) return nullptr;
    return listSong[currentSongId];
}

std::shared_ptr<Song> LevelController::GetSong(const std::string& id) const {
    const int index = FindSongIndex(id);
    return index < 0 ? nullptr : listSong[index];
}

std::vector<std::shared_ptr<Song>> LevelController::GetWeekSong(int week) const {
    std::vector<std::shared_ptr<Song>> songs;
    for (const auto& song : listSong)
        if (song->GetSessionWeek() == week) songs.push_back(song);
    return songs;
}

std::shared_ptr<Song> LevelController::GetNextSong() const {
    if (currentSongId < 0 || currentSongId + 1 >= static_cast<int>(listSong.size())) return nullptr;
    return listSong[currentSongId + 1];
}

std::shared_ptr<Song> LevelController::SetRandomSong() const {
    if (listSong.empty()) return nullptr;
    // The upper bound has to be exclusive, since size() is not a valid index. The pick is only
    // returned; currentSongId does not move.
    return listSong[RandomUtil::Range(0, static_cast<int>(listSong.size()))];
}

// Takes the last song's week as the highest, which holds while session weeks rise along the list.
// An empty list gives -1, so GetMaxWeek then counts the banners alone, less one.
int LevelController::GetMaxWeekLocal() const {
    if (listSong.empty()) return -1;
    // The story's cap is not an event's.
    if (gameMode == GameMode::EventMode) return listSong.back()->GetSessionWeek();
    return std::min(listSong.back()->GetSessionWeek(), GameConstants::MAX_WEEK_IN_GAME);
}

int LevelController::GetMaxWeek() const {
    return GetMaxWeekLocal() + static_cast<int>(BannerAds::listWeekBanner.size());
}

// Banner weeks follow the song weeks: with a last song week of 6, week 7 is banner 0 and week 8 is
// banner 1. A week that has songs gives a negative index.
int LevelController::GetWeekBannerIndex() const { return currentWeek - GetMaxWeekLocal() - 1; }

std::vector<std::string> LevelController::GetListWeekName() const {
    const int last = GetMaxWeekLocal();
    // The map sorts by week, and emplace ignores later songs of a week already present, so the
    // first singer stays. A week without songs leaves no entry, so a position in the result equals
    // the week number only when there are no gaps.
    std::map<int, std::string> firstSinger;
    for (const auto& song : listSong) {
        const int week = song->GetSessionWeek();
        if (week >= 0 && week <= last) firstSinger.emplace(week, song->singer);
    }
    std::vector<std::string> names;
    for (auto& [week, singer] : firstSinger) names.push_back(singer);
    return names;
}

std::string LevelController::GetSongIdKey(const std::string& id) const {
    if (gameMode == GameMode::FreePlayShottingGame) return GameStatic::MakeKeyForShottingGameMode(id);
    if (gameMode == GameMode::LumboFreePlay) return GameStatic::MakeKeyForLumboMode(id);
    return id;
}

// ---- Playing through the list ----

void LevelController::StartGame(GameMode mode, const std::string& levelId, bool tryWeek) {
    // keepSongIndex is set by ReloadLevel, so that a developer jump survives the scene reload. It
    // is cleared further down and thus counts for one start only.
    if (!keepSongIndex) currentSongId = 0;
    isTryWeek = tryWeek;
    gameMode = mode;
    numRevival = 0;
    isModeTwoDravik = false;
    if (gameNoteDirection == NoteDirection::DOWN_TO_UP) LoadListSongForNoteUpMode();

    std::string id = levelId;
    const bool weekMode = mode == GameMode::StoryMode || mode == GameMode::EventMode;
    if (weekMode) {
        // In week modes the week's first song replaces levelId, which counts only when the week
        // has no songs.
        if (auto week = GetWeekSong(currentWeek); !week.empty()) id = week.front()->id;
        isSwapCharacter = false;
    }
    if (!keepSongIndex) {
        // An event song must also lie in the current week. When nothing matches, play falls back
        // to index 0 and the error is logged.
        const int index = FindSongIndex(id, mode == GameMode::EventMode ? std::optional<int>(currentWeek)
                                                                        : std::nullopt);
        currentSongId = std::max(index, 0);
        if (index < 0) engine::Log::Error("Can not find level id " + id);
    }
    // Free play picks a song and not a week, so the week is read back from the chosen song.
    if (mode == GameMode::FreePlay)
        if (auto song = GetCurrentSong()) currentWeek = song->GetSessionWeek();

    keepSongIndex = false;
    currentScore = 0;
    weekScore = 0;
    // -1 matches no numbered week, so the next AddScore starts a fresh week total.
    weekScoreWeek = -1;
}

std::shared_ptr<Song> LevelController::NextSong() {
    // A custom song stands outside the list: it is dropped after play, and the index stays where
    // it was.
    if (customSongData) {
        ResetCustomSong();
        return nullptr;
    }
    // Must come before the index moves, because it compares the current song with the next one.
    OpenNextWeek();
    const std::shared_ptr<Song> current = GetCurrentSong();
    std::shared_ptr<Song> next;
    if (currentSongId < static_cast<int>(listSong.size()) - 1) {
        ++currentSongId;
        next = GetCurrentSong();
    }
    numRevival = 0;

    // An event or a tried week ends at its border: with currentWeek 2, a next song in week 3 gives
    // null. The index has already advanced by then, but currentWeek still names the finished week,
    // which is what ReplaySong uses to find its start.
    if (gameMode == GameMode::EventMode || (gameMode == GameMode::StoryMode && isTryWeek)) {
        if (!next || next->GetSessionWeek() > currentWeek) return nullptr;
    } else if (!next) {
        if (current) currentWeek = current->GetSessionWeek();
        return nullptr;
    }
    if (next->GetSessionWeek() > GameConstants::MAX_WEEK_IN_GAME) return nullptr;
    currentWeek = next->GetSessionWeek();
    return next;
}

// Steps back in the list only; currentWeek and the scores stay as they are.
std::shared_ptr<Song> LevelController::PreviousSong() {
    numRevival = 0;
    if (currentSongId < 1) return nullptr;
    --currentSongId;
    return GetCurrentSong();
}

std::shared_ptr<Song> LevelController::ReplaySong() {
    currentScore = 0;
    weekScore = 0;
    weekScoreWeek = -1;
    numRevival = 0;
    if (gameMode != GameMode::StoryMode && gameMode != GameMode::EventMode) return GetCurrentSong();
    // A week replays from its first song.
    auto week = GetWeekSong(currentWeek);
    if (week.empty()) return nullptr;
    // The search compares pointers and finds its target, because GetWeekSong copied it out of this
    // same list.
    currentSongId = static_cast<int>(std::find(listSong.begin(), listSong.end(), week.front()) - listSong.begin());
    return week.front();
}

bool LevelController::OpenNextWeek() {
    if (gameMode != GameMode::StoryMode || isTryWeek) return false;
    const std::shared_ptr<Song> current = GetCurrentSong();
    const std::shared_ptr<Song> next = GetNextSong();
    const int unlocked = GetCurrentWeekUnlock(eventId, gameNoteDirection);
    // One week further, and never past the week that really comes next:
    // after the last song that is the week after it, once.
    const bool opens = next ? unlocked < next->GetSessionWeek() : current && unlocked <= current->GetSessionWeek();
    if (opens) SetCurrentWeekUnlock(eventId, unlocked + 1, gameNoteDirection);
    return opens;
}

bool LevelController::OpenNextEventWeek() {
    if (gameMode != GameMode::EventMode || eventId.empty()) return false;
    const std::shared_ptr<Song> current = GetCurrentSong();
    const std::shared_ptr<Song> next = GetNextSong();
    // Goes on only from the last song of a week, when the next song is missing or belongs to
    // another week. The index must therefore still be on the song just played.
    if (!current || (next && next->GetSessionWeek() == current->GetSessionWeek())) return false;
    // Only the week the player stands at opens the one after it: a week played again opens nothing.
    const int week = current->GetSessionWeek();
    if (GetCurrentWeekUnlock(eventId, gameNoteDirection) != week) return false;
    SetCurrentWeekUnlock(eventId, week + 1, gameNoteDirection);
    engine::Log::Info("Event " + eventId + ": week " + std::to_string(week) + " cleared");
    return true;
}

// Running totals grow on a loss too, but only a win stores anything. Scores of 300 in week 0 and
// 200 in week 1 leave currentScore at 500 and weekScore at 200, as a new week restarts the week
// total.
void LevelController::AddScore(int score, bool won) {
    const std::shared_ptr<Song> song = GetCurrentSong();
    if (!song) return;
    currentScore += score;
    const int week = song->GetSessionWeek();
    if (week == weekScoreWeek) {
        weekScore += score;
    } else {
        weekScore = score;
        weekScoreWeek = week;
    }
    if (!won) return;
    OpenNextEventWeek();
    // A win offers three records: the song's own score, the run so far and the week so far.
    // saveHighScore keeps the larger value, so a weaker run does not lower them.
    GameStatic::saveHighScore(eventId + song->id, score);
    GameStatic::saveHighScore(eventId + "mode-story", currentScore);
    GameStatic::saveHighScore(WeekScoreKey(weekScoreWeek), weekScore);
}

std::string LevelController::WeekScoreKey(int week) const {
    // Its weeks are numbered over fewer songs: week 1 there is not the falling-notes week 1.
    const char* story = gameNoteDirection == NoteDirection::DOWN_TO_UP ? kNoteUpSuffix : "";
    // Gives "week-1" for the story, "week-1_note-up" with rising notes and "ev1week-1" for an
    // event "ev1".
    return eventId + "week-" + std::to_string(week) + story;
}

// ---- Session questions ----

bool LevelController::IsClearWeek() const {
    // Judges by position alone: true on the last song of a story week, whether or not it was won.
    const auto current = GetCurrentSong();
    if (gameMode != GameMode::StoryMode || !current) return false;
    const auto next = GetNextSong();
    return !next || next->GetSessionWeek() > current->GetSessionWeek();
}

// The test OpenNextWeek makes, without storing anything; after the last song in the list it is
// false.
bool LevelController::CanUnlockNextWeek() const {
    if (gameMode != GameMode::StoryMode || isTryWeek) return false;
    const auto next = GetNextSong();
    return next && GetCurrentWeekUnlock(eventId, gameNoteDirection) < next->GetSessionWeek();
}

bool LevelController::CanUnlockSong() const {
    return !isTryWeek && gameMode == GameMode::StoryMode && GameConstants::CAN_UNLOCK_SONG_IN_STORY_MODE > 0;
}

bool LevelController::HasGhostTappingItem() const {
    return gameMode != GameMode::LumboFreePlay && gameMode != GameMode::FreePlayShottingGame;
}

float LevelController::GetBoostHealthRate() const { return isBoostHealth ? GameConstants::BOOST_HEALTH_RATE : 1; }

float LevelController::GetBoostSpeedRate() const {
    // The rates multiply, so with both boosts on, a down rate of 0.5 and an up rate of 1.5 would
    // give 0.75.
    const float rate = isBoostSpeedDown ? GameConstants::BOOST_SPEED_DOWN_RATE : 1;
    return isBoostSpeedUp ? rate * GameConstants::BOOST_SPEED_UP_RATE : rate;
}

void LevelController::ResetBoostEffect() {
    isBoostHealth = false;
    isBoostSpeedDown = false;
    isBoostSpeedUp = false;
    isGhostTapping = false;
}

void LevelController::ResetCustomSong() {
    if (!customSongData) return;
    customSongData.reset();
    customAudioClip.reset();
}

// ---- Developer jumps ----

void LevelController::ChangeLevelId(const std::string& id) {
    const int index = FindSongIndex(id);
    // An unknown id goes back to the first song but does not reload the level, unlike ChangeLevel,
    // which leaves the index alone when it is out of range.
    if (index < 0) {
        currentSongId = 0;
        engine::Log::Error("Can not find level id " + id);
        return;
    }
    currentSongId = index;
    ReloadLevel();
}

void LevelController::ChangeWeek(int week) {
    if (auto songs = GetWeekSong(week); !songs.empty()) ChangeLevelId(songs.front()->id);
}

void LevelController::ChangeLevel(int index) {
    if (index < 0 || index >= static_cast<int>(listSong.size())) {
        engine::Log::Warning("No song at index " + std::to_string(index));
        return;
    }
    currentSongId = index;
    ReloadLevel();
}

void LevelController::NextLevel() { ChangeLevel(currentSongId + 1); }

void LevelController::ReloadLevel() {
    // Set before the reload so that the next StartGame keeps the chosen index. It stays set even
    // when there is no stage to reload.
    keepSongIndex = true;
    if (LevelStage* level = LevelStage::Current()) level->ReloadScene();
}

// ---- Stage preload ----

void LevelController::LoadMapData(bool isPlayBgMusic, std::function<void(bool)> callback) {
    if (auto week = GetWeekSong(currentWeek); !week.empty()) {
        const std::shared_ptr<Song> first = week.front();
        // A preload still running has not set mapPreloadId yet, so asking again for the same song
        // restarts it.
        if (first->id != mapPreloadId || !mapPreload) {
            // Stopping comes first: it keeps the old task from storing a map after the clear, and
            // it answers and empties preloadCallback_, which would otherwise swallow the new
            // callback.
            StopMapPreload();
            ClearMapPreload();
            preloadCallback_ = std::move(callback);
            mapPreloadTask = StartTask(PreloadMap(first, isPlayBgMusic));
            return;
        }
        PlayPreloadedMapMusic(isPlayBgMusic);
    }
    // Reached with the right map already loaded, or with no songs in the week, where true means
    // only that there is nothing to wait for.
    if (callback) callback(true);
}

void LevelController::ClearMapPreload() {
    if (engine::Object* map = mapPreload.get()) engine::World::Destroy(map);
    mapPreload.reset();
    mapPreloadId.clear();
}

void LevelController::StopMapPreload() {
    if (mapPreloadTask.IsRunning()) StopTask(mapPreloadTask);
    // Whoever asked for the replaced preload still hears once that it did not load.
    FinishPreload(false);
}

void LevelController::FinishPreload(bool loaded) {
    // The member is emptied before the call, because the callback may start another preload and
    // its callback must not be wiped.
    auto callback = std::exchange(preloadCallback_, nullptr);
    if (callback) callback(loaded);
}

void LevelController::PlayPreloadedMapMusic(bool isPlayBgMusic) const {
    if (!isPlayBgMusic) return;
    const engine::Object* map = mapPreload.get();
    const MapData* data = map ? map->GetComponent<MapData>() : nullptr;
    const engine::Component* list = weekList.get();
    // The music starts only while the week list is on screen, as the player may have left it
    // during the load.
    if (!data || !data->musicInst || !list || !list->object()->activeInHierarchy()) return;
    AudioManager2::Instance()->PlayBGMusic(data->musicInst, true);
}

engine::Task LevelController::PreloadMap(std::shared_ptr<Song> song, bool isPlayBgMusic) {
    // A preload replaced within this second is stopped before any loading begins, so quick changes
    // of week cost no map loads.
    co_await engine::WaitSeconds(1);
    if (!song->isIncludeInBuild) {
        FinishPreload(false);
        co_return;
    }
    auto op = MapDataLoader::LoadAsync(song->id);
    co_await engine::Await(op);
    if (!op->map) {
        FinishPreload(false);
        co_return;
    }
    // Map and id are stored together and before FinishPreload, so the callback already finds the
    // finished preload.
    mapPreload = op->map;
    mapPreloadId = song->id;
    PlayPreloadedMapMusic(isPlayBgMusic);
    FinishPreload(true);
}
