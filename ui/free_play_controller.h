#pragma once
// The free-play scene's controller: it puts the session in free play, opens
// the default tab of the song list, ends the loading screen, shows the
// songs unlocked meanwhile one popup at a time, and leads back to mode
// select.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/session_modes.h"
#include "ui/flow/scene_controller.h"

class ListSongController;
class SongUI;
class TabHeader;
struct Song;

class FreePlayController : public SceneController {
public:
    engine::Handle<engine::Object> unlockSongScreen;
    engine::Handle<TabHeader> tabAllSongs;
    engine::Handle<TabHeader> tabNewsSongs;
    engine::Handle<TabHeader> tabFavoriteSongs;
    engine::Handle<TabHeader> tabOnlineSongs;
    engine::Handle<SongUI> unlockSongUI;
    engine::Handle<ListSongController> listSongController;
    std::string unlockSongID;
    std::vector<std::string> unlockSongList;
    int headerTabDefault = 1;
    int selectedTab = -1;
    // The session's mode while the list is up: an extra mode's list is free play's with its own mode.
    GameMode listMode = GameMode::FreePlay;

    void selectListSong(int tab);
    void checkAndShowUnlockSong();
    void hideUnlockSongScreen();
    void OnBackButtonClick();

    // The list's mode before any list is built, so the list starts from that mode's songs.
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowUnlockPopup(const std::shared_ptr<Song>& song);
    void TakeTabsFromBar();
};
