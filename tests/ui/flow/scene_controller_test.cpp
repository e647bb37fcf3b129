// Leaving a scene: one change at a time, the exit triggers, the loading
// screen and its waits, the held background load, the interstitial gate, and
// starting song levels (with their packs) from the menus.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/simulated_input.h"
#include "engine/log/log.h"
#include "engine/services/ad_network.h"
#include "engine/services/house_ad_network.h"
#include "engine/services/pack_installer.h"
#include "engine/time/time.h"
#include "foundation/session/asset_delivery_download.h"
#include "play/game_controller.h"
#include "services/ads/ads_manager.h"
#include "tests/support_game/ads_helper.h"
#include "tests/ui/menu_fixture.h"
#include "ui/kit/toast.h"
#include "ui/kit/toast_manager.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {


// A house interstitial that is ready now and stays up until the test closes it.
engine::HouseAdNetwork& ReadyInterstitial() {
    engine::HouseAdNetwork::Settings s;
    // With no load delay, the one Load and Update below are enough to make the ad ready.
    s.loadDelaySeconds = 0;
    s.adSeconds = 2;
    s.closesItself = false;
    auto net = std::make_unique<engine::HouseAdNetwork>(s);
    // Taken before the move: the network object itself stays where it is when its ownership passes
    // to AdNetwork, so the reference holds until another network is set.
    engine::HouseAdNetwork& ref = *net;
    engine::AdNetwork::Set(std::move(net));
    ref.Load(engine::AdFormat::Interstitial);
    ref.Update();
    return ref;
}

}  // namespace

// Adds the two level scenes to the menu fixture. Each builder counts its runs in builds, which
// lets a test tell a scene that was built again, or never, from one that is merely active.
class SceneControllerTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        engine::SceneManager::Register("Game", [this] {
            ++builds["Game"];
            engine::Object::Create("Level")->AddComponent<GameController>();
        });
        engine::SceneManager::Register("LumboGame", [this] { ++builds["LumboGame"]; });
        registered_.insert(registered_.end(), {"Game", "LumboGame"});
    }
    // Loads directly, without the controller's waits, triggers or ad gate. A failed ASSERT in here
    // leaves only this helper, not the test that called it.
    void Enter(const std::string& scene) { ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene)); }
    // Scene changes use the long interstitial gap, and no interstitial comes in the
    // first seconds of a run; with the gap at 0 and those seconds gone, pacing lets one through.
    void PastAdPacing() {
        GameConstants::TIME_BETWEEN_ADS_LONG = 0;
        // Frames run at 60 a second, so a limit of 10 seconds would give 601 steps; the extra one
        // carries the run past the limit.
        Step(static_cast<int>(AdsManager::kSecondsAfterReward * 60) + 1);
    }
};

TEST_F(SceneControllerTest, TwoButtonsPressedInOneFrameChangeTheSceneOnceToTheFirst) {
    Enter("Home");
    // Holds the frame number of each press, to prove that both handlers really ran in the same
    // frame and the second request was turned down, not just late.
    std::vector<int64_t> pressedInFrame;
    buttons[0]->onClick.AddListener([&] {
        pressedInFrame.push_back(engine::Time::frameCount());
        Controller()->LoadScene("ModeSelect2");
    });
    buttons[1]->onClick.AddListener([&] {
        pressedInFrame.push_back(engine::Time::frameCount());
        Controller()->LoadScene("LevelSelect2");
    });
    Step();
    // Two finger ids make these separate touches. The points must lie on buttons[0] and
    // buttons[1], in that order, for the expected scene to be the first one's.
    engine::SimulatedInput::Tap(1, {140, 440});
    engine::SimulatedInput::Tap(2, {390, 440});
    ASSERT_GT(FramesUntilSceneChanges(), 0);
    ASSERT_EQ(pressedInFrame.size(), 2u);
    EXPECT_EQ(pressedInFrame[0], pressedInFrame[1]);
    EXPECT_EQ(Active(), "ModeSelect2");
    // Two more seconds, enough for a second change that had only been queued to show itself.
    Step(120);
    EXPECT_EQ(Active(), "ModeSelect2");
    EXPECT_EQ(builds["LevelSelect2"], 0);
    EXPECT_EQ(builds["ModeSelect2"], 1);
}

