#pragma once
// The title screen, first scene of a run. Behind the loading screen it
// applies the stored settings, counts the launch, starts the app-open ad,
// preloads the stage of the current story week and loads the next scene in
// the background; the enter button then opens it. A brand-new player goes
// straight into the first story song instead of the mode list.
#include <string>

#include "engine/core/handle.h"
#include "engine/task/task.h"
#include "engine/ui/button.h"
#include "ui/flow/scene_controller.h"

class HomeController : public SceneController {
public:
    // The overlay has been ended: the screen is ready.
    bool isPreloadDone = false;
    // The app-open ad loaded (or, on a later return home, at once).
    bool isAppOpenAdHandled = false;
    // The scene the enter button opens.
    std::string nextScene = SCENE_MODE_SELECT;
    // Takes the keyboard's focus once the screen is ready, so Enter plays.
    engine::Handle<engine::Button> enterButton;

    // The enter button.
    void EnterGame();
    bool IsNextSceneReady() const;
    void OnAppOpenAdLoaded();

    void OnEnable() override;

private:
    engine::Task PreloadAll();
    // Counts the launch, starts the app-open ad and the stage preload; true when the preload runs.
    bool FirstEntryOfRun();
    // The first song of the week the level will open, taken into the session.
    void StartFirstLevel();

    bool enabledOnce_ = false;
    // The stage preload has called back.
    bool isLoadFirstMap_ = false;
};
