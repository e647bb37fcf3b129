/*
 * Fills a recycling list with the songs of the chosen tab, week or search and binds cells to them
 * on request. Start gathers the source lists; loadListSong then rebuilds listSongs from them,
 * hands the list its callbacks and count, and scrolls. Cell indexes are positions in listSongs,
 * where one extra notice row may stand among the songs, so noticeIndex and listSongs must be
 * rebuilt together. Stars, favourites and unlocks are read from GameStatic when a cell is bound,
 * not stored here.
 */
#include "ui/list_song_controller.h"

#include <algorithm>
#include <cctype>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "foundation/game_constants.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "foundation/session/song_data.h"
#include "foundation/string_utils.h"
#include "music/song.h"
#include "ui/kit/toast_manager.h"
#include "ui/song_ui.h"

namespace {

// The static empty list gives callers a valid reference to loop over when there is no session.
const std::vector<std::shared_ptr<Song>>& SessionSongs() {
    static const std::vector<std::shared_ptr<Song>> none;
    const LevelController* session = LevelController::ins.get();
    return session ? session->listSong : none;
}

// The placeholder behind the notice row.
const std::shared_ptr<Song>& NoticeSong() {
    static const std::shared_ptr<Song> notice = [] {
        auto s = std::make_shared<Song>();
        s->id = ListSongController::kNoticeId;
        return s;
    }();
    return notice;
}

std::string Lower(std::string text) {
    // tolower is undefined for negative values, so bytes above 127 go through unsigned char first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool Contains(const std::vector<std::shared_ptr<Song>>& songs, const std::shared_ptr<Song>& song) {
    // Compares pointers, not ids: two Song objects with the same id count as different.
    return std::find(songs.begin(), songs.end(), song) != songs.end();
}

}  // namespace

// ---- Life ----

void ListSongController::Awake() {
    if (GameStatic* prefs = GameStatic::ins.get()) {
        prefs->listSongController = this;
        // Holds a handle rather than this, so a call after the controller has gone does nothing.
        prefs->reloadSongList = [self = engine::Handle<ListSongController>(this)] {
            if (ListSongController* list = self.get()) list->reload();
        };
    }
}

void ListSongController::Start() {
    if (!songData)
        if (const GameStatic* prefs = GameStatic::ins.get()) songData = prefs->songData;
    FollowScrollWithSlider();
    for (const auto& song : SessionSongs())
        if (song) song->RefreshFoldedTexts();
    freePlaySongs.clear();
    for (const auto& song : SessionSongs())
        if (song && song->GetSessionWeek() <= GameConstants::MAX_WEEK_IN_GAME) freePlaySongs.push_back(song);
    // New songs follow the order of the id list; an id with no song in songData is left out.
    newSongs.clear();
    if (songData)
        for (const std::string& id : songData->listNewSongsID) {
            auto found = std::find_if(songData->listSong.begin(), songData->listSong.end(),
                                      [&id](const std::shared_ptr<Song>& s) { return s && s->id == id; });
            if (found != songData->listSong.end()) newSongs.push_back(*found);
        }
    // Comes last because loading a tab reads the lists filled above.
    reloadData();
}

void ListSongController::OnDisable() { firstVisibleIndex = VisibleRows().first; }

void ListSongController::FollowScrollWithSlider() {
    engine::Slider* slider = verticalSlider.get();
    engine::RecyclingList* list = scroller.get();
    engine::ScrollRect* scroll = list ? (list->scrollRect ? list->scrollRect.get()
                                                         : list->object()->GetComponent<engine::ScrollRect>())
                                      : nullptr;
    if (!slider || !scroll) return;
    engine::Handle<engine::Slider> sliderHandle(slider);
    engine::Handle<engine::ScrollRect> scrollHandle(scroll);
    scroll->onValueChanged.AddListener([sliderHandle, scrollHandle](engine::Vec2 position) {
        engine::Slider* s = sliderHandle.get();
        engine::ScrollRect* view = scrollHandle.get();
        // Set without notifying, or the slider's own listener would stop the scroll movement and
        // set the position again.
        if (s && view && view->vertical) s->SetValueWithoutNotify(position.y);
    });
    slider->onValueChanged.AddListener([scrollHandle](float value) {
        if (engine::ScrollRect* view = scrollHandle.get()) {
            // Ends any leftover glide so it cannot pull the view off the slider's position; x
            // keeps its value.
            view->StopMovement();
            view->SetNormalizedPosition({view->normalizedPosition().x, value});
        }
    });
}

// ---- Building the list ----

bool ListSongController::NeedsNoticeBefore(size_t i) const {
    // Needs i of at least 1 and songs at both i and i - 1, which BuildAllSongs checks first. All
    // four conditions must hold: the song is locked, it is at least one ad short, and neither it
    // nor the one before has enough stars.
    const Song& song = *freePlaySongs[i];
    const Song& previous = *freePlaySongs[i - 1];
    return !GameStatic::isSongUnlock(song.id) &&
           GameConstants::NUMBER_ADS_TO_UNLOCK_SONG - GameStatic::getNumberAdsOfSong(song.id) >= 1 &&
           GameStatic::getHighScoreStar(song.id) < GameConstants::NUMBER_STARS_TO_UNLOCK_SONG &&
           GameStatic::getHighScoreStar(previous.id) < GameConstants::NUMBER_STARS_TO_UNLOCK_SONG;
}

