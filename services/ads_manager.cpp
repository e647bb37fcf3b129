/*
 * Shows interstitials, rewarded ads and the banner through the engine's ad network, with a loading
 * overlay around the full-screen ones. Both full-screen paths hide the banner, remember whether it
 * was up, and pass callbacks that put things back when the network answers. The rewarded path adds
 * a shared outcome, since several network events can report on the same show.
 */
#include "services/ads_manager.h"

#include <memory>

#include "engine/log/log.h"
#include "engine/services/ad_network.h"
#include "ui/alpha_loading.h"

namespace {

constexpr float kOverlayFade = 0.5f;

// The banner comes back after a full-screen ad only when it was up before.
struct BannerState {
    bool wasVisible = false;
    void Hide() {
        engine::AdNetwork& net = engine::AdNetwork::Get();
        wasVisible = net.bannerVisible();
        if (wasVisible) net.HideBanner();
    }
    void Restore() const {
        if (wasVisible) engine::AdNetwork::Get().ShowBanner();
    }
};

}  // namespace

AdsManager* AdsManager::Instance() {
    // The handle gives null once the component is destroyed, in which case a new holder is
    // created.
    if (AdsManager* ads = instance_.get()) return ads;
    engine::Object* holder = engine::Object::Create("AdsManager");
    holder->DontDestroyOnLoad();
    instance_ = holder->AddComponent<AdsManager>();
    return instance_.get();
}

void AdsManager::ShowAdsAndLoading(bool, std::function<void(bool)> onShown, std::function<void()> onClosed) {
    engine::AdNetwork& net = engine::AdNetwork::Get();
    if (net.isShowing() || !net.IsReady(engine::AdFormat::Interstitial)) {
        // One is asked for, so a later screen change may have it.
        if (!net.isShowing()) net.Load(engine::AdFormat::Interstitial);
        if (onShown) onShown(false);
        return;
    }
    AlphaLoading::Instance()->StartLoading(kOverlayFade);
    BannerState banner;
    banner.Hide();

    // Shared by the three endings below, so onClosed is moved in once. The overlay ends and the
    // banner returns before onClosed runs, which lets the caller change either of them last.
    auto close = std::make_shared<std::function<void()>>([banner, onClosed = std::move(onClosed)] {
        AlphaLoading::Instance()->EndLoading(kOverlayFade);
        banner.Restore();
        if (onClosed) onClosed();
    });
    engine::AdCallbacks callbacks;
    callbacks.onClosed = [close] { (*close)(); };
    callbacks.onFailed = [close](const std::string& error) {
        engine::Log::Warning("Interstitial ad could not be shown: " + error);
        (*close)();
    };
    callbacks.onSkipped = [close] { (*close)(); };
    net.Show(engine::AdFormat::Interstitial, std::move(callbacks));
    if (onShown) onShown(true);
}

void AdsManager::ShowRewardedAd(std::function<void()> onRewarded, std::function<void()> onFailed,
                                std::function<void()> onSkipped, bool hideLoading) {
    engine::AdNetwork& net = engine::AdNetwork::Get();
    BannerState banner;
    banner.Hide();

    // Whatever the network reports, and in whatever order, one action runs.
    struct Outcome {
        bool done = false;
        BannerState banner;
        bool hideLoading = false;
        std::function<void()> rewarded, failed, skipped;
        // The first call wins: a reward followed by the ad closing runs the reward action, and the
        // later skip finds done already set. The banner returns before the action, while the
        // overlay ends after it.
        void Finish(std::function<void()>& action, bool endOverlay) {
            if (done) return;
            done = true;
            banner.Restore();
            // The action refers to one of the three members cleared next, so it is moved out
            // first. Clearing them releases whatever the unused actions captured, and setting done
            // earlier keeps a nested call from running a second action.
            auto run = std::move(action);
            rewarded = failed = skipped = nullptr;
            if (run) run();
            if (endOverlay) AlphaLoading::Instance()->EndLoading(kOverlayFade);
        }
    };
    auto outcome = std::make_shared<Outcome>();
    outcome->banner = banner;
    outcome->hideLoading = hideLoading;
    outcome->rewarded = std::move(onRewarded);
    outcome->failed = std::move(onFailed);
    outcome->skipped = std::move(onSkipped);

    if (net.isShowing()) {
        engine::Log::Info("No RewardedVideo available");
        outcome->Finish(outcome->failed, true);
        return;
    }
    // Without a rewarded ad at hand, a ready interstitial earns the reward when it closes.
    const bool asInterstitial =
        !net.IsReady(engine::AdFormat::Rewarded) && net.IsReady(engine::AdFormat::Interstitial);
    AlphaLoading::Instance()->StartLoading(kOverlayFade);

    engine::AdCallbacks callbacks;
    // With hideLoading false the overlay stays up after a reward, for the caller to end; a skip or
    // a failure ends it regardless.
    callbacks.onRewarded = [outcome](const engine::AdReward&) { outcome->Finish(outcome->rewarded, outcome->hideLoading); };
    callbacks.onClosed = [outcome, asInterstitial] {
        if (asInterstitial)
            outcome->Finish(outcome->rewarded, outcome->hideLoading);
        else
            outcome->Finish(outcome->skipped, true);  // closed without the reward
    };
    callbacks.onSkipped = [outcome] { outcome->Finish(outcome->skipped, true); };
    callbacks.onFailed = [outcome](const std::string& error) {
        engine::Log::Info("No RewardedVideo available: " + error);
        outcome->Finish(outcome->failed, true);
    };
    net.Show(asInterstitial ? engine::AdFormat::Interstitial : engine::AdFormat::Rewarded, std::move(callbacks));
}

bool AdsManager::IsRewardedInterstitialAdReady() const {
    return engine::AdNetwork::Get().IsReady(engine::AdFormat::RewardedInterstitial);
}

void AdsManager::showBannerView(bool) {
    engine::AdNetwork& net = engine::AdNetwork::Get();
    // Checking first makes repeated calls harmless: a banner already up is not shown again.
    if (!net.bannerVisible()) net.ShowBanner();
}

void AdsManager::hideBannerView(bool) {
    engine::AdNetwork& net = engine::AdNetwork::Get();
    if (net.bannerVisible()) net.HideBanner();
}
