/*
 * Shows full-screen ads and a bottom banner from a primary network and an optional second one. A
 * show call picks the first source that is ready, keeps the caller's actions in a shared object
 * and gives the network callbacks that post to a queue, which Update runs on the main thread. The
 * closing steps then end the overlay, restart the pacing clocks and run the caller's action. Loads
 * answer through the same queue, with a flag or state per format that holds back a second request
 * while one is out.
 */
#include "services/ads/ads_manager.h"

#include <atomic>
#include <utility>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/analytics_sink.h"
#include "engine/time/time.h"
#include "foundation/game_constants.h"
#include "foundation/player_counters.h"
#include "foundation/scene_names.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "services/ads/app_open_ads_manager.h"
#include "services/ads_data.h"
#include "services/banner_area.h"
#include "services/main_thread_queue.h"
#include "ui/kit/alpha_loading.h"

using engine::AdFormat;
using engine::AdNetwork;

// One rewarded flow's actions: whichever runs first is the only one that runs.
struct AdsManager::RewardRequest {
    std::function<void()> success, fail, skip;
    bool done = false;
    // Tells a close after a reward from a close before the end; done alone cannot, as it only says
    // that some action ran.
    bool rewardEarned = false;

    // Runs the action unless the flow has already ended; true when it ran.
    bool Finish(std::function<void()>& action) {
        if (done) return false;
        done = true;
        // The action is itself one of the three slots, so it is moved out before they are cleared.
        // Clearing them before the run lets go of what they captured, and an action that calls
        // Finish again meets done.
        std::function<void()> run = std::move(action);
        success = fail = skip = nullptr;
        if (run) run();
        return true;
    }
};

// One interstitial on screen: what runs when it closes, or, when it stands in
// for a rewarded ad, the flow whose reward it earns.
struct AdsManager::FullScreenShow {
    std::function<void()> onClose;
    std::shared_ptr<RewardRequest> fakeReward;
    // Set when the outcome has been dealt with; a later close still resets the pacing but runs no
    // action.
    bool closed = false;
};

namespace {

void Design(std::string_view id, std::optional<double> value = std::nullopt) {
    engine::AnalyticsSink::Get().Design(id, value);
}

void AdEvent(AdFormat format, std::string_view network, std::string_view placement) {
    // The network and the placement are joined by a colon: "net" and "unit" give "net:unit".
    engine::AnalyticsSink::Get().Ad(engine::AdAction::Shown, format,
                                    std::string(network) + ":" + std::string(placement));
}

// What the app-open ads keep their gap from; the start values while no manager runs.
AppOpenAdsManager::OtherAdTimes TimesForAppOpen() {
    // Current rather than Instance, so asking for the times never makes a manager.
    const AdsManager* ads = AdsManager::Current();
    if (!ads) return {};
    return {ads->LastTimeShowAdsFullVideo(), ads->LastTimeShowAdsFullVideo2(), ads->lastTimeShowAdsReward};
}

}  // namespace

AdsManager* AdsManager::Instance() {
    if (AdsManager* ads = Current()) return ads;
    engine::Object* holder = engine::Object::Create("AdsManager");
    holder->DontDestroyOnLoad();
    AdsManager* made = holder->AddComponent<AdsManager>();
    // Set here as well as in Awake, so a second call finds this manager even if its Awake has not
    // run yet. Awake's duplicate check lets it pass, since the live manager is then itself.
    instance_ = made;
    return made;
}

AdsManager* AdsManager::Current() {
    AdsManager* ads = instance_.get();
    // A manager whose object is being destroyed counts as none, so Instance makes a new one
    // instead of returning it.
    return ads && !ads->object()->IsDestroying() ? ads : nullptr;
}

const AdsData& AdsManager::adsData() const { return AdsData::ins(); }

// Real time in seconds, so the gaps between ads do not depend on the game's own clock.
float AdsManager::Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

void AdsManager::StartOverlay() { AlphaLoading::Instance()->StartLoading(kOverlayFade); }

