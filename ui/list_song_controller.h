#pragma once
// The free-play song list: it builds the songs of the selected tab (all,
// favourites, search results, online, new, one story week), may slip one
// notice row in among all songs, and feeds the recycling list its rows: how
// many, how tall, and what each one shows. Search folds diacritics, so
// "Duong" finds "Đường" and the reverse; a query that extends the last one
// searches only the last results.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/session/game_static.h"

namespace engine {
class InputField;
class RecyclingList;
class Slider;
class Text;
}  // namespace engine
class SongUI;
struct Song;
struct SongData;

class ListSongController : public engine::Component {
public:
    static constexpr int ALL_SONGS = 1;
    static constexpr int FAVOURITE_SONGS = 2;
    static constexpr int SEARCH_SONGS = 3;
    static constexpr int ONLINE_SONGS = 4;
    static constexpr int NEWS_SONGS = 5;
    static constexpr int WEEK_SONGS = 6;
    static constexpr int kNoNotice = 9999;
    static constexpr float kNoticeCellSize = 120;
    static constexpr float kSongCellSize = 300;
    static constexpr const char* kNoticeId = "text_notice";
    static constexpr const char* kRecentNewSongsKey = "recent_add_new_songs";
    static constexpr const char* kOnlineToast = "Cần mạng để chơi bài hát trong khu vực này !!!";
    static constexpr const char* kNewSongsToast = "New songs update!!!";

    // Ids of the songs whose level data is built in, and the songs unlocked
    // from the start (kept by the prefs layer, which reads them too).
    static inline std::vector<std::string>& listSongIds = GameStatic::builtInSongIds;
    static inline std::vector<std::string>& listSongIdsDefaultUnlock = GameStatic::defaultUnlockSongIds;
    // Rebuilt whenever a list starts: the session's songs up to the last week free play offers.
    static inline std::vector<std::shared_ptr<Song>> freePlaySongs;
    // Songs of the remote catalogue; none in this build.
    static inline std::vector<std::shared_ptr<Song>> onlineSongs;

    // Set with the scene.
    engine::Handle<engine::RecyclingList> scroller;
    // Row templates: each makes one view under the given parent (a cell) and lays it out there.
    std::function<SongUI*(engine::Object* parent)> songPrefab;
    std::function<engine::Object*(engine::Object* parent)> textNoticeSongPrefab;
    engine::Handle<engine::Slider> verticalSlider;  // may be absent
    engine::Handle<engine::InputField> searchInputField;
    // Shown when a search finds nothing.
    engine::Handle<engine::Object> informText;
    // The catalogue; the preferences layer's when not set.
    std::shared_ptr<SongData> songData;

    std::vector<std::shared_ptr<Song>> listSongs;
    std::vector<std::shared_ptr<Song>> listSongsSearched;
    std::vector<std::shared_ptr<Song>> newSongs;
    int currentTab = ALL_SONGS;
    int noticeIndex = kNoNotice;
    std::string lastQuery;
    int selectedWeek = -1;
    int firstVisibleIndex = 0;

    // Rebuilds the tab's songs; with jump set the list scrolls near the first locked song.
    void loadListSong(int tab, bool jump);
    // Redraws the rows (song states changed); the songs stay.
    virtual void reload();
    void reloadData();
    void LoadListSongWeek(int week);
    void searchSongValueChange();
    void searchSong();
    void onToggleSearchBySinger();
    void onToggleSearchBySongName();
    std::shared_ptr<Song> getSongByID(const std::string& id) const;
    void unlockAllSong();
    // The folded query over the session's songs: name matches first, then singers.
    std::vector<std::shared_ptr<Song>> SearchSongs(const std::string& query);

    // The recycling list's questions.
    int GetNumberOfCells() const { return static_cast<int>(listSongs.size()); }
    float GetCellViewSize(int dataIndex) const;
    // Fills a cell made by MakeCell for a data index.
    void GetCellView(engine::Object* cell, int dataIndex);
    // One cell: a song row, with the notice row beside it for the notice's place.
    engine::Object* MakeCell(engine::Object* content);
    // The row showing a data index now, or null (not in sight, or the notice).
    SongUI* RowFor(int dataIndex) const;
    // The data indices in sight now, first and last.
    std::pair<int, int> VisibleRows() const;

    // Registers with the scene's preferences layer, which reloads it after unlocks.
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void BuildAllSongs();
    bool NeedsNoticeBefore(size_t i) const;
    void JumpTo(int dataIndex);
    void FollowScrollWithSlider();
};
