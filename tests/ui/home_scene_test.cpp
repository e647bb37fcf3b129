// The title screen: counting launches, the first launch going straight into
// the first story song, the wait for the app-open ad, returning home in the
// same run, and the enter button opening what was loaded behind it.
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/time/time.h"
#include "tests/ui/scene_flow_fixture.h"
#include "ui/home_controller.h"

using engine::LogCapture;

// Home() looks the controller up afresh on each call, since a test may enter the title screen
// several times and each entry has its own controller.
class HomeSceneTest : public SceneFlowTest {
protected:
    HomeController* Home() { return engine::World::FindObjectOfType<HomeController>(); }
    // Enters Home and steps until it is ready to be left.
    void EnterHomeUntilReady() {
        Enter("Home");
        // Home() is tested for null first because the scene may not be in yet on the early frames.
        // The flag is not enough by itself: the second wait lets the loading finish too, so that a
        // click on the enter button is taken.
        ASSERT_TRUE(StepUntil([this] { return Home() && Home()->isPreloadDone; }, 900));
        ASSERT_TRUE(UntilLoaded(60));
    }
};

// The tutorial needs both conditions: no launch before this one and the switch at 1. Row {0, 0}
// fails on the switch and row {1, 1} on the count, so both open the mode list.
TEST_F(HomeSceneTest, TheEnterButtonOpensTheModeListOrOnTheFirstLaunchTheTutorial) {
    struct Case {
        int launchesBefore;
        int goToGameFirstTime;  // "IGTSGIFT"
        const char* opens;
    } cases[] = {{0, 1, "Game"}, {0, 0, "ModeSelect2"}, {1, 1, "ModeSelect2"}, {6, 1, "ModeSelect2"}};
    LevelController* session = MakeStorySession();
    for (const Case& c : cases) {
        // Each row stands for a new run. Without the reset, the second row would be a return home
        // in the same run, which counts no launch.
        ResetRun();
        SetLaunches(c.launchesBefore);
        GameConstants::IS_GO_TO_GAME_FIRST_TIME = c.goToGameFirstTime;
        // Moved off the start of the list, so that finding "tutorial" further down shows that the
        // way into the level chose the song.
        session->currentSongId = 3;
        EnterHomeUntilReady();
        EXPECT_EQ(PlayerCounters::GetLaunchCount(), c.launchesBefore + 1) << c.launchesBefore;
        EXPECT_FALSE(PlayerCounters::isFirstHomeEntry);
        EXPECT_EQ(Home()->nextScene, c.opens) << c.launchesBefore << " / " << c.goToGameFirstTime;
        Click("EnterButton");
        EXPECT_TRUE(UntilScene(c.opens)) << c.launchesBefore << " / " << c.goToGameFirstTime;
        if (std::string(c.opens) == "Game") {
            // The level finds the first story song in the session.
            EXPECT_EQ(session->gameMode, GameMode::StoryMode);
            EXPECT_EQ(IdOf(session->GetCurrentSong()), "tutorial");
        }
    }
}

TEST_F(HomeSceneTest, ComingBackHomeInTheSameRunCountsNoLaunchAndWaitsForNoAd) {
    MakeStorySession();
    SetLaunches(3);
    EnterHomeUntilReady();
    Click("EnterButton");
    ASSERT_TRUE(UntilScene("ModeSelect2"));
    ASSERT_TRUE(UntilLoaded());

    // Opened after the first entry, whose own ad messages would otherwise be caught and fail the
    // check below.
    LogCapture log;
    Click("Home");
    ASSERT_TRUE(UntilScene("Home"));
    // Only the held load of the mode list stands between the player and the button.
    const double entered = engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(StepUntil([this] { return Home()->isPreloadDone; }, 120));
    // The ad is looked for at whole seconds, so half a second leaves no room for even one such
    // wait.
    EXPECT_LT(engine::Time::realtimeSinceStartup() - entered, 0.5);
    // Three stored launches and one counted by the first entry make 4; the second entry adds
    // nothing.
    EXPECT_EQ(PlayerCounters::GetLaunchCount(), 4);
    EXPECT_FALSE(log.Contains("Load app open ad"));
    EXPECT_EQ(Home()->nextScene, "ModeSelect2");
}