void AdsManager::EndOverlay() {
    // Nothing to end is no reason to make an overlay.
    if (AlphaLoading* overlay = AlphaLoading::Current()) overlay->EndLoading(kOverlayFade);
}

// ---- Start-up -------------------------------------------------------------

void AdsManager::Awake() {
    // A second manager leaves before it makes a queue or touches a network, which is why Update
    // checks queue_.
    if (AdsManager* live = Current(); live && live != this) {
        engine::World::Destroy(object());
        return;
    }
    instance_ = this;
    object()->DontDestroyOnLoad();
    // Has to exist before the two Init calls, which post and load through it. It is shared because
    // the networks' callbacks keep it too and may outlive this manager.
    queue_ = std::make_shared<MainThreadQueue>();
    AppOpenAdsManager::otherAdTimes = TimesForAppOpen;
    (void)adsData();
    InitPrimary();
    InitFallback();
}

void AdsManager::OnDestroy() {
    // A duplicate on its way out must not clear the pointer to the live manager.
    if (instance_.get() == this) instance_.reset();
}

void AdsManager::Update() {
    if (queue_) queue_->Run();
}

void AdsManager::InitPrimary() {
    // The network is ready at once; its start still answers on the next frame, as an SDK's would.
    engine::Handle<AdsManager> self(this);
    // On the queue's next run showBannerView starts the banner's load if none is out and ads are
    // not removed; RequestAllAds then asks for the three full-screen formats.
    queue_->Post([self] {
        AdsManager* ads = self.get();
        if (!ads) return;
        ads->showBannerView(false);
        ads->RequestAllAds();
    });
}

void AdsManager::InitFallback() {
    // Without a second network fallbackInitialized_ stays false, and the show methods pass over
    // its branches.
    if (!AdNetwork::Fallback()) {
        engine::Log::Info("OnInitializationFailed :: message :: no second ad network is set");
        return;
    }
    fallbackInitialized_ = true;
    engine::Log::Info("OnInitializationComplete");
    LoadFallback(AdFormat::Interstitial);
    LoadFallback(AdFormat::Rewarded);
}

// ---- Answers through the main thread --------------------------------------

engine::AdCallbacks AdsManager::Posted(engine::AdCallbacks callbacks) {
    // Goes up before the network is asked to show and comes down when the ending answer runs on
    // the main thread, so FullScreenBusy stays true in between. The callbacks made here must
    // therefore go to a show that ends in closed, skipped or failed.
    ++openShows_;
    std::shared_ptr<MainThreadQueue> queue = queue_;
    engine::Handle<AdsManager> self(this);
    // Shared and atomic, so the copies of the callbacks agree on one flag whichever thread they
    // are called from.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    auto rewarded = std::make_shared<std::atomic<bool>>(false);
    // The first ending answer of a show counts; a network that answers again is not heard.
    auto ending = [queue, self, ended](std::function<void()> fn) {
        // exchange sets the flag and returns its old value in one step: if closed and skipped both
        // arrive, the first reads false and goes on, the second reads true and stops.
        if (ended->exchange(true)) return;
        queue->Post([self, fn = std::move(fn)] {
            AdsManager* ads = self.get();
            // The callbacks hold a bare this, so they may run only while the manager is alive.
            if (!ads) return;
            --ads->openShows_;
            if (fn) fn();
        });
    };
    engine::AdCallbacks out;
    out.onClosed = [ending, fn = std::move(callbacks.onClosed)] { ending(fn); };
    out.onSkipped = [ending, fn = std::move(callbacks.onSkipped)] { ending(fn); };
    out.onFailed = [ending, fn = std::move(callbacks.onFailed)](const std::string& error) {
        // The posted function takes no arguments, so the error text is bound in here. Without a
        // handler an empty function still goes through, because the count has to come down.
        ending(fn ? std::function<void()>([fn, error] { fn(error); }) : std::function<void()>());
    };
    out.onRewarded = [queue, self, ended, rewarded, fn = std::move(callbacks.onRewarded)](const engine::AdReward& r) {
        // A reward is heard once, and only before the ending answer. It is no ending itself, so
        // openShows_ stays up until the close.
        if (ended->load() || rewarded->exchange(true) || !fn) return;
        queue->Post([self, fn, r] {
            if (self) fn(r);
        });
    };
    return out;
}

