#pragma once
// The game's real menu scenes, headless: the scenes registered as the game
// registers them (screens not built yet are the coming-soon scene), a small
// catalogue in a live session, house ads set per test, and clicks on named
// objects as a player's mouse would make them.
#include <memory>
#include <string>

#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/input/simulated_input.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/house_ad_network.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "foundation/player_counters.h"
#include "scenes/scenes.h"
#include "services/ads/app_open_ads_manager.h"
#include "tests/foundation/session_fixture.h"
#include "tests/support_game/ads_helper.h"
#include "ui/canvas_helper.h"
#include "ui/home_controller.h"
#include "ui/kit/menu_audio.h"
#include "ui/kit/scene_loading.h"

class SceneFlowTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        ResetRun();
        scenes::RegisterAll();
        // Ads that never fill unless a test asks: no panel stands in the way.
        UseAds(0.5f, 0.0f);
    }
    void TearDown() override {
        ResetRun();
        SessionTest::TearDown();
    }
    static void ResetRun() {
        MenuAudio::Reset();
        CanvasHelper::ResetStatics();
        PlayerCounters::isFirstHomeEntry = true;
        PlayerCounters::replayScreenShown = false;
        AppOpenAdsManager::otherAdTimes = nullptr;
        // A new run starts without a held app-open ad.
        if (auto* ads = engine::World::FindObjectOfType<AppOpenAdsManager>(true)) engine::World::DestroyImmediate(ads->object());
        engine::EventSystem::SetKeyboardNavigation(true);
    }

    // The same data folder drawn into pixels at a phone's size, the scenes registered again;
    // nothing shows an ad until a test sets a network.
    void RestartDrawnAtPhoneSize(const std::string& unusedShot) {
        engine::AppConfig config = engine::Application::config();
        config.screenshot = unusedShot;
        config.width = 540;
        config.height = 960;
        engine::Application::Shutdown();
        engine::Application::ResetForTests();
        ASSERT_TRUE(engine::Application::Init(config));
        ResetRun();
        scenes::RegisterAll();
        UseAds(0.5f, 0.0f);
    }

    static engine::HouseAdNetwork::Settings AdSettings(float loadDelay, float fillRate, float adSeconds) {
        engine::HouseAdNetwork::Settings s;
        s.loadDelaySeconds = loadDelay;
        s.fillRate = fillRate;
        s.adSeconds = adSeconds;
        return s;
    }
    engine::HouseAdNetwork& UseAds(float loadDelay, float fillRate, float adSeconds = 5) {
        auto net = std::make_unique<engine::HouseAdNetwork>(AdSettings(loadDelay, fillRate, adSeconds));
        engine::HouseAdNetwork& ref = *net;
        engine::AdNetwork::Set(std::move(net));
        return ref;
    }
    // The same under a freshly started ad manager, once its own loads are back.
    engine::HouseAdNetwork& StartAds(float loadDelay, float fillRate, float adSeconds = 5) {
        return testing_support::StartHouseAds(AdSettings(loadDelay, fillRate, adSeconds));
    }
    static engine::HouseAdNetwork& Ads() { return static_cast<engine::HouseAdNetwork&>(engine::AdNetwork::Get()); }

    // Weeks 0 (the tutorial) to 2, three songs a week after the first.
    LevelController* MakeStorySession() {
        auto songs = Catalogue({{"tutorial", 0, "Maestro"},
                                {"w1-a", 1, "Otto"},
                                {"w1-b", 1, "Otto"},
                                {"w1-c", 1, "Otto"},
                                {"w2-a", 2, "Luma"},
                                {"w2-b", 2, "Luma"}});
        GameStatic* prefs = MakePrefsLayer(songs);
        prefs->object()->DontDestroyOnLoad();
        return MakeSession(songs);
    }

    void Enter(const std::string& scene) { ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene)); }
    // The title screen as the game opens it, its preload done and its loading screen gone.
    void OpenTitle(int launchesBefore = 3) {
        SetLaunches(launchesBefore);
        Enter(scenes::FirstScene());
        ASSERT_TRUE(StepUntil([] {
            auto* home = engine::World::FindObjectOfType<HomeController>();
            return home && home->isPreloadDone;
        }, 900));
        ASSERT_TRUE(UntilLoaded(60));
    }
    static const std::string& Active() { return engine::SceneManager::ActiveSceneName(); }
    static void SetLaunches(int count) { engine::Prefs::SetInt(PlayerCounters::kLaunchCountKey, count); }
    static bool LoadingShown() {
        SceneLoading* loading = SceneLoading::Current();
        return loading && loading->isVisible();
    }

    // The active object of that name, or null.
    static engine::Object* Find(const std::string& name) { return engine::World::FindObject(name); }
    // A click in the middle of the named object, applied over the next frames.
    void Click(const std::string& name) {
        // A scene built this frame is laid out in the next.
        Step();
        engine::Object* target = Find(name);
        ASSERT_NE(target, nullptr) << name;
        engine::RectTransform* rt = target->GetComponent<engine::RectTransform>();
        ASSERT_NE(rt, nullptr) << name;
        const engine::Rect r = rt->screenRect();
        engine::SimulatedInput::Click({r.x + r.w / 2, r.y + r.h / 2});
        // Down in one frame, up (the click) in the next.
        Step(2);
    }
    void Key(SDL_Keycode key) {
        engine::SimulatedInput::KeyPress(key);
        Step(2);
    }

    // Frames until the active scene is another one; -1 when it stays.
    int FramesUntilSceneChanges(int maxFrames = 900) {
        const int id = engine::SceneManager::ActiveSceneId();
        for (int i = 0; i < maxFrames; ++i) {
            Step();
            if (engine::SceneManager::ActiveSceneId() != id) return i + 1;
        }
        return -1;
    }
    // Steps until the named scene is the active one; false when it never comes.
    bool UntilScene(const std::string& name, int maxFrames = 900) {
        return StepUntil([&] { return Active() == name; }, maxFrames);
    }
    // Steps until the loading screen is gone.
    bool UntilLoaded(int maxFrames = 900) { return StepUntil([] { return !LoadingShown(); }, maxFrames); }
};
