#pragma once
// App-open advertisements over the ad network: one held at a time, shown
// once at cold start from the home screen and when the player comes back to
// the game, never during a level, at most a set number of times a run, and
// kept apart from the other full-screen ads by a shared minimum gap. A held
// ad older than its expiry is not shown. Load and show failures are logged
// only; nothing retries on a timer.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/task/task.h"
#include "foundation/singleton.h"

class AppOpenAdsManager : public Singleton<AppOpenAdsManager> {
public:
    // When the other full-screen ads last closed (real seconds since start-up).
    struct OtherAdTimes {
        float lastTimeShowAdsFullVideo = -1000000;
        float lastTimeShowAdsFullVideo2 = 0;
        float lastTimeShowAdsReward = 0;
    };
    // The advertisement manager tells its pacing times through this; without
    // it the times stay at their start values.
    static inline std::function<OtherAdTimes()> otherAdTimes;
    // The wait between the game coming back and the ad.
    static constexpr float kResumeDelaySeconds = 0.3f;

    bool isShowingAd = false;
    // When the held ad finished loading.
    std::chrono::system_clock::time_point loadTime{};
    int expiryHours = 4;
    // When the last app-open ad closed.
    float lastTimeShowAppOpenAd = -1000000;
    int showCount = 0;

    // Loads one; loadCb runs only when one loaded.
    void AppOpen_LoadAds(std::function<void()> loadCb);
    bool AppOpen_IsAdAvailable(bool checkPacing) const;
    void AppOpen_ShowAdIfAvailable(bool checkPacing);

    // An ad is held (loaded and not yet shown).
    bool isAdLoaded() const { return loaded_; }

    void OnApplicationPause(bool paused) override;

    // Never over a level, whatever the pacing says.
    static bool IsLevelScene();

private:
    bool PassesPacing(bool checkPacing) const;
    void OnLoaded(bool filled, const std::string& error);
    void OnPresented();
    void OnDismissed();
    void OnFailedToPresent(const std::string& error);
    engine::Task ShowAfterResume();

    bool loaded_ = false;
    bool loading_ = false;
    std::vector<std::function<void()>> waiting_;
    engine::TaskHandle resumeTask_;
};