std::function<void(bool, const std::string&)> AdsManager::PostedLoad(
    std::function<void(bool, const std::string&)> done) {
    std::shared_ptr<MainThreadQueue> queue = queue_;
    engine::Handle<AdsManager> self(this);
    auto answered = std::make_shared<std::atomic<bool>>(false);
    return [queue, self, answered, done = std::move(done)](bool filled, const std::string& error) {
        // The first answer to a load counts, as with shows, but openShows_ is left alone because a
        // load covers no screen.
        if (answered->exchange(true)) return;
        queue->Post([self, done, filled, error] {
            if (self && done) done(filled, error);
        });
    };
}

bool AdsManager::FullScreenBusy() const {
    // The count covers shows started here until their answer has been handled; the networks are
    // asked as well, for an ad on screen that the count does not know of.
    if (openShows_ > 0) return true;
    if (AdNetwork* net = AdNetwork::Current(); net && net->isShowing()) return true;
    if (AdNetwork* second = AdNetwork::Fallback(); second && second->isShowing()) return true;
    return false;
}

// ---- Loading --------------------------------------------------------------

void AdsManager::RequestAllAds() {
    RequestInterstitial();
    RequestRewarded();
    RequestRewardedInterstitial();
}

void AdsManager::RequestInterstitial() {
    // The flag comes down in the posted answer whether the load was filled or not, so a failed
    // load can be asked for again. Nothing retries by itself; the next request comes from a later
    // call.
    if (interstitialLoading_) return;
    interstitialLoading_ = true;
    // Capturing this is fine because PostedLoad checks the manager's handle before it runs the
    // answer.
    AdNetwork::Get().Load(AdFormat::Interstitial, PostedLoad([this](bool filled, const std::string& error) {
        interstitialLoading_ = false;
        if (filled) return;
        engine::Log::Warning("Fail to load Interstitial ads " + error);
        Design("Ads:OnAdFailedToLoad:Interstitial");
    }));
}

void AdsManager::RequestRewarded() {
    if (rewardedLoading_) return;
    rewardedLoading_ = true;
    AdNetwork::Get().Load(AdFormat::Rewarded, PostedLoad([this](bool filled, const std::string& error) {
        rewardedLoading_ = false;
        if (filled) return;
        engine::Log::Warning("Fail to load rewardBasedVideo ads " + error);
        Design("Ads:OnAdFailedToLoad:rewardBasedVideo");
    }));
}

void AdsManager::RequestRewardedInterstitial() {
    if (rewardedInterstitialLoading_) return;
    rewardedInterstitialLoading_ = true;
    AdNetwork::Get().Load(AdFormat::RewardedInterstitial,
                          PostedLoad([this](bool filled, const std::string& error) {
                              rewardedInterstitialLoading_ = false;
                              if (filled) {
                                  engine::Log::Info("Rewarded interstitial ad loaded");
                                  return;
                              }
                              engine::Log::Warning("Fail to load rewardedInterstitialAd ads " + error);
                              Design("Ads:OnAdFailedToLoad:rewardedInterstitialAd");
                          }));
}

