#pragma once
// The duel's song row and its "who plays whom" popup. A row keeps the song's
// two-player lock (its own advertisements, under the song's two-player key);
// play opens the popup, which shows the song's two characters: the one drawn
// upright is the one the lower player (Player 1) plays, the choice kept in the
// session. The popup's play starts the duel.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "ui/song_ui.h"

namespace engine {
class Image;
}

class TwoDravikSongUI : public SongUI {
public:
    static constexpr const char* kPlayEvent = "TwoDravikFreePlay:PlaySong:";
    static constexpr const char* kWatchAdsEvent = "TwoDravikFreePlay:WatchAds:";

    // Opens the popup instead of the level.
    void BeginSong() override;
    void viewAdsToUnlock() override;
    // The lock is the two-player one, whatever the list gives.
    void SetInfo(const std::string& index, std::shared_ptr<Song> song, int stars, int adsRemaining, bool favourite,
                 bool unlocked, int adsNeeded) override;
    // The popup's play: the duel in free play on this song.
    void StartPlaySong();
    void OnTwoPlayerAdWatched();
};

class TwoDravikSongUIDetail : public engine::Component {
public:
    static inline engine::Handle<TwoDravikSongUIDetail> ins;

    engine::Handle<engine::Object> container;
    engine::Handle<engine::Image> character1;  // the song's main character
    engine::Handle<engine::Image> character2;  // its opponent
    engine::Handle<engine::Object> selectCharacter1;
    engine::Handle<engine::Object> selectCharacter2;
    engine::Handle<TwoDravikSongUI> currentSongUI;

    void Awake() override;
    void OnDestroy() override;
    void Show(TwoDravikSongUI* row);
    void SelectCharacter1();
    void SelectCharacter2();
    void Hide();
    void PlaySong();
    // The marks and the turn of each character as the session's choice says.
    void ShowSelection();
};