void ListSongController::BuildAllSongs() {
    for (size_t i = 0; i < freePlaySongs.size(); ++i) {
        if (!freePlaySongs[i]) continue;
        // noticeIndex doubles as the flag that the notice is in, so only the first fitting gap
        // gets one.
        if (i > 0 && noticeIndex == kNoNotice && GameConstants::CAN_UNLOCK_SONG_IN_STORY_MODE > 0 &&
            freePlaySongs[i - 1] && NeedsNoticeBefore(i)) {
            // Taken from listSongs, not i, because skipped null songs make the two differ.
            noticeIndex = static_cast<int>(listSongs.size());
            listSongs.push_back(NoticeSong());
        }
        listSongs.push_back(freePlaySongs[i]);
    }
}

void ListSongController::loadListSong(int tab, bool jump) {
    const std::string searchText = searchInputField ? searchInputField->text() : std::string();
    // An emptied search box falls back to the tab open before; the search case leaves currentTab
    // alone for this.
    if (tab == SEARCH_SONGS && searchText.empty()) tab = currentTab;
    if (engine::Object* inform = informText.get()) inform->SetActive(false);
    listSongs.clear();
    noticeIndex = kNoNotice;

    int reference = 0;
    switch (tab) {
        case ALL_SONGS:
            currentTab = ALL_SONGS;
            BuildAllSongs();
            // Only this tab sets a row to jump to; the others start at the top.
            reference = GameStatic::getFirstSongLock();
            break;
        case FAVOURITE_SONGS:
            currentTab = FAVOURITE_SONGS;
            for (const auto& song : freePlaySongs)
                if (song && GameStatic::isFavoriteSong(song->id) && !Contains(listSongs, song)) listSongs.push_back(song);
            break;
        case SEARCH_SONGS:
            listSongs = SearchSongs(searchText);
            if (listSongs.empty())
                if (engine::Object* inform = informText.get()) inform->SetActive(true);
            break;
        case ONLINE_SONGS:
            ToastManager::Instance()->showToast(kOnlineToast);
            currentTab = ONLINE_SONGS;
            listSongs = onlineSongs;
            break;
        case NEWS_SONGS:
            currentTab = NEWS_SONGS;
            listSongs = newSongs;
            break;
        case WEEK_SONGS:
            currentTab = WEEK_SONGS;
            if (const LevelController* session = LevelController::ins.get())
                listSongs = session->GetWeekSong(selectedWeek);
            break;
        default:
            break;
    }

    if (engine::RecyclingList* list = scroller.get()) {
        list->factory = [this](engine::Object* content) { return MakeCell(content); };
        list->binder = [this](engine::Object* cell, int index) { GetCellView(cell, index); };
        list->sizeOf = [this](int index) { return GetCellViewSize(index); };
        list->SetItemCount(GetNumberOfCells());
    }

    if (engine::Prefs::GetInt(kRecentNewSongsKey, 0) == 1) {
        // The mark is used up on any tab, but only the full list tells of it; a search made from
        // that tab counts too, as currentTab is unchanged.
        engine::Prefs::DeleteKey(kRecentNewSongsKey);
        if (currentTab == ALL_SONGS) {
            JumpTo(0);
            ToastManager::Instance()->showToast(kNewSongsToast);
            return;
        }
    }
    // Stops two rows short of the reference: 10 scrolls to row 8, while 1 or 2 gives row 0.
    JumpTo(reference >= 1 && jump ? std::max(reference - 2, 0) : 0);
}

void ListSongController::JumpTo(int dataIndex) {
    if (engine::RecyclingList* list = scroller.get()) list->ScrollToIndex(dataIndex);
}

void ListSongController::reload() {
    if (engine::RecyclingList* list = scroller.get()) list->Refresh();
}

void ListSongController::reloadData() {
    // Read first because loadListSong deletes the key; a list just opened at the top for new songs
    // must stay there.
    const int recentNewSongs = engine::Prefs::GetInt(kRecentNewSongsKey, 0);
    loadListSong(currentTab, false);
    if (recentNewSongs != 1 && VisibleRows().second >= firstVisibleIndex + 1) JumpTo(firstVisibleIndex + 1);
}

void ListSongController::LoadListSongWeek(int week) {
    selectedWeek = week;
    loadListSong(WEEK_SONGS, true);
}

void ListSongController::searchSongValueChange() { loadListSong(SEARCH_SONGS, false); }

void ListSongController::searchSong() { loadListSong(SEARCH_SONGS, false); }

// Forgetting the last query makes the next search start from all session songs instead of the
// cached results.
void ListSongController::onToggleSearchBySinger() { lastQuery.clear(); }

