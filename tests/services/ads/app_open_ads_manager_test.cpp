// App-open ads: loading and holding one, the expiry, the cap per run, the
// pacing gap to the other full-screen ads, no ad over a level, and the show
// after the player comes back to the game.
#include "services/ads/app_open_ads_manager.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/app/application.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/house_ad_network.h"
#include "engine/time/time.h"
#include "foundation/game_constants.h"
#include "tests/support/engine_fixture.h"

using engine::LogCapture;

// Drives the app-open ad manager through a house ad network whose loads take 0.2 s and whose ads
// last one second, so a whole load, show and close fits in a few simulated seconds. Tests bring an
// ad in with LoadOne, then show it by a direct call or through Resume, which goes by way of the
// focus change and its wait. Outcomes are read from the network, the log and the manager's own
// fields. Those fields, the game constants and the otherAdTimes hook are shared state, so SetUp
// puts the hook and constants back before the manager is fetched.
class AppOpenAdsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameConstants::ResetToDefaults();
        AppOpenAdsManager::otherAdTimes = nullptr;
        engine::HouseAdNetwork::Settings s;
        s.loadDelaySeconds = 0.2f;
        s.adSeconds = 1;
        auto net = std::make_unique<engine::HouseAdNetwork>(s);
        // The raw pointer is taken before the move, because the network then belongs to AdNetwork
        // and the tests still need to script and query it.
        ads = net.get();
        engine::AdNetwork::Set(std::move(net));
        for (const char* scene : {"Home", "ModeSelect2", "Game", "GameDownToUp", "LumboGame", "GameChallenge"})
            engine::SceneManager::Register(scene, [] {});
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Home"));
        manager = AppOpenAdsManager::Instance();
    }
    void TearDown() override {
        // The pacing test installs a lambda holding a reference to a row of its local table, so
        // the static hook must not outlive that test.
        AppOpenAdsManager::otherAdTimes = nullptr;
        GameConstants::ResetToDefaults();
        EngineTest::TearDown();
    }
    // Loads one and steps until it is held.
    void LoadOne() {
        // Zeroed here so that the check for exactly one callback counts this load alone, even when
        // a test loads several times.
        loaded = 0;
        manager->AppOpen_LoadAds([this] { ++loaded; });
        ASSERT_TRUE(StepUntil([this] { return manager->isAdLoaded(); }, 60));
        EXPECT_EQ(loaded, 1);
    }
    void Resume() {
        // Focus has to be lost before it can be regained. No frame is stepped here, so the caller
        // decides how much of the wait after the return has passed.
        engine::Application::SetFocus(false);
        engine::Application::SetFocus(true);
    }
    // Steps until the ad on screen has closed.
    void WatchToTheEnd() { ASSERT_TRUE(StepUntil([this] { return !ads->isShowing(); }, 180)); }
    static float Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

    engine::HouseAdNetwork* ads = nullptr;
    AppOpenAdsManager* manager = nullptr;
    int loaded = 0;
};

TEST_F(AppOpenAdsTest, ALoadedAdIsHeldUntilItExpiresAfterFourHours) {
    LogCapture log;
    LoadOne();
    EXPECT_TRUE(log.Contains("Load app open ad at "));
    struct Case {
        double hoursOld;
        bool available;
    } cases[] = {{0, true}, {3.9, true}, {3.999, true}, {4.0, false}, {26, false}};
    // Backdating loadTime replaces hours of waiting. The 3.999 h row leaves 3.6 s of margin for
    // the test's own running time, while the 4.0 h row can only get older and so sits on the
    // expired side.
    const auto now = std::chrono::system_clock::now();
    for (const Case& c : cases) {
        manager->loadTime = now - std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                      std::chrono::duration<double, std::ratio<3600>>(c.hoursOld));
        EXPECT_EQ(manager->AppOpen_IsAdAvailable(false), c.available) << c.hoursOld;
    }
    // An expired ad is never shown.
    manager->AppOpen_ShowAdIfAvailable(false);
    EXPECT_FALSE(ads->isShowing());
    // The last row left the ad 26 hours old, and a refused show must not use up the run's
    // allowance.
    EXPECT_EQ(manager->showCount, 0);
}

TEST_F(AppOpenAdsTest, AFailedLoadIsLoggedAndCallsNobodyBack) {
    ads->ScriptNext(engine::HouseAdNetwork::Outcome::NoFill);
    LogCapture log;
    manager->AppOpen_LoadAds([this] { ++loaded; });
    // Thirty frames are half a second, longer than the 0.2 s load delay, so the failure has
    // arrived by the time the callback count is checked.
    Step(30);
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(manager->isAdLoaded());
    EXPECT_TRUE(log.Contains("Failed to load the ad. (reason: No fill)"));
}

