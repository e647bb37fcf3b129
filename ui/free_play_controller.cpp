/*
 * Runs the free-play screen on top of the shared scene flow. Awake settles the session's mode,
 * then Start collects the tab headers, opens the default tab and only then ends the loading
 * screen. The unlock popup works as a chain: checkAndShowUnlockSong puts a song up, and hiding it
 * clears unlockSongID and asks for the next one in unlockSongList.
 */
#include "ui/free_play_controller.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_system.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "music/song.h"
#include "ui/free_play_tab_header.h"
#include "ui/free_play_tab_header_controller.h"
#include "ui/kit/scene_loading.h"
#include "ui/kit/tab_header.h"
#include "ui/list_song_controller.h"
#include "ui/song_ui.h"

void FreePlayController::Awake() {
    // The base step runs first to restore the note direction; a differing mode then rebuilds the
    // list once more, for listMode.
    SceneController::Awake();
    if (LevelController* session = LevelController::ins.get(); session && session->gameMode != listMode) {
        session->gameMode = listMode;
        session->UpdateListSong();
    }
}

void FreePlayController::Start() {
    TakeTabsFromBar();
    selectListSong(headerTabDefault);
    if (SceneLoading* loading = SceneLoading::Current()) loading->EndLoading();
}

void FreePlayController::Update() {
    // Escape is the phone's back button; a text field being edited keeps it.
    if (engine::Input::backButtonDown() && !engine::EventSystem::isEditingText()) {
        // An open popup takes the back button before the scene does, so leaving needs a further
        // press once no popup is showing.
        if (engine::Object* popup = unlockSongScreen.get(); popup && popup->activeSelf())
            hideUnlockSongScreen();
        else
            OnBackButtonClick();
    }
}

// Only fills handles that are still empty, so tabs assigned beforehand win. The bar makes its
// headers in its own Start, and it can have no new or favourite tab; those handles then stay
// empty.
void FreePlayController::TakeTabsFromBar() {
    const auto* bar = engine::World::FindObjectOfType<FreePlayTabHeaderController>(true);
    if (!bar) return;
    if (!tabAllSongs) tabAllSongs = bar->tabAll.get();
    if (!tabNewsSongs) tabNewsSongs = bar->tabNew.get();
    if (!tabFavoriteSongs) tabFavoriteSongs = bar->tabFavorite.get();
}

void FreePlayController::selectListSong(int tab) {
    // selectedTab starts at -1, which lets the default tab through on the first call; asking for
    // the same tab again does not reload the list.
    if (tab == selectedTab) return;
    selectedTab = tab;
    ListSongController* list = listSongController.get();
    auto show = [](const engine::Handle<TabHeader>& header, bool on) {
        // Tabs that do not exist are skipped, so the cases below need not check for them.
        if (TabHeader* h = header.get()) h->setActive(on);
    };
    switch (tab) {
        case ListSongController::ALL_SONGS:
            if (list) list->loadListSong(ListSongController::ALL_SONGS, true);
            break;
        case ListSongController::FAVOURITE_SONGS:
            show(tabAllSongs, false);
            show(tabFavoriteSongs, true);
            show(tabOnlineSongs, false);
            if (list) list->loadListSong(ListSongController::FAVOURITE_SONGS, true);
            show(tabNewsSongs, false);
            break;
        case ListSongController::ONLINE_SONGS:
            show(tabAllSongs, false);
            show(tabFavoriteSongs, false);
            show(tabOnlineSongs, true);
            show(tabNewsSongs, false);
            if (list) list->loadListSong(ListSongController::ONLINE_SONGS, true);
            break;
        case ListSongController::NEWS_SONGS:
            show(tabAllSongs, false);
            show(tabFavoriteSongs, false);
            show(tabOnlineSongs, false);
            show(tabNewsSongs, true);
            if (list) list->loadListSong(ListSongController::NEWS_SONGS, true);
            break;
        default:
            break;
    }
}

void FreePlayController::ShowUnlockPopup(const std::shared_ptr<Song>& song) {
    if (SongUI* card = unlockSongUI.get()) card->updateInfo(song);
    engine::Object* popup = unlockSongScreen.get();
    if (!popup) return;
    popup->SetActive(true);
    // Width and height start at zero so that the tween to 1 makes the popup grow into view.
    popup->transform().SetLocalScale({0, 0, 1});
    engine::Tweens::Scale(popup, 1.0f, 0.5f);
}

void FreePlayController::checkAndShowUnlockSong() {
    engine::Log::Info("unlockSongID :: " + unlockSongID);
    // A song already named in unlockSongID goes before the queue and leaves it untouched.
    // Otherwise, with A and B queued, this call shows A, hiding A shows B, and hiding B finds both
    // empty and ends the chain.
    if (!unlockSongID.empty()) {
        const ListSongController* list = listSongController.get();
        if (auto song = list ? list->getSongByID(unlockSongID) : nullptr) ShowUnlockPopup(song);
        return;
    }
    if (unlockSongList.empty()) return;
    // Copied before the erase, which would leave a reference to the front element dangling.
    const std::string id = unlockSongList.front();
    unlockSongList.erase(unlockSongList.begin());
    if (auto song = GameStatic::getSongByID(id)) {
        unlockSongID = id;
        ShowUnlockPopup(song);
    }
}

void FreePlayController::hideUnlockSongScreen() {
    if (engine::Object* popup = unlockSongScreen.get()) popup->SetActive(false);
    // Must be cleared before the next check, or the popup just closed would open again with the
    // same song.
    unlockSongID.clear();
    checkAndShowUnlockSong();
}

void FreePlayController::OnBackButtonClick() { LoadScene(SCENE_MODE_SELECT); }
