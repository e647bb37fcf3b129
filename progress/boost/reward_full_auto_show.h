#pragma once
// A panel that counts down three seconds and then plays a rewarded
// interstitial by itself unless the player skips; with none held it skips at
// once. What a watched ad or a skip leads to is the panel's owner's
// (`onAutoRun`, `onSkip`).
#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class TimeCountDown;

class RewardFullAutoShow : public engine::Component {
public:
    static constexpr int kCountDownSeconds = 3;
    static constexpr float kOverlayFade = 0.5f;

    std::function<void()> onAutoRun;
    std::function<void()> onSkip;
    engine::Handle<TimeCountDown> txtCountDown;

    // Bound to the panel's skip button too.
    void Skip();
    void RunAds();

    void OnEnable() override;
};
