/*
 * Loads the level select scene and then drives the analysis of one audio file from a LateUpdate
 * callback that moves through a few stages. Start fills the file-scope state and registers Watch,
 * which waits for the remote settings, hands over the path and, where wanted, presses continue
 * until the converter disappears. A failed analysis leaves its code in that same state, for
 * ExitCode to return after the run.
 */
#include "custom_song_cli.h"

#include <cstdio>

#include "engine/app/application.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "play/auto_play.h"
#include "scenes/start_up.h"
#include "services/ads/ads_manager.h"
#include "services/remote_config.h"
#include "ui/flow/scene_controller.h"
#include "ui/rhythm_data_converter.h"

namespace custom_song_cli {

namespace {

enum class Stage { WaitRemote, Analysing, Continuing, Done };
// Frames between presses of the continue button while no rewarded ad could be shown.
constexpr int kPressEvery = 60;
// Zero makes the first press immediate: the countdown goes to -1, which is not above 0. After a
// press it restarts at 60 and reaches 0, the next press, 60 counted frames later.
int framesToPress = 0;
Stage stage = Stage::Done;
std::string path;
bool pressContinue = false;
int exitCode = 0;

void Watch() {
    if (stage == Stage::Done) return;
    if (stage == Stage::WaitRemote) {
        // Without a RemoteConfig instance there is nothing to wait for, and the analysis starts at
        // once.
        if (const RemoteConfig* remote = RemoteConfig::ins.get(); remote && remote->isFetching()) return;
        RhythmDataConverter* converter = engine::World::FindObjectOfType<RhythmDataConverter>();
        if (!converter) return;
        converter->onFailed = [](const std::string& message) {
            std::fprintf(stderr, "beatduel: %s\n", message.c_str());
            exitCode = 1;
            stage = Stage::Done;
            engine::Application::Quit();
        };
        converter->AnalyseClip(path);
        stage = Stage::Analysing;
        return;
    }
    RhythmDataConverter* converter = engine::World::FindObjectOfType<RhythmDataConverter>();
    // While Analysing, a missing converter only means looking again next frame; it ends the watch
    // only after continue has been due.
    if (!converter) {
        if (stage == Stage::Continuing) stage = Stage::Done;  // the level scene is coming in
        return;
    }
    if (!converter->isReady()) return;
    if (!pressContinue) {
        stage = Stage::Done;
        return;
    }
    // Nobody is at a headless run's character select. With no ad to show yet, it is pressed
    // again a moment later, as a player would.
    stage = Stage::Continuing;
    const AdsManager* ads = AdsManager::Current();
    // The busy test comes first, so the countdown stands still while a full-screen ad is up.
    if ((ads && ads->FullScreenBusy()) || --framesToPress > 0) return;
    framesToPress = kPressEvery;
    converter->EnterGame();
}

}  // namespace

bool Start(const std::string& file, bool autoplay, std::string& error) {
    scenes::CreateLongLivedServices();
    if (!engine::SceneManager::LoadSceneNow(SceneController::SCENE_LEVEL_SELECT)) {
        error = std::string("the scene ") + SceneController::SCENE_LEVEL_SELECT + " could not be loaded";
        return false;
    }
    path = file;
    pressContinue = autoplay || engine::Application::isHeadless();
    stage = Stage::WaitRemote;
    if (autoplay) {
        engine::Object* player = engine::Object::Create("AutoPlay");
        player->DontDestroyOnLoad();
        player->AddComponent<AutoPlay>();
    }
    engine::Application::AddSystem(engine::Phase::LateUpdate, Watch);
    return true;
}

int ExitCode() { return exitCode; }

}  // namespace custom_song_cli
