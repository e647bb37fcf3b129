/*
 * Keeps one full-screen ad in stock and spends it on a show. A load request sets loading_,
 * OnLoaded turns it into a held ad, and AppOpen_ShowAdIfAvailable uses it up. The end of a show,
 * whether closed or failed, asks for the next ad, so an outside call to AppOpen_LoadAds is needed
 * to start the cycle. Coming back from a pause schedules a paced show, and availability is judged
 * after the wait, not at the moment of return.
 */
#include "services/ads/app_open_ads_manager.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/ad_network.h"
#include "engine/time/time.h"
#include "foundation/game_constants.h"
#include "foundation/scene_names.h"

namespace {

float Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

std::string LocalTimeText(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

}  // namespace

bool AppOpenAdsManager::IsLevelScene() {
    static constexpr const char* kLevels[] = {
        SceneNames::SCENE_GAME,          SceneNames::SCENE_GAME_NOTE_UP,
        SceneNames::SCENE_GAME_TWO_DRAVIK, SceneNames::SCENE_GAME_CHALLENGE,
        SceneNames::SCENE_GAME_LUMBO,    SceneNames::SCENE_GAME_SHOTTING_GAME,
    };
    const std::string& active = engine::SceneManager::ActiveSceneName();
    return std::any_of(std::begin(kLevels), std::end(kLevels), [&](const char* name) { return active == name; });
}

void AppOpenAdsManager::AppOpen_LoadAds(std::function<void()> loadCb) {
    // One at a time: a held one answers at once, a load on its way answers everyone who asked.
    if (loaded_) {
        if (loadCb) loadCb();
        return;
    }
    if (loadCb) waiting_.push_back(std::move(loadCb));
    if (loading_) return;
    // Set before the call to Load, so an answer delivered inside that call can clear it and the
    // flag does not stay stuck at true.
    loading_ = true;
    // The answer may come after this component is gone; the handle then gives null and the answer
    // is dropped.
    engine::Handle<AppOpenAdsManager> self(this);
    engine::AdNetwork::Get().Load(engine::AdFormat::AppOpen, [self](bool filled, const std::string& error) {
        if (AppOpenAdsManager* manager = self.get()) manager->OnLoaded(filled, error);
    });
}

void AppOpenAdsManager::OnLoaded(bool filled, const std::string& error) {
    loading_ = false;
    // Emptied before any callback runs, so one that asks for another ad adds to a fresh list, not
    // the one being walked. After a failed load the taken callbacks are dropped uncalled.
    auto waiting = std::exchange(waiting_, {});
    if (!filled) {
        engine::Log::Info("Failed to load the ad. (reason: " + error + ")");
        return;
    }
    loaded_ = true;
    loadTime = std::chrono::system_clock::now();
    engine::Log::Info("Load app open ad at " + LocalTimeText(loadTime));
    for (auto& callback : waiting) callback();
}

// The scene test comes first, so passing false for checkPacing lifts the time gap but not the ban
// on level scenes.
bool AppOpenAdsManager::PassesPacing(bool checkPacing) const {
    if (IsLevelScene()) return false;
    if (!checkPacing) return true;
    const OtherAdTimes others = otherAdTimes ? otherAdTimes() : OtherAdTimes{};
    const float now = Now();
    // The most recent ad of any kind decides. At now = 100 with the others at 40, 0 and 70 and no
    // app-open ad yet, the gaps are 60, 100, 30 and about a million, so 30 is compared. Times that
    // start at 0 make start-up count as an ad, which also holds back paced shows early in the run.
    const float gap = std::min({now - others.lastTimeShowAdsFullVideo, now - others.lastTimeShowAdsFullVideo2,
                                now - others.lastTimeShowAdsReward, now - lastTimeShowAppOpenAd});
    return gap >= static_cast<float>(GameConstants::TIME_BETWEEN_APP_OPEN_ADS);
}

bool AppOpenAdsManager::AppOpen_IsAdAvailable(bool checkPacing) const {
    if (!loaded_) return false;
    const auto age = std::chrono::system_clock::now() - loadTime;
    const double hours = std::chrono::duration<double, std::ratio<3600>>(age).count();
    return hours < expiryHours && PassesPacing(checkPacing);
}

void AppOpenAdsManager::AppOpen_ShowAdIfAvailable(bool checkPacing) {
    if (!AppOpen_IsAdAvailable(checkPacing) || isShowingAd) return;
    if (showCount >= GameConstants::MAX_APP_OPEN_ADS_PER_SESSION) return;
    engine::Handle<AppOpenAdsManager> self(this);
    engine::AdCallbacks callbacks;
    callbacks.onClosed = [self] {
        if (AppOpenAdsManager* m = self.get()) m->OnDismissed();
    };
    callbacks.onFailed = [self](const std::string& error) {
        if (AppOpenAdsManager* m = self.get()) m->OnFailedToPresent(error);
    };
    // Cleared before Show because both endings call AppOpen_LoadAds, which would return at once
    // without loading if the spent ad still counted as held.
    loaded_ = false;
    engine::AdNetwork& network = engine::AdNetwork::Get();
    network.Show(engine::AdFormat::AppOpen, std::move(callbacks));
    ++showCount;
    if (network.isShowing()) OnPresented();
}

void AppOpenAdsManager::OnPresented() {
    engine::Log::Info("Displayed app open ad");
    isShowingAd = true;
    engine::Log::Info("Recorded ad impression");
}

void AppOpenAdsManager::OnDismissed() {
    engine::Log::Info("Closed app open ad");
    isShowingAd = false;
    lastTimeShowAppOpenAd = Now();
    AppOpen_LoadAds(nullptr);
}

void AppOpenAdsManager::OnFailedToPresent(const std::string& error) {
    engine::Log::Info("Failed to present the ad (reason: " + error + ")");
    AppOpen_LoadAds(nullptr);
}

void AppOpenAdsManager::OnApplicationPause(bool paused) {
    if (paused) return;
    // A quick second return restarts the wait, so at most one delayed show is pending.
    if (resumeTask_.IsRunning()) StopTask(resumeTask_);
    resumeTask_ = StartTask(ShowAfterResume());
}

engine::Task AppOpenAdsManager::ShowAfterResume() {
    co_await engine::WaitRealSeconds(kResumeDelaySeconds);
    AppOpen_ShowAdIfAvailable(true);
}
