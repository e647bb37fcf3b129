#pragma once
// One song row of the song lists: the song's number, name, singer, stars and
// favourite mark, its lock (a locked song opens after enough rewarded
// advertisements, and each one watched plays the song once), the difficulty,
// side and note-direction choices, and the play button that starts the song.
// The extra modes' rows derive from it and replace its virtual steps. The
// same class is the song card of the free-play unlock popup.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/task/task.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class SceneController;
class SelectGameNoteDirection;
class SelectMode;
class SwapCharacterSelect;
class TabHeader;
struct Song;

class SongUI : public engine::Component {
public:
    static constexpr const char* kDifficultText = "Difficult";
    static constexpr const char* kHighScorePath = "UnlockGroup/Highscore";
    static constexpr const char* kNoAdsText = "No ads! Please try again later!";
    static constexpr const char* kUnlockedText = "Unlock song success!";
    static constexpr const char* kNoNetworkText = "Network is not available, please try again later!";
    static constexpr const char* kLoadAssetFailText = "Load asset fail, please try again!";

    engine::Handle<engine::Text> indexTxt;
    engine::Handle<engine::Text> songNameTxt;
    engine::Handle<engine::Text> singerTxt;  // may be absent on the popup card
    engine::Handle<engine::Text> numVoteTxt, rankText;
    engine::Handle<engine::Object> rankBg, starContainer;
    std::vector<engine::Handle<engine::Object>> Stars;
    engine::Handle<TabHeader> favoriteStar;
    engine::Handle<engine::Text> guildText;
    engine::Handle<engine::Object> unlockGroup;
    engine::Handle<engine::Object> unlockButton;
    engine::Handle<engine::Object> iconLock;
    engine::Handle<engine::Object> gSelectMode;
    engine::Handle<engine::Text> numAdsRemainText;
    engine::Handle<engine::Image> mainBackground;
    engine::Handle<engine::Image> tabHeader;  // may be absent
    // 0: locked, 1: unlocked.
    std::array<engine::Color, 2> backgroundColor{engine::Color::White(), engine::Color::White()};
    std::vector<engine::Color> headerColor;
    std::string songID;
    int totalNumAdsToUnlock = 0;
    std::string songName;
    std::shared_ptr<Song> song;
    engine::Handle<engine::Image> avatar;  // the popup card's disc
    engine::Handle<SelectMode> selectMode;
    engine::Handle<SwapCharacterSelect> swapCharacterSelect;
    engine::Handle<SelectGameNoteDirection> selectGameNoteDirection;

    // The level scene of the session's mode.
    virtual void LoadModeScene();
    // The level scene a start from this row leads to.
    virtual std::string LevelSceneName() const;
    // Starts the song in free play.
    virtual void BeginSong();
    // One rewarded advertisement towards the unlock.
    virtual void viewAdsToUnlock();
    virtual void SetInfo(const std::string& index, std::shared_ptr<Song> song, int stars, int adsRemaining,
                         bool favourite, bool unlocked, int adsNeeded);
    virtual void toggleLikeSong();

    void ShowLockState(bool unlocked, int adsRemaining);
    // The play button.
    void Play();
    void TryPlaySong();
    void OnPlayNetworkChecked(bool ok);
    // The popup card: name, singer and disc only.
    void updateInfo(std::shared_ptr<Song> song);
    void ShowLeaderBoard() {}
    void DownloadSong() {}

    void OnEnable() override;

protected:
    // The session takes the row's choices and starts the song in free play (the duel with twoPlayer);
    // the level scene loads after the song's pack and an interstitial.
    void StartInSession(const std::string& analyticsPrefix, bool twoPlayer);
    // The counting after a watched advertisement under the song's key in the
    // list's mode; true when the song is now unlocked.
    bool CountWatchedAd(const std::string& id);
    void OnUnlockAdWatched();
    // One rewarded advertisement: watched runs on the row once it is earned; none to show says so.
    void AskRewardedAd(std::function<void(SongUI&)> watched);
    // The scene's controller: it carries a song start across frames (the row
    // may be recycled meanwhile) and its change guard ignores further taps.
    static SceneController* SceneHost();
    // The song could not start: the loading screen goes and the menu is live again.
    static void AbandonStart();
    static engine::Task PrepareSongTask(engine::Handle<SongUI> row, std::shared_ptr<Song> song);
    static engine::Task LoadSceneTask(std::string sceneName);
    // Runs the task on the scene's controller, or on the row when there is none.
    void RunOnHost(engine::Task task);

private:
    void ShowStars(int stars);
};
