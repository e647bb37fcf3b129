#pragma once
// The two panels that end a challenge play: win/lose when the song was played
// to its end, broken when the goal became unreachable mid-song. Both show the
// goal's lines for the play, offer a replay, and, while the goal is not got
// over, getting it over by a rewarded advertisement, which opens the
// challenges after it on the road map.
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/task/task.h"
#include "play/vorn_game_result.h"
#include "progress/challenge.h"

namespace engine {
class Object;
class Text;
}  // namespace engine
class ChallengePlayRecordCondition;
class GamePlayRecordMessage;

// What both panels share: the goal shown, the replay and the unlock by an advertisement.
class ChallengePanelGoal {
public:
    std::shared_ptr<BaseChallenge> challenge;
    BaseChallenge::GoalPtr goal;
    // The road map to rebuild once a goal is got over (none in a level scene of its own).
    std::function<void()> rebuildRoadMap;

    // A rewarded advertisement; when watched, the goal is got over by it for the challenge.
    void GetOverByAds();
    bool IsGotOver() const { return goal && challenge && goal->IsGotOverFor(challenge->Id()); }
};

class ChallengeGameResult : public VornGameResult, public ChallengePanelGoal {
public:
    static constexpr const char* kWin = "<color=#00FF00>WIN</color>";
    static constexpr const char* kLose = "<color=#FF0000>LOSE</color>";

    engine::Handle<engine::Text> txtGameResult;

    void Show(std::shared_ptr<BaseChallenge> shown, BaseChallenge::GoalPtr goal, const GamePlayRecordMessage& message);
    bool isWin() const { return win_; }

    void FirstShow() override {}
    engine::Task UpdateInfo() override;
    // Back to the road map, where the challenges after this one now open.
    void OnClickBtnNext() override;
    void OnClickBtnUnlockAndNext() override;
    void UpdateButtons() override {}

private:
    bool win_ = false;
};

class ChallengeBrokenGameResult : public engine::Component, public ChallengePanelGoal {
public:
    engine::Handle<engine::Text> txtContent;
    engine::Handle<engine::Object> btnUnlockWithAds;
    engine::Handle<engine::Object> btnReplay;
    engine::Handle<engine::Object> btnHome;

    // The level stays frozen behind it.
    void Show(std::shared_ptr<BaseChallenge> shown, BaseChallenge::GoalPtr goal,
              const std::shared_ptr<ChallengePlayRecordCondition>& condition);
    void OnClickBtnReplay();
    void OnClickBtnHome();
    void OnUnlockByAdsButtonClicked() { GetOverByAds(); }

private:
    engine::Task ReplayCor();
    bool leaving_ = false;
};

// The two panels, hidden, on a canvas of their own over the level's HUD, wired to their buttons;
// Enter or Space presses the ringed button and Escape goes back to the road map.
struct ChallengeResultPanels {
    ChallengeGameResult* result = nullptr;
    ChallengeBrokenGameResult* broken = nullptr;
    static ChallengeResultPanels Build(engine::Object* parent);
};
