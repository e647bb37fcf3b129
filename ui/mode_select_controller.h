#pragma once
// The mode list between home and play: story mode with falling or rising
// notes (through the week browser), free play, the extra modes' song lists,
// the challenge road map, events and home. The extra modes' buttons carry
// their own locks. Once a mode is starting, every further press is ignored.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "ui/flow/scene_controller.h"

namespace engine {
class Button;
}
class SelectMode;
class WeekSelect;

class ModeSelectController : public SceneController {
public:
    static constexpr const char* kNoNetworkText = "Network is not available, please try again later!";
    static constexpr const char* kNoAdsText = "No ads! Please try again later!";
    static constexpr const char* kSkippedAdText = "You skip ads! Finish ads to unlock character!";

    engine::Handle<SelectMode> selectMode;
    engine::Handle<WeekSelect> weekSelect;
    engine::Handle<engine::Object> gCharacterButton;
    bool isStarting = false;
    // Panels over the list that Escape closes first, topmost first, each by
    // its own close when it has one.
    struct BackStep {
        engine::Handle<engine::Object> panel;
        std::function<void()> close;
    };
    std::vector<BackStep> backClosesPanels;
    // The scene of the event the event card opens (the event's id).
    std::string eventScene;
    // Has the keyboard's focus when the list comes up, so Enter picks it.
    engine::Handle<engine::Button> firstButton;

    void OnClickStoryMode();
    void OnClickStoryModeNoteUp();
    void OnClickStartStoryMode();
    void OnClickTryWeekWithAds();
    void OnClickFreePlay();
    void OnClickFreePlayTwoDravik();
    void OnClickFreePlayLumbo();
    void OnClickFreePlayShottingGame();
    void OnChallengeMenuClicked();
    void OnClickHome();
    void OnClickEvent(const std::string& sceneName);
    // The event card: eventScene.
    void OnClickEventMode() { OnClickEvent(eventScene); }
    // Back from the week browser to the mode list.
    void CloseWeekSelect();
    bool isWeekSelectOpen() const;
    // True while a rewarded ad for a week trial is on its way.
    bool isWatchingAd() const { return watchingAd_; }

    void Start() override;
    // Escape goes back a step; in the week list the arrows step weeks and Enter plays.
    void Update() override;
    void OnDestroy() override;

private:
    void OpenWeekSelect(int direction);
    void StartFreePlayScene(const char* scene);
    // The first song of the session's current week, or none.
    std::shared_ptr<Song> FirstSongOfWeek() const;
    void StartWeek(bool tryWeek);
    // The week's first song, with the loading screen.
    void BeginWeek();
    DifficultMode ChosenDifficulty() const;

    bool watchingAd_ = false;
    // The key that opened the week list is not also a key for it.
    int64_t weekListOpenedFrame_ = -1;
};
