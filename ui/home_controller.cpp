/*
 * Runs start-up as one coroutine, PreloadAll, which waits on flags set by callbacks:
 * isLoadFirstMap_ from the stage preload and isAppOpenAdHandled from the ad. FirstEntryOfRun has
 * to settle nextScene first, because the held scene load is started from it. EnterGame later
 * releases that load, or loads the mode list when there is none.
 */
#include "ui/home_controller.h"

#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "foundation/game_constants.h"
#include "foundation/player_counters.h"
#include "foundation/session/level_controller.h"
#include "music/song.h"
#include "services/ads/app_open_ads_manager.h"
#include "ui/kit/menu_audio.h"
#include "ui/kit/scene_loading.h"
#include "ui/kit/setting_controller.h"

void HomeController::OnEnable() {
    // Enabling the screen again must not start a second preload and scene load.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    SettingController::ApplySetting();
    StartTask(PreloadAll());
}

bool HomeController::IsNextSceneReady() const { return sceneLoadOperation && sceneLoadOperation->progress >= 0.9f; }

void HomeController::OnAppOpenAdLoaded() {
    isAppOpenAdHandled = true;
    // An ad that arrives after the overlay has ended, or in another scene, sets the flag but is
    // not shown.
    if (engine::SceneManager::ActiveSceneName() == SCENE_HOME && !isPreloadDone)
        if (AppOpenAdsManager* ads = AppOpenAdsManager::Instance()) ads->AppOpen_ShowAdIfAvailable(false);
}

bool HomeController::FirstEntryOfRun() {
    PlayerCounters::IncreaseLaunchCount();
    // The count was raised just above, so the first launch reads 1 here.
    if (PlayerCounters::GetLaunchCount() == 1 && GameConstants::IS_GO_TO_GAME_FIRST_TIME == 1)
        nextScene = LevelController::GetSceneGameName();
    PlayerCounters::isFirstHomeEntry = false;
    engine::Handle<HomeController> self(this);
    if (AppOpenAdsManager* ads = AppOpenAdsManager::Instance()) {
        // The ad may load after this screen has gone.
        ads->AppOpen_LoadAds([self] {
            if (HomeController* home = self.get()) home->OnAppOpenAdLoaded();
        });
    }
    LevelController* session = LevelController::ins.get();
    // Without a session nothing would set isLoadFirstMap_; false keeps PreloadAll from waiting for
    // it.
    if (!session) return false;
    session->currentWeek = LevelController::GetCurrentWeekUnlock(session->eventId, session->gameNoteDirection);
    // The preload calls back once whatever happens, a missing stage included.
    session->LoadMapData(false, [self](bool) {
        if (HomeController* home = self.get()) home->isLoadFirstMap_ = true;
    });
    return true;
}

engine::Task HomeController::PreloadAll() {
    SceneLoading::Instance()->StartLoading();
    nextScene = SCENE_MODE_SELECT;
    if (PlayerCounters::isFirstHomeEntry) {
        if (FirstEntryOfRun()) co_await engine::WaitUntil([this] { return isLoadFirstMap_; });
    } else {
        isAppOpenAdHandled = true;
    }

    StartTask(PreloadSceneHeld(nextScene));
    // Besides readiness, a missing or finished operation ends the wait, so a failed load can't
    // hold the overlay up.
    co_await engine::WaitUntil([this] { return IsNextSceneReady() || !sceneLoadOperation || sceneLoadOperation->isDone; });
    if (!IsNextSceneReady()) {
        // Enter then changes scene the plain way, which says what went wrong.
        engine::Log::Error("The scene '" + nextScene + "' could not be made ready behind the home screen");
        sceneLoadOperation.reset();
    }

    const float wait = static_cast<float>(GameConstants::TIME_WAIT_LOAD_APP_OPEN_ADS);
    // Checks the flag once a second, so a fractional limit rounds up: 2.5 allows three waits.
    for (float waited = 0; !isAppOpenAdHandled && waited < wait; waited += 1)
        co_await engine::WaitRealSeconds(1);
    isPreloadDone = true;
    SceneLoading::Instance()->EndLoading();
    if (engine::Button* enter = enterButton.get()) enter->Select();
}

void HomeController::StartFirstLevel() {
    LevelController* session = LevelController::ins.get();
    if (!session) return;
    auto week = session->GetWeekSong(session->currentWeek);
    // With no session or an empty week the session is left as it was.
    if (week.empty()) return;
    session->StartGame(GameMode::StoryMode, week.front()->id, false);
}

void HomeController::EnterGame() {
    if (!sceneLoadOperation) {
        LoadScene(SCENE_MODE_SELECT);
        return;
    }
    // A second click while the scene is opening does nothing.
    if (isLoadingScene) return;
    isLoadingScene = true;
    // The song goes into the session before activation, so the level scene finds it there when it
    // starts.
    if (nextScene != SCENE_MODE_SELECT) StartFirstLevel();
    sceneLoadOperation->allowSceneActivation = true;
    MenuAudio::PlaySFX("clickText");
}
