/*
 * Carries a change of scene from the request to the moment the next scene may come in. LoadScene
 * and LoadGameScene share the isLoadingScene lock, the exit triggers, the two delays and the final
 * gate; a level start also fetches the song's pack before its scene begins loading.
 * sceneLoadOperation and heldScene_ link the background load to the gate, so the preload has to be
 * started before the gate runs. The lock is released here only when a change fails.
 */
#include "ui/flow/scene_controller.h"

#include "engine/log/log.h"
#include "foundation/do_trigger.h"
#include "foundation/game_constants.h"
#include "foundation/player_counters.h"
#include "foundation/session/asset_delivery_download.h"
#include "foundation/session/level_controller.h"
#include "music/song.h"
#include "services/ads/ads_manager.h"
#include "ui/kit/menu_audio.h"
#include "ui/kit/scene_loading.h"
#include "ui/kit/toast_manager.h"

void SceneController::RestoreSessionForMenus() {
    LevelController* session = LevelController::ins.get();
    // The level scene itself is left alone, since it is still using the session's direction and
    // list.
    if (!session || engine::SceneManager::ActiveSceneName() == LevelController::GetSceneGameName()) return;
    // Direction first, so the rebuilt list is the one the menus play with.
    session->SetGameNoteDirectionToDefault();
    if (session->needUpdateListSong) {
        session->UpdateListSong();
        // Cleared after the rebuild, so the next menu scene does not rebuild the same list again.
        session->needUpdateListSong = false;
    }
}

void SceneController::LoadScene(const std::string& scene) {
    if (isLoadingScene) return;
    isLoadingScene = true;
    StartTask(SceneChange(scene));
}

// The name is taken by value because the task can outlive the reference passed to LoadScene.
engine::Task SceneController::SceneChange(std::string scene) {
    // Started before the delays, so the scene loads while the exit effects and the loading screen
    // run.
    StartTask(PreloadSceneHeld(scene));
    MenuAudio::PlaySFX("confirmMenu");
    FireExitTriggers();
    // Real seconds: a change asked for from a paused level must not freeze.
    if (delayTimeBeforeLoading > 0) co_await engine::WaitRealSeconds(delayTimeBeforeLoading);
    SceneLoading::Instance()->StartLoading();
    if (delayLoadingTime > 0) co_await engine::WaitRealSeconds(delayLoadingTime);
    PassAdvertisementGate();
}

engine::Task SceneController::LoadGameScene(std::shared_ptr<Song> song, GameMode mod, DifficultMode mode,
                                            bool isTryWeek) {
    // Tested before the lock is taken, so a missing song leaves the controller free for another
    // request.
    if (!song) {
        engine::Log::Error("No song to start a level with");
        co_return;
    }
    if (isLoadingScene) co_return;
    isLoadingScene = true;
    FireExitTriggers();
    if (delayTimeBeforeLoading > 0) co_await engine::WaitRealSeconds(delayTimeBeforeLoading);
    SceneLoading::Instance()->StartLoading();
    if (delayLoadingTime > 0) co_await engine::WaitRealSeconds(delayLoadingTime);

    LevelController* session = LevelController::ins.get();
    if (session) session->gameDifficultMode = mode;

    co_await FetchSongPack(song);
    // The fetch ending does not mean it succeeded, so the result is tested before the level scene
    // is loaded or the session started.
    if (!IsSongStageReady(*song)) {
        FailLevelStart();
        co_return;
    }

    // The scene is picked before StartGame records the mode.
    StartTask(PreloadSceneHeld(LevelController::GetSceneGameName()));
    MenuAudio::PlaySFX("confirmMenu");
    if (session) session->StartGame(mod, song->id, isTryWeek);
    // No wait separates this from the preload above: the gate relies on StartTask having already
    // set sceneLoadOperation, and would otherwise treat the load as failed.
    PassAdvertisementGate();
}

engine::Task SceneController::FetchSongPack(std::shared_ptr<Song> song) {
    if (!song || song->isIncludeInBuild) co_return;
    engine::Log::Info("This song is load from server " + song->id);
    engine::Handle<AssetDeliveryDownload> packs(AssetDeliveryDownload::Instance());
    if (packs) packs->LoadPack(*song, nullptr, nullptr);
    // The download gives up by itself when the store never answers.
    while (packs && !packs->isDone) {
        SceneLoading::Instance()->ShowCustomLoadingText(packs->statusText);
        co_await engine::NextFrame();
    }
}

bool SceneController::IsSongStageReady(const Song& song) {
    if (song.isIncludeInBuild) return true;
    const AssetDeliveryDownload* packs = AssetDeliveryDownload::Instance();
    // A map held for another week does not count, as it would not be this song's stage.
    return packs && packs->HasLoadedMap() && packs->weekId == song.weekId;
}

void SceneController::FailLevelStart() {
    // The toast waits for the reloaded scene: one shown now would go with this one.
    ToastManager::Instance()->showToastAfterSceneLoad(kLoadAssetFailText);
    SceneLoading::Instance()->EndLoading();
    isLoadingScene = false;
    ReloadScene();
}

void SceneController::ReloadScene() { engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName()); }

engine::Task SceneController::PreloadSceneHeld(std::string scene) {
    heldScene_ = scene;
    sceneLoadOperation = engine::SceneManager::LoadSceneAsync(scene);
    sceneLoadOperation->allowSceneActivation = false;
    // The loop watches its own reference, so a later preload that replaces the member does not
    // switch it to another operation.
    auto op = sceneLoadOperation;
    while (!op->isDone) co_await engine::NextFrame();
}

void SceneController::ActivateLoadedScene() {
    if (sceneLoadOperation) sceneLoadOperation->allowSceneActivation = true;
}

void SceneController::OnSceneAdResult(bool shown) {
    if (!shown) ActivateLoadedScene();
}

void SceneController::FireExitTriggers() {
    for (auto& trigger : listTrigger)
        if (DoTrigger* t = trigger.get()) t->Trigger();
}

bool SceneController::AbandonIfHeldLoadFailed() {
    // A load that was never started counts as failed too; one still running without an error
    // passes.
    if (sceneLoadOperation && sceneLoadOperation->error.empty()) return false;
    engine::Log::Error("The next scene could not be loaded; staying in " + engine::SceneManager::ActiveSceneName());
    SceneLoading::Instance()->EndLoading();
    isLoadingScene = false;
    return true;
}

void SceneController::PassAdvertisementGate() {
    // Comes first, so no advertisement is requested when there is no scene to follow it.
    if (AbandonIfHeldLoadFailed()) return;
    // The minimum itself qualifies: if it were 3, a launch count of 2 would go straight in and 3
    // would ask for an advertisement.
    if (PlayerCounters::GetLaunchCount() < GameConstants::MIN_LAUNCHES_FOR_LOADING_ADS ||
        engine::SceneManager::IsPlaceholder(heldScene_)) {
        ActivateLoadedScene();
        return;
    }
    // The answers may come after this scene has gone.
    engine::Handle<SceneController> self(this);
    AdsManager::Instance()->ShowAdsAndLoading(
        false,
        [self](bool shown) {
            if (SceneController* c = self.get()) c->OnSceneAdResult(shown);
        },
        [self] {
            if (SceneController* c = self.get()) c->ActivateLoadedScene();
        });
}