TEST_F(SceneControllerTest, AnInterstitialIsAskedForOnlyFromTheConfiguredLaunchCount) {
    // The count is compared as "at least": 1 of 2 does not ask, 2 of 2 does. A minimum of 0 asks
    // even on launch 0, and 3 launches still fall short of 5.
    struct Case {
        int launches;
        int minLaunches;  // "TPGSCSA"
        bool asked;
    } cases[] = {{0, 2, false}, {1, 2, false}, {2, 2, true}, {7, 2, true}, {0, 0, true}, {3, 5, false}};
    PastAdPacing();
    for (const Case& c : cases) {
        int asks = 0;
        // A new counter for every case, so that asks from an earlier case are not counted again.
        engine::AdNetwork::Set(std::make_unique<testing_support::InterstitialCounter>(&asks));
        SetLaunches(c.launches);
        GameConstants::MIN_LAUNCHES_FOR_LOADING_ADS = c.minLaunches;
        Enter("Home");
        Controller()->LoadScene("ModeSelect2");
        // With no interstitial to show, the change goes on at once either way.
        EXPECT_GT(FramesUntilSceneChanges(), 0) << c.launches << " / " << c.minLaunches;
        EXPECT_EQ(Active(), "ModeSelect2");
        // Only whether an ad was asked for matters here, not how many times.
        EXPECT_EQ(asks > 0, c.asked) << c.launches << " / " << c.minLaunches;
    }
}

// No ad is asked for on the way to a screen that only says it is coming; a real one keeps its gate.
TEST_F(SceneControllerTest, NoInterstitialIsAskedForOnTheWayToAScreenNotInTheGame) {
    // A placeholder is still built and becomes the active scene like a real one; what differs is
    // that the way there skips the ad request.
    engine::SceneManager::RegisterPlaceholder("Duel", [this] { ++builds["Duel"]; });
    registered_.push_back("Duel");
    PastAdPacing();
    // The launch count is the same for both scenes, so the request seen for ModeSelect2 shows that
    // the gate was open and that Duel alone was left out.
    SetLaunches(3);
    for (const char* scene : {"Duel", "ModeSelect2"}) {
        int asks = 0;
        engine::AdNetwork::Set(std::make_unique<testing_support::InterstitialCounter>(&asks));
        Enter("Home");
        Controller()->LoadScene(scene);
        EXPECT_GT(FramesUntilSceneChanges(), 0) << scene;
        EXPECT_EQ(Active(), scene);
        EXPECT_EQ(asks > 0, std::string(scene) == "ModeSelect2") << scene;
    }
}

TEST_F(SceneControllerTest, TheLoadingScreenAndTheNextSceneKeepTheirDelays) {
    // Seconds before the loading screen and seconds on it. The change is due after their sum: 1,
    // 1.5 and 0.
    struct Case {
        float beforeLoading;
        float loading;
    } cases[] = {{0, 1}, {0.5f, 1}, {0, 0}};
    for (const Case& c : cases) {
        std::vector<std::string> fired;
        // Has to be set before Enter, which builds the Home scene whose controller it prepares. It
        // is cleared right after, so the next scene's controller gets no triggers and the
        // references to c and fired are not used beyond this round.
        wire = [&](SceneController* controller) {
            controller->delayTimeBeforeLoading = c.beforeLoading;
            controller->delayLoadingTime = c.loading;
            for (const char* name : {"Slide", "Whoosh"}) {
                auto* trigger = engine::Object::Create(name)->AddComponent<RecordingTrigger>();
                trigger->log = &fired;
                controller->listTrigger.emplace_back(trigger);
            }
        };
        Enter("Home");
        wire = nullptr;
        const double start = engine::Time::realtimeSinceStartup();
        Controller()->LoadScene("ModeSelect2");
        // Checked before any frame is stepped: the triggers fire inside LoadScene itself, in list
        // order.
        EXPECT_EQ(fired, (std::vector<std::string>{"Slide", "Whoosh"}));
        // No wait before the loading screen: it is up in the frame of the triggers.
        EXPECT_EQ(SceneLoading::Instance()->isLoading(), c.beforeLoading == 0) << c.beforeLoading;
        ASSERT_GT(FramesUntilSceneChanges(), 0);
        // The tiny allowance absorbs rounding in the clock. With the upper bound below, the case
        // of 0.5 and 1 must change between 1.5 and 1.6 seconds, a margin of about six frames.
        EXPECT_GE(engine::Time::realtimeSinceStartup() - start, c.beforeLoading + c.loading - 1e-6)
            << c.beforeLoading << " + " << c.loading;
        EXPECT_LT(engine::Time::realtimeSinceStartup() - start, c.beforeLoading + c.loading + 0.1)
            << c.beforeLoading << " + " << c.loading;
        // Still two after the change, so neither trigger fired a second time.
        EXPECT_EQ(fired.size(), 2u);
    }
}