void AdsManager::RequestBanner() {
    // Only None starts a load: in Loading an answer is still due, and in Loaded the same banner is
    // shown and hidden again.
    if (banner_ != BannerState::None) return;
    banner_ = BannerState::Loading;
    AdNetwork::Get().Load(AdFormat::Banner, PostedLoad([this](bool filled, const std::string& error) {
        if (!filled) {
            // Back to None, so the next showBannerView asks again.
            banner_ = BannerState::None;
            engine::Log::Warning("Fail to load banner " + error);
            Design("Ads:OnAdFailedToLoad:BannerView");
            return;
        }
        banner_ = BannerState::Loaded;
        // The wish may have changed while the load ran, so it is read now. Passing true keeps a
        // banner that arrives during a level under the in-game limit.
        if (isShowBanner) {
            showBannerView(true);
        } else {
            hideBannerView(false);
        }
    }));
}

void AdsManager::LoadFallback(AdFormat format) {
    AdNetwork* second = AdNetwork::Fallback();
    if (!second) return;
    // A reference, so raising it sets the member flag of this format; the answer picks the member
    // again from format.
    bool& loading = format == AdFormat::Interstitial ? fallbackInterstitialLoading_ : fallbackRewardedLoading_;
    if (loading) return;
    loading = true;
    second->Load(format, PostedLoad([this, format](bool filled, const std::string&) {
        (format == AdFormat::Interstitial ? fallbackInterstitialLoading_ : fallbackRewardedLoading_) = false;
        OnFallbackLoaded(format, filled);
    }));
}

// The show methods read these flags for the second network, where they ask the primary one through
// IsReady. A failed load clears the flag as well.
void AdsManager::OnFallbackLoaded(AdFormat format, bool filled) {
    if (format == AdFormat::Interstitial) {
        fallbackInterstitialLoaded = filled;
    } else {
        fallbackRewardedLoaded = filled;
    }
}

// ---- Interstitials --------------------------------------------------------

bool AdsManager::CanShowInterstitial(bool isMain) const {
    const float now = Now();
    // The two kinds of placement wait for different gaps. With a short gap of 30 and a long one of
    // 90, a main placement passes 40 seconds after the last ad and another one does not.
    const bool gap = isMain ? now - lastTimeShowAdsFullVideo_ >= static_cast<float>(GameConstants::TIME_BETWEEN_ADS_SHORT)
                            : now - lastTimeShowAdsFullVideo2_ >= static_cast<float>(GameConstants::TIME_BETWEEN_ADS_LONG);
    // The gap alone is not enough: the last rewarded ad must be kSecondsAfterReward old and enough
    // songs must have been played.
    return gap && now - lastTimeShowAdsReward >= kSecondsAfterReward &&
           PlayerCounters::GetSongPlayCount() >= GameConstants::MIN_SONGS_PLAYED_FOR_ADS;
}

// Every path answers cb once. cbClose runs only after cb(true), when the ad closes, is skipped or
// fails to appear; after cb(false) it is dropped.
void AdsManager::ShowAdsAndLoading(bool isMain, std::function<void(bool)> cb, std::function<void()> cbClose) {
    if (GameStatic::isRemoveAds()) {
        engine::Log::Info("Ads are removed: no interstitial");
        if (cb) cb(false);
        return;
    }
    // One full-screen ad at a time: a second would take the first one's answers.
    if (!CanShowInterstitial(isMain) || FullScreenBusy()) {
        if (cb) cb(false);
        return;
    }
    engine::Handle<AdsManager> self(this);
    auto answer = [self, isMain, cb = std::move(cb)](bool shown) {
        if (shown) {
            StartOverlay();
            // The banner is forced away while the ad is up, and onClose brings it back.
            if (AdsManager* ads = self.get()) ads->hideBannerView(true);
            if (!isMain) Design("Ads:ShowAds:NotMain", 1);
        }
        if (cb) cb(shown);
    };
    auto show = std::make_shared<FullScreenShow>();
    show->onClose = [self, cbClose = std::move(cbClose)] {
        if (AdsManager* ads = self.get()) ads->showBannerView(false);
        if (cbClose) cbClose();
    };
    // Marks this as the current show; the close step clears it only if no other show has taken its
    // place.
    adsFullScreenCloseCb_ = show;

    AdNetwork& net = AdNetwork::Get();
    AdNetwork* second = AdNetwork::Fallback();
    const AdsData& ids = adsData();
    bool primaryShown = false;
    if (net.IsReady(AdFormat::Interstitial)) {
        ShowInterstitial(net, show);
        // The ready ad has just been handed to the screen, so the next one is asked for at once.
        RequestInterstitial();
        primaryShown = true;
        answer(true);
        AdEvent(AdFormat::Interstitial, kPrimaryLabel, ids.primary_full_video_id);
    } else if (fallbackInitialized_ && second && fallbackInterstitialLoaded) {
        ShowInterstitial(*second, show);
        answer(true);
        AdEvent(AdFormat::Interstitial, kFallbackLabel, ids.fallback_game_id);
    } else {
        answer(false);
        // Emptied before the close step, so cbClose does not run and the banner stays as it is,
        // while the step still ends the overlay and sets the clocks.
        show->onClose = nullptr;
        Design("Ads:FailedShow:Interstitial");
        // Nothing was shown, yet pacing starts again from now.
        FullScreenCloseStep(show);
    }
    // Reached with the second network's ad or with none. The loading flag turns this into nothing
    // when a request is already out.
    if (!primaryShown && !net.IsReady(AdFormat::Interstitial)) RequestInterstitial();
}

