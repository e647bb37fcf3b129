#pragma once
// The one service behind every full-screen and banner advertisement (the
// app-open ad aside). It asks the engine's ad network first and the second
// network when one is set (AdNetwork::Fallback), paces interstitials by the
// time since the last one, the last rewarded ad and the songs played, and
// keeps the banner to its rules in and out of the level scenes.
//
// Callers never see which network served them: every outcome comes back
// through the actions they pass in, on the main thread, and each request ends
// in exactly one of its outcomes however often a network answers.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/services/ad_network.h"

struct AdsData;
class MainThreadQueue;

class AdsManager : public engine::Component {
public:
    static constexpr float kOverlayFade = 0.5f;
    // No interstitial this soon after a rewarded ad ended in a reward or a skip.
    static constexpr float kSecondsAfterReward = 5;
    // Labels sent with advertisement events.
    static constexpr const char* kPrimaryLabel = "house";
    static constexpr const char* kFallbackLabel = "second";
    static constexpr const char* kFallbackRewardedLabel = "rewardedVideo";

    // The live manager, made at start-up (or on first use) and kept across
    // scene loads; the game's other singletons name theirs `ins`.
    static AdsManager* Instance();
    // The live manager, or null before anything asked for one.
    static AdsManager* Current();

    // The banner is meant to be on screen.
    bool isShowBanner = false;
    bool fallbackInterstitialLoaded = false;
    bool fallbackRewardedLoaded = false;
    // The reward of the rewarded ad now showing has been granted.
    bool rewardEarned = false;
    // Real seconds since start-up when a rewarded flow last ended in a reward or a skip.
    float lastTimeShowAdsReward = 0;

    // Real seconds since start-up of the last interstitial close (or failed try):
    // the first paces the main placements, the second the others.
    float LastTimeShowAdsFullVideo() const { return lastTimeShowAdsFullVideo_; }
    float LastTimeShowAdsFullVideo2() const { return lastTimeShowAdsFullVideo2_; }
    const AdsData& adsData() const;

    // An interstitial between screens when pacing allows: cb(true) at once when
    // one starts showing (the faded overlay comes up, the banner goes) and
    // cbClose after it closes or fails to show, the banner back first;
    // cb(false) when none is shown, and then cbClose never runs.
    void ShowAdsAndLoading(bool isMain, std::function<void(bool)> cb, std::function<void()> cbClose);
    // A rewarded ad, falling back to the second network's, then to an
    // interstitial that earns the reward when it closes. Exactly one action
    // runs: success when the reward is earned, fail when nothing could be
    // shown, skip when the player closed it early; the banner comes back after
    // each, and with isHideLoading the overlay ends too.
    void ShowRewardedAd(std::function<void()> successCb, std::function<void()> failCb, std::function<void()> skipCb,
                        bool isHideLoading);
    // The rewarded interstitial of the revival offer. The actions run as given:
    // no banner or overlay handling is added (the caller ends the overlay).
    void ShowRewardedInterstitialAd(std::function<void()> success, std::function<void()> fail,
                                    std::function<void()> skip);
    // True when one is held; otherwise asks for one and answers false.
    bool IsRewardedInterstitialAdReady();
    // With checkInGame the banner stays away from a level scene unless in-game
    // banners are allowed (remote "ISBINGAME" and enough songs played).
    void showBannerView(bool checkInGame);
    // Without force nothing happens once "ISBINGAME" is on or enough songs were played.
    void hideBannerView(bool force);

    // Pacing alone: would an interstitial of that placement be allowed now?
    bool CanShowInterstitial(bool isMain) const;
    // A full-screen ad is on screen or still owes its answer.
    bool FullScreenBusy() const;
    // The second network is set and started.
    bool isFallbackInitialized() const { return fallbackInitialized_; }
    // A banner is loaded and can be shown.
    bool hasBannerView() const { return banner_ == BannerState::Loaded; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct RewardRequest;
    struct FullScreenShow;
    enum class BannerState { None, Loading, Loaded };

    static float Now();
    static bool IsLevelSceneActive();
    static bool InGameBannerAllowed();
    static void StartOverlay();
    static void EndOverlay();

    void InitPrimary();
    void InitFallback();
    void RequestAllAds();
    void RequestInterstitial();
    void RequestRewarded();
    void RequestRewardedInterstitial();
    void RequestBanner();
    void LoadFallback(engine::AdFormat format);
    void OnFallbackLoaded(engine::AdFormat format, bool filled);

    // Network answers come through the main-thread queue, each show's ending once.
    engine::AdCallbacks Posted(engine::AdCallbacks callbacks);
    std::function<void(bool, const std::string&)> PostedLoad(std::function<void(bool, const std::string&)> done);

    void ShowInterstitial(engine::AdNetwork& network, const std::shared_ptr<FullScreenShow>& show);
    void ShowFallbackRewarded(const std::shared_ptr<RewardRequest>& request);
    void ShowPrimaryRewarded(const std::shared_ptr<RewardRequest>& request);
    void FullScreenCloseStep(const std::shared_ptr<FullScreenShow>& show);
    void FullScreenFailed(const std::shared_ptr<FullScreenShow>& show, const std::string& error);
    void RewardStep(const std::shared_ptr<RewardRequest>& request);
    void RewardErrorStep(const std::shared_ptr<RewardRequest>& request);
    void RewardSkipStep(const std::shared_ptr<RewardRequest>& request);
    void SetBannerRatioFromNetwork();

    static inline engine::Handle<AdsManager> instance_;

    std::shared_ptr<MainThreadQueue> queue_;
    bool fallbackInitialized_ = false;
    bool interstitialLoading_ = false;
    bool rewardedLoading_ = false;
    bool rewardedInterstitialLoading_ = false;
    bool fallbackInterstitialLoading_ = false;
    bool fallbackRewardedLoading_ = false;
    BannerState banner_ = BannerState::None;
    float lastTimeShowAdsFullVideo_ = -1000000;
    float lastTimeShowAdsFullVideo2_ = 0;
    // Full-screen shows that have not answered yet.
    int openShows_ = 0;
    // The pending close action of the interstitial on screen (`adsFullScreenCloseCb`).
    std::shared_ptr<FullScreenShow> adsFullScreenCloseCb_;
};