TEST_F(SceneControllerTest, TheHeldLoadWaitsForTheGateAndAShownAdUntilItCloses) {
    PastAdPacing();
    engine::HouseAdNetwork& ads = ReadyInterstitial();
    ASSERT_TRUE(ads.IsReady(engine::AdFormat::Interstitial));
    SetLaunches(2);
    Enter("Home");
    SceneController* controller = Controller();
    controller->LoadScene("ModeSelect2");

    // Half a second in: ready in the background, not let in.
    Step(30);
    ASSERT_TRUE(controller->sceneLoadOperation);
    // A load that is not allowed to activate stops at 0.9; the rest is done only when the scene is
    // let in.
    EXPECT_FLOAT_EQ(controller->sceneLoadOperation->progress, 0.9f);
    EXPECT_FALSE(controller->sceneLoadOperation->allowSceneActivation);
    EXPECT_FALSE(ads.isShowing());

    // At the gate the ad comes up over the faded overlay; the scene stays behind it.
    Step(31);
    EXPECT_TRUE(ads.isShowing());
    ASSERT_EQ(Active(), "Home");
    // Three seconds is longer than the ad's own two, so what keeps the scene back is the ad still
    // being open, not a timer.
    Step(180);
    ASSERT_EQ(Active(), "Home");
    EXPECT_FALSE(controller->sceneLoadOperation->allowSceneActivation);

    // Closing the ad is what lets the scene in, and it has to follow within ten frames.
    ads.Close();
    ASSERT_GT(FramesUntilSceneChanges(10), 0);
    EXPECT_EQ(Active(), "ModeSelect2");
}

TEST_F(SceneControllerTest, WithNoInterstitialToShowTheSceneComesInRightAfterTheWait) {
    engine::HouseAdNetwork::Settings s;
    // A fill rate of 0 means no request ever brings an ad, so there is nothing to wait for at the
    // gate.
    s.fillRate = 0;
    engine::AdNetwork::Set(std::make_unique<engine::HouseAdNetwork>(s));
    SetLaunches(4);
    Enter("Home");
    Controller()->LoadScene("ModeSelect2");
    const int frames = FramesUntilSceneChanges();
    // The one-second wait is 60 frames; up to four more are left for the change itself.
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 64);
}

TEST_F(SceneControllerTest, ASceneThatCannotLoadLeavesThePlayerWhereTheyWere) {
    Enter("Home");
    SceneController* controller = Controller();
    LogCapture log;
    controller->LoadScene("Nowhere");
    // Just past the one-second wait, when the failed load has been noticed and cleaned up after.
    Step(62);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Nowhere' couldn't be loaded"));
    EXPECT_EQ(Active(), "Home");
    // Both flags must be down again, or the controller would ignore the next LoadScene as a second
    // change.
    EXPECT_FALSE(controller->isLoadingScene);
    EXPECT_FALSE(SceneLoading::Instance()->isLoading());
    controller->LoadScene("ModeSelect2");
    EXPECT_GT(FramesUntilSceneChanges(), 0);
    EXPECT_EQ(Active(), "ModeSelect2");
}

