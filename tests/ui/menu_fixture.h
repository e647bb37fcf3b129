#pragma once
// Menu scenes for tests: each has a controller that ends the loading screen
// once it is up, a toast holder and two buttons, and counts how often it was
// built. The game's statics start from their defaults.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/do_trigger.h"
#include "foundation/player_counters.h"
#include "tests/foundation/session_fixture.h"
#include "ui/canvas_helper.h"
#include "ui/flow/scene_controller.h"
#include "ui/kit/menu_audio.h"
#include "ui/kit/scene_loading.h"
#include "ui/kit/toast_holder.h"

// The entered scene ends the loading screen, as every menu does.
class TestMenuController : public SceneController {
public:
    void Start() override {
        if (SceneLoading* loading = SceneLoading::Current()) loading->EndLoading();
    }
};

// Writes its name into the log when fired.
class RecordingTrigger : public DoTrigger {
public:
    std::vector<std::string>* log = nullptr;
    void Trigger() override {
        if (log) log->push_back(name());
    }
};

class MenuTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        MenuAudio::Reset();
        CanvasHelper::ResetStatics();
        builds.clear();
        for (const char* scene : {"Home", "ModeSelect2", "LevelSelect2"}) RegisterMenu(scene);
    }
    void TearDown() override {
        MenuAudio::Reset();
        CanvasHelper::ResetStatics();
        // The set-ups hold this fixture, which dies with the test.
        for (const std::string& scene : registered_) engine::SceneManager::Unregister(scene);
        registered_.clear();
        SessionTest::TearDown();
    }

    // A menu scene; `wire` may change its controller before it wakes.
    void RegisterMenu(const std::string& scene) {
        registered_.push_back(scene);
        engine::SceneManager::Register(scene, [this, scene] {
            ++builds[scene];
            engine::Canvas* canvas = engine::Canvas::Create("Canvas");
            canvas->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
            auto* controller = canvas->object()->AddComponent<TestMenuController>();
            ToastHolder::Create();
            buttons.clear();
            for (int i = 0; i < 2; ++i) {
                engine::RectTransform* rt = engine::RectTransform::Create("Button" + std::to_string(i), canvas->object());
                rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
                rt->anchoredPosition = {40.0f + 250.0f * static_cast<float>(i), 400};
                rt->sizeDelta = {200, 80};
                rt->object()->AddComponent<engine::Image>();
                buttons.push_back(rt->object()->AddComponent<engine::Button>());
            }
            if (wire) wire(controller);
        });
    }

    std::vector<std::string> registered_;

    SceneController* Controller() { return engine::World::FindObjectOfType<TestMenuController>(); }
    static const std::string& Active() { return engine::SceneManager::ActiveSceneName(); }
    static void SetLaunches(int count) { engine::Prefs::SetInt(PlayerCounters::kLaunchCountKey, count); }

    // Frames until the active scene is another one; -1 when it stays.
    int FramesUntilSceneChanges(int maxFrames = 600) {
        const int id = engine::SceneManager::ActiveSceneId();
        for (int i = 0; i < maxFrames; ++i) {
            Step();
            if (engine::SceneManager::ActiveSceneId() != id) return i + 1;
        }
        return -1;
    }

    std::map<std::string, int> builds;
    std::vector<engine::Button*> buttons;
    std::function<void(SceneController*)> wire;
};