// The rows cover an ad that is not filled, two that load within the wait and one that comes too
// late. For the 2.3 s row the screen must be ready between 2.3 s and 3.3 s after the start.
TEST_F(HomeSceneTest, TheLoadingScreenWaitsForTheAppOpenAdInWholeSecondsAtMostItsTime) {
    struct Case {
        float loadDelay;
        float fillRate;
        bool loads;
    } cases[] = {{0.5f, 0, false}, {2.3f, 1, true}, {3.9f, 1, true}, {7, 1, false}};
    MakeStorySession();
    for (const Case& c : cases) {
        ResetRun();
        engine::HouseAdNetwork& ads = UseAds(c.loadDelay, c.fillRate, 0.5f);
        // One earlier launch keeps the rows off the tutorial route, so the next scene is the mode
        // list.
        SetLaunches(1);
        const double start = engine::Time::realtimeSinceStartup();
        Enter("Home");
        double ready = -1;
        ASSERT_TRUE(StepUntil([&] {
            // Notes the first frame on which the next scene is loaded; -1 means not yet. The full
            // wait is measured from here, because loading the scene takes time of its own.
            if (ready < 0 && Home()->IsNextSceneReady()) ready = engine::Time::realtimeSinceStartup();
            return Home()->isPreloadDone;
        }, 900)) << c.loadDelay;
        const double waited = engine::Time::realtimeSinceStartup() - ready;
        const double loadedAt = start + c.loadDelay;
        if (c.loads) {
            // The first whole-second check after the ad loaded.
            EXPECT_GE(engine::Time::realtimeSinceStartup() + 1e-6, loadedAt) << c.loadDelay;
            EXPECT_LT(engine::Time::realtimeSinceStartup() - 1, loadedAt) << c.loadDelay;
            EXPECT_TRUE(Home()->isAppOpenAdHandled);
        } else {
            // With no ad to show, the whole waiting time is spent; 0.05 s allows for about three
            // frames.
            EXPECT_NEAR(waited, GameConstants::TIME_WAIT_LOAD_APP_OPEN_ADS, 0.05) << c.loadDelay;
        }
        // Returns at once in the rows where no ad came up, so the result is not asserted.
        StepUntil([&] { return !ads.isShowing(); }, 120);
        // The mode list loaded behind the screen comes in before the next case.
        Home()->EnterGame();
        ASSERT_TRUE(UntilScene("ModeSelect2"));
    }
}

TEST_F(HomeSceneTest, AnAppOpenAdThatLoadsInTimeIsShownOverTheHomeScreen) {
    MakeStorySession();
    engine::HouseAdNetwork& ads = UseAds(0.5f, 1, 2);
    SetLaunches(5);
    LogCapture log;
    Enter("Home");
    ASSERT_TRUE(StepUntil([&] { return ads.isShowing(); }, 120));
    EXPECT_TRUE(log.Contains("Displayed app open ad"));
    EXPECT_EQ(AppOpenAdsManager::Instance()->showCount, 1);
    ASSERT_TRUE(StepUntil([&] { return !ads.isShowing(); }, 300));
    EXPECT_TRUE(log.Contains("Closed app open ad"));
    ASSERT_TRUE(StepUntil([this] { return Home()->isPreloadDone; }, 300));
    // Neither the closed ad nor the finished preload leaves the title screen; that takes the enter
    // button.
    EXPECT_EQ(Active(), "Home");
}

TEST_F(HomeSceneTest, EnterBeforeTheBackgroundLoadExistsChangesSceneThePlainWay) {
    MakeStorySession();
    SetLaunches(2);
    Enter("Home");
    HomeController* home = Home();
    // Makes sure the case is the intended one: right after entering, no background load exists
    // that EnterGame could let through.
    ASSERT_FALSE(home->sceneLoadOperation);
    home->EnterGame();
    EXPECT_TRUE(home->isLoadingScene);
    EXPECT_TRUE(UntilScene("ModeSelect2"));
}

// With no earlier launch the button leads to the level even when the session has no song to give
// it, and the preload must not wait for one.
TEST_F(HomeSceneTest, AHomeWithoutSongsStillBecomesReady) {
    MakeSession(Catalogue({}));
    SetLaunches(0);
    EnterHomeUntilReady();
    Click("EnterButton");
    EXPECT_TRUE(UntilScene("Game"));
}
