/*
 * Runs the panel's countdown into a rewarded interstitial; its callbacks hold a handle to the
 * panel, so one that arrives after the panel is gone leaves it alone.
 */
#include "progress/boost/reward_full_auto_show.h"

#include "foundation/time_count_down.h"
#include "services/ads/ads_manager.h"
#include "ui/kit/alpha_loading.h"

void RewardFullAutoShow::OnEnable() {
    engine::Handle<RewardFullAutoShow> self(this);
    if (TimeCountDown* count = txtCountDown.get())
        count->StartRun(
            kCountDownSeconds,
            [self](bool) {
                if (RewardFullAutoShow* panel = self.get()) {
                    panel->RunAds();
                    panel->object()->SetActive(false);
                }
            },
            [](int) {});
    // Checked after the countdown has started, so that Skip also stops that run and it does not go
    // on to ask for an ad.
    if (!AdsManager::Instance()->IsRewardedInterstitialAdReady()) Skip();
}

void RewardFullAutoShow::Skip() {
    object()->SetActive(false);
    if (TimeCountDown* count = txtCountDown.get()) {
        count->Stop();
        // Nothing left to count: a countdown that starts later must not pick the old count up.
        count->time = 0;
    }
    if (onSkip) onSkip();
}

void RewardFullAutoShow::RunAds() {
    engine::Handle<RewardFullAutoShow> self(this);
    auto skipped = [self] {
        if (RewardFullAutoShow* panel = self.get()) panel->Skip();
        AlphaLoading::Instance()->EndLoading(kOverlayFade);
    };
    AdsManager::Instance()->ShowRewardedInterstitialAd(
        [self] {
            if (RewardFullAutoShow* panel = self.get())
                if (panel->onAutoRun) panel->onAutoRun();
            // Outside the panel check, so the loading overlay ends even when the panel is gone.
            AlphaLoading::Instance()->EndLoading(kOverlayFade);
        },
        skipped, skipped);
}