void AdsManager::ShowInterstitial(AdNetwork& network, const std::shared_ptr<FullScreenShow>& show) {
    engine::AdCallbacks callbacks;
    callbacks.onClosed = [this, show] { FullScreenCloseStep(show); };
    callbacks.onSkipped = [this, show] { FullScreenCloseStep(show); };
    callbacks.onFailed = [this, show](const std::string& error) { FullScreenFailed(show, error); };
    // From here openShows_ counts this show, and FullScreenBusy refuses another.
    network.Show(AdFormat::Interstitial, Posted(std::move(callbacks)));
    // The second network's stock is tracked by flag: this ad is used up, so the flag falls and the
    // next load starts. For the primary network the callers ask for the next ad themselves.
    if (&network == AdNetwork::Fallback()) {
        fallbackInterstitialLoaded = false;
        LoadFallback(AdFormat::Interstitial);
    }
}

void AdsManager::FullScreenCloseStep(const std::shared_ptr<FullScreenShow>& show) {
    // These steps run on every call, even for a show already closed; the actions below run once.
    EndOverlay();
    lastTimeShowAdsFullVideo_ = lastTimeShowAdsFullVideo2_ = Now();
    if (adsFullScreenCloseCb_ == show) adsFullScreenCloseCb_.reset();
    if (!show || show->closed) return;
    show->closed = true;
    if (show->fakeReward) {
        show->fakeReward->Finish(show->fakeReward->success);
        return;
    }
    // Moved out before it runs, so the action can start another ad while this show no longer holds
    // it.
    std::function<void()> close = std::move(show->onClose);
    show->onClose = nullptr;
    if (close) close();
}

void AdsManager::FullScreenFailed(const std::shared_ptr<FullScreenShow>& show, const std::string& error) {
    engine::Log::Warning("Interstitial ad failed to show: " + error);
    if (show && show->fakeReward && !show->closed) {
        // An ad that never appeared earns nothing.
        show->closed = true;
        if (adsFullScreenCloseCb_ == show) adsFullScreenCloseCb_.reset();
        RewardErrorStep(show->fakeReward);
        return;
    }
    // For a plain interstitial a failure counts as a close: the caller's cbClose runs so it can go
    // on, and the pacing starts again.
    FullScreenCloseStep(show);
}

// ---- Rewarded -------------------------------------------------------------

