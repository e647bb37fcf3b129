#pragma once
// The advertisement service, made on first use and kept across scene loads.
// Stand-in over the engine's ad network: it shows whatever the network has
// ready, with no pacing; the pacing and the banner rules come later. Callers
// hear every outcome only through the actions they pass in.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class AdsManager : public engine::Component {
public:
    static AdsManager* Instance();

    // An interstitial between screens. When one is shown: the faded loading
    // overlay comes up (0.5 s), the banner hides, onShown(true), and onClosed
    // once it closes (or fails to show), the banner back first. When none is
    // shown: onShown(false) and onClosed never runs.
    void ShowAdsAndLoading(bool isMain, std::function<void(bool shown)> onShown, std::function<void()> onClosed);

    // A rewarded advertisement (an interstitial stands in when only that is
    // ready). Exactly one action runs: onRewarded when the reward is earned,
    // onFailed when nothing could be shown, onSkipped when closed early; an
    // absent action is skipped. The overlay ends after a failure or a skip,
    // and after a reward too with hideLoading.
    void ShowRewardedAd(std::function<void()> onRewarded, std::function<void()> onFailed,
                        std::function<void()> onSkipped, bool hideLoading);

    // ---- Read by the level's HUD; the pacing and the banner rules come with the real service. ----
    // A rewarded interstitial is loaded and can be shown now.
    bool IsRewardedInterstitialAdReady() const;
    // The banner at the bottom. Stand-in: shown and hidden as asked, with no
    // in-game rules (inGameCheck and force change nothing yet).
    void showBannerView(bool inGameCheck);
    void hideBannerView(bool force);

private:
    static inline engine::Handle<AdsManager> instance_;
};
