#pragma once
// The duel's result: the winner, then each player's figures (the share of
// the bar, accuracy and perfect percent), then the buttons, one step after
// another. The buttons replay the song, or unlock it by an advertisement and
// replay when it is still locked in this mode.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/task/task.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class GameController;
class PlayerNoteStats;
class TwoDravikMatchStats;

class TwoDravikGameResult : public engine::Component {
public:
    static constexpr const char* kDrawText = "Draw";
    static constexpr const char* kWinText = "Win: ";
    static constexpr const char* kRevealSound = "clickText";
    static constexpr const char* kCheerSound = "cheeringppl";
    static constexpr const char* kUnlockedText = "Unlock song success!";
    static constexpr const char* kNoAdsText = "No ads! Please try again later!";
    static constexpr engine::Color kLoserTint{0.5f, 0.5f, 0.5f, 1};

    engine::Handle<engine::Object> firstPlayerContainer;
    engine::Handle<engine::Object> secondPlayerContainer;
    engine::Handle<engine::Object> buttonContainer;
    engine::Handle<engine::Text> firstPlayerGameInformation;
    engine::Handle<engine::Text> secondPlayerGameInformation;
    engine::Handle<engine::Text> gameResult;
    engine::Handle<engine::Image> firstPlayerIcon;
    engine::Handle<engine::Image> secondPlayerIcon;
    engine::Handle<engine::Object> title;
    engine::Handle<engine::Object> btnReplay;
    engine::Handle<engine::Object> btnUnlockAndReplay;
    engine::Handle<engine::Text> txtFirstPlayerTag;
    engine::Handle<engine::Text> txtSecondPlayerTag;
    float animTime = 0.5f;
    // The level the buttons replay.
    engine::Handle<GameController> level;

    // match: after its ComputeResult. Shows the screen and starts the reveal.
    void Show(const TwoDravikMatchStats& match);
    void OnClickBtnReplay();
    void OnClickBtnUnlockAndReplay();

    // "Health: 0.52\nAcc: 10.00%\nPerfect: 0.00%".
    static std::string Figures(float health, const PlayerNoteStats& player);
    bool isRevealDone() const { return revealDone_; }

private:
    engine::Task Reveal(const TwoDravikMatchStats& match);
    engine::Task Replay();
    void OnUnlockAdWatched(const std::string& songId);

    engine::TaskHandle revealTask_;
    bool revealDone_ = false;
    bool replaying_ = false;
};