void ListSongController::onToggleSearchBySongName() { lastQuery.clear(); }

std::vector<std::shared_ptr<Song>> ListSongController::SearchSongs(const std::string& query) {
    const std::string folded = StringUtils::ConvertStringToUnUnicode(query);
    // A query that extends the last one only narrows its results.
    const bool narrows = !lastQuery.empty() && folded.find(lastQuery) != std::string::npos;
    // Any song matching "love" also matched "lo", so the cached results suffice; going back from
    // "love" to "lo" starts from the whole session.
    const std::vector<std::shared_ptr<Song>> pool = narrows ? listSongsSearched : SessionSongs();
    const std::string needle = Lower(folded);
    std::vector<std::shared_ptr<Song>> found;
    for (const auto& song : pool)
        if (song && Lower(song->songNameUnicode).find(needle) != std::string::npos) found.push_back(song);
    // Singer matches come after all name matches, and a song already found by name is not added
    // twice.
    for (const auto& song : pool)
        if (song && Lower(song->singerUnicode).find(needle) != std::string::npos && !Contains(found, song))
            found.push_back(song);
    // Stored together: the next narrowing is right only while these results belong to this query.
    listSongsSearched = found;
    lastQuery = folded;
    return found;
}

std::shared_ptr<Song> ListSongController::getSongByID(const std::string& id) const {
    for (const auto& song : SessionSongs())
        if (song && song->id == id) return song;
    for (const auto& song : onlineSongs)
        if (song && song->id == id) return song;
    return nullptr;
}

void ListSongController::unlockAllSong() {
    if (!songData) {
        engine::Log::Error("Song Data is null");
        return;
    }
    for (const auto& song : SessionSongs())
        if (song) GameStatic::setSongStatus(song->id, 1);
    // Rebuilds rather than refreshes, as the notice row depends on which songs are locked.
    loadListSong(ALL_SONGS, true);
}

// ---- Cells ----

float ListSongController::GetCellViewSize(int dataIndex) const {
    return dataIndex == noticeIndex ? kNoticeCellSize : kSongCellSize;
}

engine::Object* ListSongController::MakeCell(engine::Object* content) {
    // A cell carries both a song row and a notice, so a recycled cell can serve either; the child
    // names are what GetCellView and RowFor look up.
    engine::RectTransform* cell = engine::RectTransform::Create("Cell", content);
    // The templates lay themselves out inside the cell.
    if (songPrefab)
        if (SongUI* row = songPrefab(cell->object())) row->object()->SetName("Row");
    if (textNoticeSongPrefab)
        if (engine::Object* notice = textNoticeSongPrefab(cell->object())) {
            notice->SetName("Notice");
            notice->SetActive(false);
        }
    return cell->object();
}

void ListSongController::GetCellView(engine::Object* cell, int dataIndex) {
    if (!cell || dataIndex < 0 || dataIndex >= GetNumberOfCells()) return;
    const std::shared_ptr<Song>& song = listSongs[static_cast<size_t>(dataIndex)];
    engine::Object* rowObject = cell->Find("Row");
    engine::Object* notice = cell->Find("Notice");
    const bool isNotice = song->id == kNoticeId;
    if (notice) notice->SetActive(isNotice);
    if (rowObject) rowObject->SetActive(!isNotice);
    SongUI* row = rowObject ? rowObject->GetComponent<SongUI>() : nullptr;
    if (isNotice || !row) return;

    // An online song that costs no ads counts as unlocked without a stored unlock.
    const bool unlocked = (song->IsOnline && song->costAds == 0) || GameStatic::isSongUnlock(song->id);
    const int adsNeeded =
        song->IsOnline ? song->costAds : GameStatic::getNumberAdsNeedToUnLock(GameStatic::getTotalNumberSongUnlock());
    const int adsRemaining = song->unlock ? 0 : adsNeeded - GameStatic::getNumberAdsOfSong(song->id);
    // The notice row takes no number.
    const int number = dataIndex < noticeIndex ? dataIndex + 1 : dataIndex;
    // With the notice at index 2, rows 0 and 1 are numbered 1 and 2, and row 3 becomes 3.
    row->SetInfo(std::to_string(number), song, GameStatic::getHighScoreStar(song->id), adsRemaining,
                 GameStatic::isFavoriteSong(song->id), unlocked, adsNeeded);
}

SongUI* ListSongController::RowFor(int dataIndex) const {
    const engine::RecyclingList* list = scroller.get();
    engine::Object* cell = list ? list->ViewFor(dataIndex) : nullptr;
    engine::Object* row = cell ? cell->Find("Row") : nullptr;
    // A notice cell has its row switched off, so it gives null like an index with no cell.
    return row && row->activeSelf() ? row->GetComponent<SongUI>() : nullptr;
}

std::pair<int, int> ListSongController::VisibleRows() const {
    engine::RecyclingList* list = scroller.get();
    return list ? list->VisibleRange() : std::pair<int, int>{0, -1};
}