void AdsManager::ShowRewardedAd(std::function<void()> successCb, std::function<void()> failCb,
                                std::function<void()> skipCb, bool isHideLoading) {
    // Each of the three wrapped actions brings the banner back, whichever way the flow ends.
    hideBannerView(true);
    engine::Handle<AdsManager> self(this);
    // The order inside is banner, reward time, caller's action, overlay. The time is noted before
    // the action, so an interstitial asked for from within it already meets the new gap. The
    // caller's action runs even if the manager has gone.
    auto wrap = [self, isHideLoading](std::function<void()> action, bool isSuccess) {
        return [self, isHideLoading, isSuccess, action = std::move(action)] {
            if (AdsManager* ads = self.get()) {
                ads->showBannerView(false);
                if (isSuccess) ads->lastTimeShowAdsReward = Now();
            }
            if (action) action();
            if (isHideLoading) EndOverlay();
        };
    };
    auto request = std::make_shared<RewardRequest>();
    request->success = wrap(std::move(successCb), true);
    request->fail = wrap(std::move(failCb), false);
    request->skip = wrap(std::move(skipCb), false);
    rewardEarned = false;

    AdNetwork& net = AdNetwork::Get();
    AdNetwork* second = AdNetwork::Fallback();
    const AdsData& ids = adsData();
    // Read once, before anything is shown, so one answer decides all the branches. When busy, the
    // four sources are passed over and the fail action runs.
    const bool busy = FullScreenBusy();
    bool primaryShown = false;
    // The order is the primary's rewarded ad, the second network's, then an interstitial from the
    // primary and at last one from the second, standing in for the reward.
    if (!busy && net.IsReady(AdFormat::Rewarded)) {
        ShowPrimaryRewarded(request);
        StartOverlay();
        primaryShown = true;
    } else if (!busy && fallbackInitialized_ && second && fallbackRewardedLoaded) {
        ShowFallbackRewarded(request);
        StartOverlay();
    } else if (!busy && net.IsReady(AdFormat::Interstitial)) {
        auto show = std::make_shared<FullScreenShow>();
        // With fakeReward set, the close step finishes this request instead of running an onClose.
        show->fakeReward = request;
        adsFullScreenCloseCb_ = show;
        ShowInterstitial(net, show);
        StartOverlay();
        RequestInterstitial();
        AdEvent(AdFormat::Interstitial, kPrimaryLabel, ids.primary_full_video_id);
    } else if (!busy && fallbackInitialized_ && second && fallbackInterstitialLoaded) {
        auto show = std::make_shared<FullScreenShow>();
        show->fakeReward = request;
        adsFullScreenCloseCb_ = show;
        ShowInterstitial(*second, show);
        StartOverlay();
        AdEvent(AdFormat::Interstitial, kFallbackLabel, ids.fallback_game_id);
    } else {
        // This call has started no overlay, so Finish is called directly rather than through
        // RewardErrorStep.
        request->Finish(request->fail);
        Design("Ads:FailedShow:RewardedVideo");
        engine::Log::Info("No RewardedVideo available");
    }
    // The primary's rewarded ad asks for its successor when it closes or fails; the other paths
    // ask here.
    if (!primaryShown && !net.IsReady(AdFormat::Rewarded)) RequestRewarded();
}

void AdsManager::ShowPrimaryRewarded(const std::shared_ptr<RewardRequest>& request) {
    // Serves both closed and skipped. After an earned reward RewardStep has already ended the
    // flow, so only the reload is left.
    auto closed = [this, request] {
        engine::Log::Info("Done reward video. Try load again");
        RequestRewarded();
        // Closed before the end: the caller hears it as a skip, so its button comes back.
        if (!request->rewardEarned) RewardSkipStep(request);
    };
    engine::AdCallbacks callbacks;
    callbacks.onRewarded = [this, request](const engine::AdReward&) {
        request->rewardEarned = true;
        RewardStep(request);
    };
    callbacks.onClosed = closed;
    callbacks.onSkipped = closed;
    callbacks.onFailed = [this, request](const std::string& error) {
        engine::Log::Warning("Rewarded ad failed to show: " + error);
        RequestRewarded();
        RewardErrorStep(request);
    };
    AdNetwork::Get().Show(AdFormat::Rewarded, Posted(std::move(callbacks)));
}

