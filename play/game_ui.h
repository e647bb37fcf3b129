#pragma once
// The screen layer of a level: the info line (singer, song, speed, score,
// misses, accuracy), the start countdown, the play HUD switched off around
// the stage's scripted animations, the revival offers after a loss, the
// result, game-over and week-clear screens, and the handlers the level's
// buttons call. It reaches the level through the session.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/task/task.h"

namespace engine {
class Button;
class Animator;
class Text;
}  // namespace engine
class GameController;

class GameUI : public engine::Component {
public:
    static constexpr float kCountDownStep = 0.5f;
    static constexpr float kTapAreaSlide = 10;
    static constexpr float kTapAreaSlideSeconds = 0.5f;
    static constexpr float kLeaveDelay = 1;
    static constexpr const char* kRevivalFailedTitle = "ERROR";
    static constexpr const char* kRevivalFailedMessage =
        "No ads found. Please check your network connection and try again!";

    engine::Handle<engine::Object> gStartGameCountDown;
    // Shown 3, 2, 1, 0 in turn: element 0 is the "go".
    std::vector<engine::Handle<engine::Object>> listCountDown;
    engine::Handle<engine::Object> gReplayScreen;      // the revival offer the player chooses
    engine::Handle<engine::Object> gReplayAutoScreen;  // the offer of a rewarded interstitial
    engine::Handle<engine::Text> textInfo;
    engine::Handle<engine::Object> gButtonSkip;
    engine::Handle<engine::Object> gButtonSkipTutorial;  // may be absent
    engine::Handle<engine::Button> gButtonPause;         // may be absent
    // The HUD of play: info line, health bar, song time bar, pause button...
    std::vector<engine::Handle<engine::Object>> listStartGame;
    engine::Handle<engine::Object> gGameResult;
    engine::Handle<engine::Object> gGameOver;  // carries a GameOverController
    engine::Handle<engine::Object> gWeekClear;

    // Called by the level.
    void UpdateScoreInfo();
    // Restarts the countdown when one is already running.
    void StartGameCount();
    // Ends a running countdown with its panel hidden (a pause during it).
    void StopGameCount();
    bool isCountingDown() const { return countDown_.IsRunning(); }
    void StartAnimation();
    void EndAnimation();
    void ShowReplayScreen();
    void ShowGameOverScreen(engine::Animator* animator);
    void ShowResultScreen();
    void ShowWeekClearScreen();

    // Bound to the level's buttons.
    void OnPauseButtonClick(engine::Object* panel);
    // The panel the pause button opened goes (play went on without its button).
    void HidePausePanel();
    void OnPauseScreenPlayButtonClick(engine::Object* panel);
    void OnPauseScreenExitButtonClick();
    void ShowAdsRewardToRevival();
    void OnBtnReplayClick();
    void OnBtnHomeClick();
    void ApplySetting();

    // Each HUD object shown unless a display setting hides it.
    void RefreshHudVisibility();

    // "{3} | {4} | Speed:x{5:0.#}\n Score:{0} | Misses:{1} | Accuracy:{2}%".
    static std::string FormatInfo(std::string_view singer, std::string_view songName, float speedRate,
                                  double totalScore, int misses, float accuracy);

    // Escape in a level: the skip while an opening or ending runs, else the pause button.
    void OnBack();

    // In play the arrow keys are lanes: the HUD takes the keys as a panel that focuses nothing.
    void Awake() override;
    void Start() override;

protected:
    // Through the audio manager; tests listen here.
    virtual void PlaySfx(std::string_view name);

private:
    static GameController* Level();
    engine::Task CountDown();
    engine::Task LeaveGameOver(bool replay);
    void SlideIn(engine::Object* tapArea, float from);
    bool leaving_ = false;
    engine::Handle<engine::Object> pausePanel_;
    engine::TaskHandle countDown_;
};