TEST_F(SceneControllerTest, ReloadLoadsTheActiveSceneAgainAtOnce) {
    Enter("Home");
    Controller()->ReloadScene();
    // One frame, with none of the usual wait. The scene keeps its name, so the build count of 2,
    // from Enter and the reload, is what proves it was loaded anew.
    EXPECT_EQ(FramesUntilSceneChanges(1), 1);
    EXPECT_EQ(Active(), "Home");
    EXPECT_EQ(builds["Home"], 2);
}

// Starts song levels from Home with a small catalogue: a and b are in the build, while packed
// needs week1-pack first.
class LevelStartTest : public SceneControllerTest {
protected:
    void SetUp() override {
        SceneControllerTest::SetUp();
        session = MakeSession(Catalogue({{"a", 0}, {"b", 1}, {"packed", 1, "", true, false, "week1-pack", false}}));
        Enter("Home");
    }
    std::shared_ptr<Song> SongOf(const std::string& id) { return session->GetSong(id); }
    // LoadGameScene is a task that waits over several frames, so it has to be handed to the
    // controller to run. The controller is looked up on every call because a scene change replaces
    // it.
    void Start(const std::string& id, GameMode mode, DifficultMode difficulty, bool tryWeek) {
        SceneController* controller = Controller();
        controller->StartTask(controller->LoadGameScene(SongOf(id), mode, difficulty, tryWeek));
    }
    LevelController* session = nullptr;
};

TEST_F(LevelStartTest, ASongInTheBuildStartsItsLevelWithoutAnyPack) {
    LogCapture log;
    Start("b", GameMode::FreePlay, DifficultMode::hard, true);
    EXPECT_EQ(session->gameDifficultMode, DifficultMode::normal);  // set only after the waits
    ASSERT_GT(FramesUntilSceneChanges(), 0);
    EXPECT_EQ(Active(), "Game");
    EXPECT_EQ(session->gameDifficultMode, DifficultMode::hard);
    EXPECT_EQ(session->gameMode, GameMode::FreePlay);
    EXPECT_TRUE(session->isTryWeek);
    EXPECT_EQ(IdOf(session->GetCurrentSong()), "b");
    EXPECT_FALSE(log.Contains("This song is load from server"));
    EXPECT_EQ(engine::World::FindObjectOfType<AssetDeliveryDownload>(true), nullptr);
}

// The scene follows the mode the session held before the start, not the one passed in:
// LumboFreePlay picks LumboGame, and only then is FreePlay written over it. Recording the mode
// first would open Game instead.
TEST_F(LevelStartTest, TheLevelSceneIsPickedBeforeTheModeIsRecorded) {
    session->gameMode = GameMode::LumboFreePlay;
    Start("a", GameMode::FreePlay, DifficultMode::normal, false);
    ASSERT_GT(FramesUntilSceneChanges(), 0);
    EXPECT_EQ(Active(), "LumboGame");
    EXPECT_EQ(session->gameMode, GameMode::FreePlay);
}

TEST_F(LevelStartTest, ASecondStartDuringAChangeIsIgnoredAndNoSongStartsNothing) {
    LogCapture log;
    SceneController* controller = Controller();
    // Without a song the task ends at once, before any frame is stepped, and leaves isLoadingScene
    // down, so the start of a just below is accepted.
    controller->StartTask(controller->LoadGameScene(nullptr, GameMode::FreePlay, DifficultMode::normal, false));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No song to start a level with"));
    EXPECT_FALSE(controller->isLoadingScene);
    Start("a", GameMode::FreePlay, DifficultMode::normal, false);
    controller->LoadScene("ModeSelect2");
    // Must not touch the session either: had this call got as far as setting the song, b would be
    // the current one in Game.
    Start("b", GameMode::FreePlay, DifficultMode::normal, false);
    ASSERT_GT(FramesUntilSceneChanges(), 0);
    EXPECT_EQ(Active(), "Game");
    EXPECT_EQ(IdOf(session->GetCurrentSong()), "a");
    EXPECT_EQ(builds["ModeSelect2"], 0);
}