void AdsManager::ShowFallbackRewarded(const std::shared_ptr<RewardRequest>& request) {
    // The caller has already found a second network, so the pointer is used below without a check.
    AdNetwork* second = AdNetwork::Fallback();
    engine::AdCallbacks callbacks;
    callbacks.onSkipped = [this, request] {
        engine::Log::Info("The ad was skipped before reaching the end.");
        RewardSkipStep(request);
    };
    callbacks.onRewarded = [this, request](const engine::AdReward&) {
        engine::Log::Info("The ad was successfully shown.");
        request->rewardEarned = true;
        RewardStep(request);
        AdEvent(AdFormat::Rewarded, kFallbackLabel, kFallbackRewardedLabel);
    };
    callbacks.onClosed = [this, request] {
        // A close with no reward counts here as a failure, where the primary network's counts as a
        // skip. The difference shows in the pacing: RewardErrorStep leaves lastTimeShowAdsReward
        // alone.
        if (!request->rewardEarned) RewardErrorStep(request);
    };
    callbacks.onFailed = [this, request](const std::string& error) {
        engine::Log::Warning("Rewarded ad of the second network failed to show: " + error);
        RewardErrorStep(request);
    };
    second->Show(AdFormat::Rewarded, Posted(std::move(callbacks)));
    // The loaded ad is spent, so the flag falls until the new load's answer raises it.
    fallbackRewardedLoaded = false;
    LoadFallback(AdFormat::Rewarded);
}

void AdsManager::RewardStep(const std::shared_ptr<RewardRequest>& request) {
    rewardEarned = true;
    request->rewardEarned = true;
    // A reward also holds back interstitials by restarting both of their clocks, but only if this
    // call was the one that ended the flow.
    if (request->Finish(request->success)) lastTimeShowAdsFullVideo_ = lastTimeShowAdsFullVideo2_ = Now();
}

void AdsManager::RewardErrorStep(const std::shared_ptr<RewardRequest>& request) {
    // The overlay ends only if the fail action ran now; a request that is already over changes
    // nothing.
    if (request->Finish(request->fail)) EndOverlay();
}

void AdsManager::RewardSkipStep(const std::shared_ptr<RewardRequest>& request) {
    if (!request->Finish(request->skip)) return;
    EndOverlay();
    // A skip counts as a rewarded ad seen, so interstitials wait kSecondsAfterReward after it too.
    lastTimeShowAdsReward = Now();
}

void AdsManager::ShowRewardedInterstitialAd(std::function<void()> success, std::function<void()> fail,
                                            std::function<void()> skip) {
    auto request = std::make_shared<RewardRequest>();
    // The actions go in unwrapped, unlike in ShowRewardedAd, so this flow leaves the banner as it
    // is.
    request->success = std::move(success);
    request->fail = std::move(fail);
    request->skip = std::move(skip);
    rewardEarned = false;

    AdNetwork& net = AdNetwork::Get();
    // Not ready and busy end alike: fail runs at once and a load is asked for, which does nothing
    // if one is already out. No other format stands in.
    if (!net.IsReady(AdFormat::RewardedInterstitial) || FullScreenBusy()) {
        request->Finish(request->fail);
        RequestRewardedInterstitial();
        Design("Ads:FailedShow:rewardedInterstitialAd");
        engine::Log::Info("No reward full video available");
        return;
    }
    StartOverlay();
    auto dismissed = [this, request] {
        engine::Log::Info("Rewarded interstitial ad has dismissed presentation.");
        RequestRewardedInterstitial();
        engine::Log::Info("Done reward video. Try load again");
        // An earned reward has already finished the request; otherwise the dismissal is a skip.
        if (!request->rewardEarned) RewardSkipStep(request);
    };
    engine::AdCallbacks callbacks;
    callbacks.onRewarded = [this, request](const engine::AdReward&) { RewardStep(request); };
    callbacks.onClosed = dismissed;
    callbacks.onSkipped = dismissed;
    callbacks.onFailed = [this, request](const std::string&) {
        engine::Log::Warning("Rewarded interstitial ad has failed to present.");
        RewardErrorStep(request);
    };
    net.Show(AdFormat::RewardedInterstitial, Posted(std::move(callbacks)));
    engine::Log::Info("Rewarded interstitial ad has presented.");
}

