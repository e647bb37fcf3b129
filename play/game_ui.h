#pragma once
// The level's screen layer. Stand-in: the calls the level play controller
// makes of it, with no screens behind them; the HUD, the countdown, the
// result and game-over screens and the revival offer come with the HUD.
#include "engine/core/component.h"

namespace engine {
class Animator;
}

class GameUI : public engine::Component {
public:
    // What the level asked for last (for the level's own checks).
    int scoreRefreshes = 0;
    bool countdownStarted = false;
    bool animationShown = false;
    bool resultShown = false;
    bool gameOverShown = false;

    // The info line follows the score, the misses and the accuracy.
    void UpdateScoreInfo() { ++scoreRefreshes; }
    // The countdown before play (its display lasts 2.5 s).
    void StartGameCount() { countdownStarted = true; }
    // A scripted animation of the stage starts or ends: the play HUD goes and comes back.
    void StartAnimation();
    // Also brings the level's tap areas up for play.
    void EndAnimation();
    // Health ran out and revivals remain. Without a screen to offer one the
    // player declines at once, so the level ends as game over.
    void ShowReplayScreen();
    void ShowGameOverScreen(engine::Animator* animator);
    void ShowResultScreen() { resultShown = true; }
};
