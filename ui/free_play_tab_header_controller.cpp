/*
 * Builds the free-play tab bar from templates: all songs first, then new songs and favourites if
 * the catalogue has them, then one tab for each local week with songs. Make creates and registers
 * a header, and Wire gives its button a click that activates the tab and loads the matching list.
 * Building the bar loads no list itself; the tabAll, tabNew and tabFavorite handles are left for
 * the scene's controller to pick up.
 */
#include "ui/free_play_tab_header_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/session/level_controller.h"
#include "foundation/session/song_data.h"
#include "music/song.h"
#include "ui/free_play_tab_header.h"
#include "ui/list_song_controller.h"

std::vector<WeekInfo> FreePlayTabHeaderController::ListWeekInfo() const {
    std::vector<WeekInfo> weeks;
    const LevelController* session = LevelController::ins.get();
    if (!session) return weeks;
    // The last week is included and empty ones are skipped: with a maximum of 3 and no songs in
    // week 2, the result holds weeks 0, 1 and 3.
    for (int week = 0; week <= session->GetMaxWeekLocal(); ++week) {
        const auto songs = session->GetWeekSong(week);
        if (songs.empty()) continue;
        const Song& first = *songs.front();
        WeekInfo info;
        // The week's number, name and icon all come from its first song; this number, not the loop
        // index, is what the tab later loads.
        info.week = first.GetSessionWeek();
        info.weekId = first.weekId;
        info.weekName = first.singer;
        info.iconOP = first.opCharacterIcon;
        weeks.push_back(std::move(info));
    }
    return weeks;
}

FreePlayTabHeader* FreePlayTabHeaderController::Make(const Template& make, const std::string& label,
                                                     engine::SpritePtr icon) {
    // An unset template or one that returns nothing yields null, which Wire and the callers accept
    // as a tab that is not there.
    if (!make) return nullptr;
    engine::Object* parent = content ? content.get() : object();
    FreePlayTabHeader* header = make(parent);
    if (!header) return nullptr;
    // A template may already have placed the header under the parent; otherwise it is moved there,
    // and the scale is reset either way.
    if (header->object()->parent() != parent) header->object()->SetParent(parent, false);
    header->object()->transform().SetLocalScale({1, 1, 1});
    header->controller = this;
    if (engine::Text* t = header->text.get()) t->text = label;
    header->SetIcon(std::move(icon));
    tabs.emplace_back(header);
    return header;
}

void FreePlayTabHeaderController::Wire(FreePlayTabHeader* header, std::function<void(ListSongController&)> load) {
    if (!header) return;
    auto* button = header->object()->GetComponent<engine::Button>();
    if (!button) return;
    engine::Handle<FreePlayTabHeader> tab(header);
    engine::Handle<ListSongController> list = listSongController;
    // The listener holds handles, not pointers, so a click after the tab or the list has gone
    // skips that part.
    button->onClick.AddListener([tab, list, load = std::move(load)] {
        if (FreePlayTabHeader* t = tab.get()) t->setActive(true);
        if (ListSongController* l = list.get()) load(*l);
    });
}

void FreePlayTabHeaderController::Start() {
    tabs.clear();
    const LevelController* session = LevelController::ins.get();
    const SongData* catalogue = session ? session->songData.get() : nullptr;

    FreePlayTabHeader* all = Make(tabAllPrefab, kAllText, nullptr);
    Wire(all, [](ListSongController& l) { l.loadListSong(ListSongController::ALL_SONGS, true); });
    tabAll = all;
    // Without a session or catalogue, the new and favourite tabs are left out, while the all-songs
    // tab is still attempted.
    if (catalogue && !catalogue->listNewSongsID.empty()) {
        FreePlayTabHeader* fresh = Make(tabNewPrefab, kNewText, nullptr);
        Wire(fresh, [](ListSongController& l) { l.loadListSong(ListSongController::NEWS_SONGS, true); });
        tabNew = fresh;
    }
    if (catalogue && !catalogue->GetFavoriteSongs().empty()) {
        FreePlayTabHeader* favourite = Make(tabFavoritePrefab, kFavoriteText, nullptr);
        Wire(favourite, [](ListSongController& l) { l.loadListSong(ListSongController::FAVOURITE_SONGS, true); });
        tabFavorite = favourite;
    }
    for (const WeekInfo& info : ListWeekInfo()) {
        FreePlayTabHeader* header = Make(tabHeaderPrefab, info.weekName, info.iconOP);
        if (!header) continue;
        header->week = info.week;
        const int week = info.week;
        Wire(header, [week](ListSongController& l) { l.LoadListSongWeek(week); });
    }

    if (engine::Object* box = searchBox.get()) {
        box->SetParent(content ? content.get() : object(), false);
        // Done after the tabs are made, so the search box ends up behind them in the row.
        box->SetAsLastSibling();
        box->transform().SetLocalScale({1, 1, 1});
    }
    // Every tab is switched off before the all-songs tab goes on, so the bar opens with just that
    // one active.
    for (auto& tab : tabs)
        if (TabHeader* t = tab.get()) t->setActive(false);
    if (all) all->setActive(true);
}