bool AdsManager::IsRewardedInterstitialAdReady() {
    if (AdNetwork::Get().IsReady(AdFormat::RewardedInterstitial)) return true;
    // Asking has an effect: a "no" starts a load, so a later call may answer "yes".
    RequestRewardedInterstitial();
    return false;
}

// ---- Banner ---------------------------------------------------------------

bool AdsManager::IsLevelSceneActive() {
    const std::string& active = engine::SceneManager::ActiveSceneName();
    // Challenge levels play in a scene of their own, which the session's scene name never gives.
    return active == LevelController::GetSceneGameName() || active == SceneNames::SCENE_GAME_CHALLENGE;
}

bool AdsManager::InGameBannerAllowed() {
    // Both conditions must hold. With a threshold of 5 songs, a count of 4 keeps the banner out of
    // the level and 5 lets it in.
    return GameConstants::IS_BANNER_IN_GAME >= 1 &&
           PlayerCounters::GetSongPlayCount() >= GameConstants::NUMBER_LEVELS_SHOW_BANNER_IN_GAME;
}

void AdsManager::showBannerView(bool checkInGame) {
    // Leaving here changes nothing: isShowBanner and the area's ratio stay as they were.
    if (checkInGame && LevelController::ins && IsLevelSceneActive() && !InGameBannerAllowed()) {
        engine::Log::Info("Skip show banner ads in game because of config");
        return;
    }
    if (GameStatic::isRemoveAds()) {
        engine::Log::Info("Ads are removed: no banner");
        if (banner_ == BannerState::Loaded) AdNetwork::Get().HideBanner();
        // A ratio of 0 stands for no banner; SetBannerRatioFromNetwork sets the real one when a
        // banner is shown.
        BannerArea::heightDevideWidth = 0;
        isShowBanner = false;
        return;
    }
    engine::Log::Info("showBannerView");
    // Recorded before the state is looked at: in Loading nothing more happens here, and the load's
    // answer reads this wish to decide.
    isShowBanner = true;
    if (banner_ == BannerState::Loaded) {
        AdNetwork::Get().ShowBanner(engine::BannerPosition::Bottom);
        SetBannerRatioFromNetwork();
    } else if (banner_ == BannerState::None) {
        Design("Ads:FailedShow:bannerView");
        RequestBanner();
    }
}

void AdsManager::SetBannerRatioFromNetwork() {
    const engine::BannerSize size = AdNetwork::Get().bannerSize();
    engine::Log::Info("Banner size " + std::to_string(size.width) + "x" + std::to_string(size.height));
    // A banner of 320 by 50 gives 50 / 320 = 0.15625. A width of 0 cannot be divided by, so the
    // ratio then stays as it was.
    if (size.width > 0) BannerArea::heightDevideWidth = static_cast<float>(size.height) / static_cast<float>(size.width);
}

void AdsManager::hideBannerView(bool force) {
    // An unforced hide gives way as soon as one condition holds: the in-game setting is above 0 or
    // enough songs have been played. A forced hide skips the test.
    if (!force && (GameConstants::IS_BANNER_IN_GAME > 0 ||
                   PlayerCounters::GetSongPlayCount() >= GameConstants::NUMBER_LEVELS_SHOW_BANNER_IN_GAME))
        return;
    engine::Log::Info("Hide banner view");
    if (banner_ == BannerState::Loaded) AdNetwork::Get().HideBanner();
    BannerArea::heightDevideWidth = 0;
    // Cleared even while the banner is still loading, so the load's answer does not put it on
    // screen.
    isShowBanner = false;
}


