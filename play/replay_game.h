#pragma once
// The revival offer after a loss. The plain offer shows one of its two
// buttons: the free revival for new players and early losses, else the
// advertised one. The automatic offer counts three seconds down and then
// plays a rewarded interstitial; only a watched ad revives, and a failed,
// missing or skipped one ends the game.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class TimeCountDown;

class ReplayGame : public engine::Component {
public:
    static constexpr int kCountDownSeconds = 3;
    static constexpr float kOverlayFade = 0.5f;

    engine::Handle<TimeCountDown> txtCountDown;  // on the automatic offer only
    engine::Handle<engine::Object> btnRevival;    // bound to the HUD's rewarded revival
    engine::Handle<engine::Object> btnFreeRevival;

    // Whether this loss gets the free button: the launch rule once a run, else the early-song rule.
    static bool IsFreeRevival();

    // Bound to the panel's buttons.
    void FreeRevival();
    void ShowAdsRewardToRevival();
    void Skip();
    // The countdown ran out.
    void OnCountDownEnd(bool ended);

    void OnEnable() override;

private:
    void Hide() { object()->SetActive(false); }
    // One answer per showing: a late press after the ad began changes nothing.
    bool answered_ = false;
};