// No pack folder is set up here, so the pack cannot load. The way back is a reload of Home, which
// makes its build count 2 while Game is never built.
TEST_F(LevelStartTest, APackSongThatFailsShowsTheToastInTheReloadedScene) {
    LogCapture log;
    Start("packed", GameMode::FreePlay, DifficultMode::easy, false);
    ASSERT_GT(FramesUntilSceneChanges(), 0);
    EXPECT_TRUE(log.Contains("This song is load from server packed"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Couldn't load pack week1-pack : "));
    EXPECT_EQ(Active(), "Home");
    EXPECT_EQ(builds["Home"], 2);
    EXPECT_EQ(builds["Game"], 0);
    // The difficulty is recorded before the pack is tried, so it stays at easy although no level
    // started.
    EXPECT_EQ(session->gameDifficultMode, DifficultMode::easy);

    // The message lives under the new scene's holder, long enough to be read.
    Step(2);
    Toast* toast = engine::World::FindObjectOfType<Toast>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->infoText, "Load asset fail, please try again!");
    // The toast must hang under the holder of the reloaded scene; one made under the old scene's
    // holder would go away with it.
    EXPECT_TRUE(toast->object()->IsChildOf(ToastHolder::Instance->object()));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Can not find toast holder"));
    // One more second, so a toast that only flashed up would be noticed.
    Step(60);
    EXPECT_NE(engine::World::FindObjectOfType<Toast>(), nullptr);
    EXPECT_FALSE(SceneLoading::Instance()->isLoading());

    // The reloaded scene takes the next try.
    EXPECT_FALSE(Controller()->isLoadingScene);
    Controller()->LoadScene("ModeSelect2");
    EXPECT_GT(FramesUntilSceneChanges(), 0);
}

TEST_F(LevelStartTest, APackSongLoadsItsPackWithProgressThenItsLevel) {
    testing_support::TempDir packs;
    // The manifest names the files of the pack, relative to the pack's own folder.
    testing_support::WriteFile(packs.File("week1-pack/pack.json"), R"({"files": ["maps/packed.json"]})");
    testing_support::WriteFile(packs.File("week1-pack/maps/packed.json"), "{}");
    engine::PackInstaller::Settings settings;
    settings.packFolder = packs.path();
    // The installer is given its settings when it is built, so packFolder has to be filled in
    // before this.
    engine::AssetPackDelivery::Set(std::make_unique<engine::PackInstaller>(settings));

    Start("packed", GameMode::FreePlay, DifficultMode::normal, false);
    std::vector<std::string> texts;
    // The scene id changes with every load, so comparing it ends the loop at the first change of
    // any kind. The 300 frames keep a stuck load from hanging the test.
    const int id = engine::SceneManager::ActiveSceneId();
    for (int i = 0; i < 300 && engine::SceneManager::ActiveSceneId() == id; ++i) {
        Step();
        // There may be no loading screen in some frames, so its text is gathered only while one
        // exists.
        if (SceneLoading* loading = SceneLoading::Current()) texts.push_back(loading->shownText());
    }
    EXPECT_EQ(Active(), "Game");
    // Only the start of the text is compared, since the progress that follows it varies.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.rfind("Downloading data...", 0) == 0; }));
    AssetDeliveryDownload* download = AssetDeliveryDownload::Instance();
    EXPECT_TRUE(download->HasLoadedMap());
    EXPECT_EQ(download->weekId, "week1-pack");
    // The path is built from the folder the download reports, so this also checks that the folder
    // is the one holding the manifest's file.
    EXPECT_TRUE(std::filesystem::exists(download->LoadedPackFolder() + "/maps/packed.json"));
    EXPECT_EQ(IdOf(session->GetCurrentSong()), "packed");
}
