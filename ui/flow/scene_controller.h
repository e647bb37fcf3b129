#pragma once
// Base of every scene's controller. It knows the scene names and owns the one way
// of leaving a scene for another: the menu sound, the exit triggers, the
// loading screen, an interstitial once the player has launched the game often
// enough, then the next scene, which was loading in the background meanwhile.
// It also starts song levels from the menus (fetching a song's pack first when
// the song is not in the build) and reloads the scene. A change in progress
// ignores every further request, so a second tap does nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_manager.h"
#include "engine/task/task.h"
#include "foundation/scene_names.h"
#include "foundation/session_modes.h"

class DoTrigger;
struct Song;

class SceneController : public engine::Component, public SceneNames {
public:
    static constexpr const char* kLoadAssetFailText = "Load asset fail, please try again!";

    // Fired in order when the scene is left (exit animations and sounds); may be empty.
    std::vector<engine::Handle<DoTrigger>> listTrigger;
    // Seconds between the exit triggers and the loading screen.
    float delayTimeBeforeLoading = 0;
    // Seconds the loading screen shows before the next scene may come in.
    float delayLoadingTime = 1;
    // From the first step of a change until the scene goes (or a failed level start).
    bool isLoadingScene = false;
    // The next scene, loading in the background with its activation held.
    std::shared_ptr<engine::AsyncOperation> sceneLoadOperation;

    // Starts the change to the scene; returns at once.
    void LoadScene(const std::string& scene);
    // Starts the level of the song; run it on this controller (StartTask).
    // Some notes call it LoadSongSceneWithPack.
    engine::Task LoadGameScene(std::shared_ptr<Song> song, GameMode mod, DifficultMode mode, bool isTryWeek);
    // A song outside the build has its pack fetched (the progress on the loading
    // screen); the task ends when the pack is there or cannot be had.
    static engine::Task FetchSongPack(std::shared_ptr<Song> song);
    // The song's stage can be loaded: it is in the build, or its pack is held.
    static bool IsSongStageReady(const Song& song);
    // Loads the active scene again, at once.
    virtual void ReloadScene();
    // Loads the scene in the background with its activation held, until it is done.
    engine::Task PreloadSceneHeld(std::string scene);
    // Lets the held scene in.
    void ActivateLoadedScene();
    // No advertisement: the scene comes in now; one shown: its close lets the scene in.
    void OnSceneAdResult(bool shown);

    // The come-up step of a menu scene.
    void Awake() override { RestoreSessionForMenus(); }

protected:
    // Outside the session's level scene the menus undo what a level did: the
    // note direction goes back to falling notes and an edited song list is
    // rebuilt for it.
    void RestoreSessionForMenus();

private:
    engine::Task SceneChange(std::string scene);
    void FireExitTriggers();
    // Activation now, or after an interstitial once the game has been launched often enough
    // (never on the way to a screen that only says it is coming).
    void PassAdvertisementGate();
    // The held scene could not be loaded: the player gets the current scene back.
    bool AbandonIfHeldLoadFailed();
    void FailLevelStart();

    // The scene of the held load.
    std::string heldScene_;
};