TEST_F(AppOpenAdsTest, OnlyAsManyAdsAsTheRunAllowsAreShownAndEachCloseLoadsTheNext) {
    struct Case {
        int perRun;  // "NTSAOD"
        int shows;
    } cases[] = {{1, 1}, {2, 2}, {0, 0}};
    for (const Case& c : cases) {
        GameConstants::MAX_APP_OPEN_ADS_PER_SESSION = c.perRun;
        // One manager serves all rows, so its count must restart. With a cap of 1, the first
        // attempt shows and the other two are refused with an ad still held, giving shown = 1.
        manager->showCount = 0;
        int shown = 0;
        for (int attempt = 0; attempt < 3; ++attempt) {
            LogCapture log;
            if (!manager->isAdLoaded()) LoadOne();
            manager->AppOpen_ShowAdIfAvailable(false);
            if (!ads->isShowing()) continue;
            ++shown;
            EXPECT_TRUE(manager->isShowingAd);
            EXPECT_TRUE(log.Contains("Displayed app open ad"));
            WatchToTheEnd();
            Step(2);
            EXPECT_FALSE(manager->isShowingAd);
            EXPECT_TRUE(log.Contains("Closed app open ad"));
            // The next one is on its way at once.
            ASSERT_TRUE(StepUntil([this] { return manager->isAdLoaded(); }, 60));
        }
        EXPECT_EQ(shown, c.shows) << c.perRun;
        EXPECT_EQ(manager->showCount, c.shows) << c.perRun;
    }
}

TEST_F(AppOpenAdsTest, ComingBackShowsAnAdOnlyWhenEveryOtherAdIsTheGapAway) {
    // High enough that the cap never decides a row, leaving the pacing gap as the only reason for
    // a refusal.
    GameConstants::MAX_APP_OPEN_ADS_PER_SESSION = 100;
    Step(60 * 40);  // well past the start values of the other ads' times
    struct Case {
        const char* what;
        float sinceInterstitial, sinceInterstitial2, sinceRewarded, sinceAppOpen;
        bool shown;
    } cases[] = {
        {"all long ago", 300, 300, 300, 300, true},
        {"interstitial 9.9 s ago", 9.9f, 300, 300, 300, false},
        {"other interstitial 9.9 s ago", 300, 9.9f, 300, 300, false},
        {"reward 9.9 s ago", 300, 300, 9.9f, 300, false},
        {"app-open ad 9.9 s ago", 300, 300, 300, 9.9f, false},
        {"everything 10.1 s ago", 10.1f, 10.1f, 10.1f, 10.1f, true},
    };
    for (const Case& c : cases) {
        if (!manager->isAdLoaded()) LoadOne();
        // The gaps hold at the moment of the show, 0.3 s after coming back.
        const float showAt = Now() + AppOpenAdsManager::kResumeDelaySeconds + 1.0f / 60;
        // The hook returns fixed moments, not ages, so each age grows to the table's value just as
        // the show falls due. An ad listed at 10.1 s is only about 9.8 s old on the return, so
        // that row passes only if the gap is judged after the wait.
        AppOpenAdsManager::otherAdTimes = [&c, showAt] {
            return AppOpenAdsManager::OtherAdTimes{showAt - c.sinceInterstitial, showAt - c.sinceInterstitial2,
                                                   showAt - c.sinceRewarded};
        };
        manager->lastTimeShowAppOpenAd = showAt - c.sinceAppOpen;
        Resume();
        // With a 0.3 s wait this is 16 frames, just short of the 18 it takes; the four frames
        // after it carry the clock past the show.
        Step(static_cast<int>(AppOpenAdsManager::kResumeDelaySeconds * 60) - 2);
        EXPECT_FALSE(ads->isShowing()) << c.what << ": not before the wait";
        Step(4);
        EXPECT_EQ(ads->isShowing(), c.shown) << c.what;
        if (ads->isShowing()) WatchToTheEnd();
        Step(2);
    }
}

TEST_F(AppOpenAdsTest, NoAdOverALevelWhateverThePacing) {
    for (const char* level : {"Game", "GameDownToUp", "LumboGame", "GameChallenge"}) {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(level));
        if (!manager->isAdLoaded()) LoadOne();
        EXPECT_FALSE(manager->AppOpen_IsAdAvailable(false)) << level;
        manager->AppOpen_ShowAdIfAvailable(false);
        Resume();
        // Half a second outlasts the 0.3 s resume wait, so this covers both the direct call and
        // the delayed show.
        Step(30);
        EXPECT_FALSE(ads->isShowing()) << level;
    }
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("ModeSelect2"));
    EXPECT_TRUE(manager->AppOpen_IsAdAvailable(false));
}

TEST_F(AppOpenAdsTest, AnAdThatCannotBePresentedIsDroppedAndTheNextOneLoads) {
    ads->ScriptNext(engine::HouseAdNetwork::Outcome::FailToShow);
    LoadOne();
    LogCapture log;
    manager->AppOpen_ShowAdIfAvailable(false);
    Step(2);
    EXPECT_FALSE(ads->isShowing());
    EXPECT_FALSE(manager->isShowingAd);
    EXPECT_TRUE(log.Contains("Failed to present the ad (reason: "));
    // No load is requested by the test here, so only the manager's own reaction to the failed show
    // can bring the next ad.
    ASSERT_TRUE(StepUntil([this] { return manager->isAdLoaded(); }, 60));
}
