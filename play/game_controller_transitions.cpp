// Resets and the ways out of a level: next song, previous, replay, home.
#include "play/game_controller.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "foundation/player_counters.h"
#include "foundation/random_util.h"
#include "foundation/session/asset_delivery_download.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "music/audio/audio_manager2.h"
#include "music/music_controller.h"
#include "music/song.h"
#include "play/game_controller_detail.h"
#include "play/game_over_controller.h"
#include "play/game_ui.h"
#include "progress/boost/boost_type.h"
#include "services/ads/ads_manager.h"
#include "ui/kit/scene_loading.h"

using namespace game_controller_detail;

// Each call also counts as one more play of the song, so it belongs to a real restart and not to a
// mere clearing of the boxes.
void GameController::ResetPlayStats() {
    resetSpeed();
    ResetBoxes(true);
    scoreKeeper.Reset();
    playerBoxPassCount = 0;
    PlayerCounters::IncreaseSongPlayCount();
    isFocusLocked = false;
}

// With destroy the box objects are gone for good; without it they go back to their pools for
// reuse. The counters and the music time start from 0 either way.
void GameController::ResetBoxes(bool destroy) {
    auto each = [&](ObjectPool& pool) {
        if (destroy) pool.DestroyAll();
        else pool.ReturnAll();
    };
    each(boxSquarePool);
    each(boxSquareLongPool);
    each(boxNumPool);
    for (auto& [key, pool] : specialBoxPoolHash) each(pool);
    currentTimeMusic = 0;
    generationTime = 0;
    boxInScreenCount = 0;
    boxPassCount = 0;
    noteCount = 0;
    if (engine::Object* container = boxsContainer.get()) container->transform().SetPosition({});
    // Boxes returned to a pool still have live handles, so a list left in place would make the
    // next HandleTouch end holds on recycled boxes.
    heldBoxObjects.clear();
}

void GameController::NextLevel() {
    // One way out: a second press would skip a song and count the score twice.
    if (leaving_) return;
    leaving_ = true;
    gameState = GameState::PRE_GAME_OVER;
    TrackLevelComplete();
    LevelController* session = Session();
    // resultKept_ means the score is already dealt with, so adding it here would count it twice.
    if (session && !resultKept_) session->AddScore(scoreKeeper.score);
    std::shared_ptr<Song> next = session ? session->NextSong() : nullptr;
    AudioManager2::Instance()->PlaySFX("confirmMenu");
    if (!next) {
        GoToHome();
        return;
    }
    // next came from session, so session can't be null from here on. A free play song without its
    // upward mode unlocked falls back to falling notes.
    if (session->gameMode == GameMode::FreePlay && !next->IsNoteUpUnlocked())
        session->gameNoteDirection = NoteDirection::UP_TO_DOWN;
    if (session->CanUnlockSong()) GameStatic::setSongStatus(next->id, 1);
    if (!next->isIncludeInBuild && AssetDeliveryDownload::Instance()->weekId != next->weekId) {
        // The pack comes first; the song keeps its place and a tried week stays a try.
        session->keepSongIndex = true;
        StartTask(LoadGameScene(next, session->gameMode, session->gameDifficultMode, session->IsTryWeek()));
        return;
    }
    // The load starts before the loading screen and the ad, so it can run behind them;
    // AllowActiveScene lets the scene in at the end.
    StartLoadNextLevel();
    StartTask(NextLevelCor());
}

// A cleared week shows its own screen first, and OnBtnClearWeekClick then moves on. Without a
// GameUI the level moves on directly.
void GameController::OnBtnNextClick() {
    const LevelController* session = Session();
    if (session && session->IsClearWeek()) {
        if (GameUI* ui = gameUI.get()) {
            ui->ShowWeekClearScreen();
            return;
        }
    }
    NextLevel();
}

void GameController::OnBtnClearWeekClick() { NextLevel(); }

void GameController::PreviousLevel() {
    if (leaving_) return;
    leaving_ = true;
    gameState = GameState::PRE_GAME_OVER;
    LevelController* session = Session();
    if (session && !resultKept_) session->AddScore(scoreKeeper.score);
    // Decided before loading: a held load left behind would block the way home.
    if (!session || !session->PreviousSong()) {
        GoToHome();
        return;
    }
    StartLoadNextLevel();
    StartTask(NextLevelCor());
}

engine::Task GameController::NextLevelCor() {
    SceneLoading::Instance()->StartLoading();
    // Real seconds: a level may have frozen its clock.
    co_await engine::WaitRealSeconds(0.6);
    AudioManager2::Instance()->StopBGM();
    // The ad callbacks may come after this controller is gone, so they hold a handle and do
    // nothing once it is empty.
    engine::Handle<GameController> self(this);
    AdsManager::Instance()->ShowAdsAndLoading(
        true,
        [self](bool shown) {
            if (GameController* level = self.get()) level->OnNextLevelAdShown(shown);
        },
        [self] {
            if (GameController* level = self.get()) level->OnNextLevelAdClosed();
        });
}

// When an ad was shown, moving on is left to OnNextLevelAdClosed.
void GameController::OnNextLevelAdShown(bool shown) {
    if (!shown) NextLevelCorFinish();
}

void GameController::OnNextLevelAdClosed() { NextLevelCorFinish(); }

void GameController::NextLevelCorFinish() {
    // Both ad callbacks can lead here, and a second pass could draw another offer or let the scene
    // in early.
    if (nextLevelFinished_) return;
    nextLevelFinished_ = true;
    GameOverController* over = nullptr;
    if (GameUI* ui = gameUI.get())
        if (engine::Object* screen = ui->gGameOver.get()) over = screen->GetComponent<GameOverController>();
    const LevelController* session = Session();
    if (over && over->isReplayPress && session) {
        // On a replay the boosts the player lacks are gathered and one is drawn at random. With
        // health active and ghost tapping owned but off, the list holds just GhostTap; with
        // nothing missing the scene is let in at once.
        std::vector<BoostType> missing;
        if (!session->isBoostHealth) missing.push_back(BoostType::Health);
        if (session->HasGhostTappingItem() && !session->isGhostTapping) missing.push_back(BoostType::GhostTap);
        if (!missing.empty()) {
            const BoostType offer = missing[static_cast<size_t>(RandomUtil::Range(0, static_cast<int>(missing.size())))];
            // The loading screen would cover the offer.
            SceneLoading::Instance()->EndLoading();
            // The offer lets the scene in when it is done.
            over->ShowBoostItemAutoUse(offer);
            return;
        }
    }
    AllowActiveScene();
}

// Restarts within the loaded scene, while ReplayLevel goes through a fresh load and an ad.
void GameController::replay() {
    ResetPlayStats();
    musicStarted_ = false;
    travelStartGeneration_ = -1;
    if (MusicController* music = musicController.get()) music->SetCanStartGame(true);
}

// Needs its own flag, since NextLevel, PreviousLevel and ReplayLevel have already set leaving_
// when they fall back to it. Setting leaving_ here stops those three once the way home has begun.
void GameController::GoToHome() {
    if (homeRequested_) return;
    homeRequested_ = true;
    leaving_ = true;
    AudioManager2::Instance()->StopBGM();
    // A held load of the next song would hold the menus back behind it.
    if (sceneLoadOperation) engine::SceneManager::CancelLoad(sceneLoadOperation);
    SceneLoading::Instance()->StartLoading();
    AdsManager::Instance()->showBannerView(false);
    StartTask(GoToHomeCor());
}

engine::Task GameController::GoToHomeCor() {
    co_await engine::WaitRealSeconds(1);
    const LevelController* session = Session();
    std::string target = session && session->gameMode == GameMode::StoryMode ? SceneController::SCENE_HOME
                                                                             : SceneController::SCENE_LEVEL_SELECT;
    // An event overrides the mode: its eventId is used as the scene name even in story mode.
    if (session && !session->eventId.empty()) target = session->eventId;
    LeaveFor(target);
}

void GameController::LeaveFor(const std::string& target) {
    if (!engine::SceneManager::Exists(target)) {
        // Nowhere to go back to: at least nothing stays behind the loading screen.
        engine::Log::Error("There is no scene '" + target + "' to go back to");
        if (SceneLoading* overlay = SceneLoading::Current()) overlay->EndLoading();
        return;
    }
    LeaveTo(target);
}

// The scene loads at once when no ad is shown, otherwise when the ad closes. The name is captured
// by value because the callbacks can run after this call has returned.
void GameController::LeaveTo(const std::string& scene) {
    AdsManager::Instance()->ShowAdsAndLoading(
        true,
        [scene](bool shown) {
            if (!shown) engine::SceneManager::LoadScene(scene);
        },
        [scene] { engine::SceneManager::LoadScene(scene); });
}

// GameOverController calls this before its leaving delay and ReplayLevel calls it again after, so
// a load already under way is kept.
void GameController::StartLoadNextLevel() {
    if (!sceneLoadOperation) StartTask(PreloadSceneHeld(LevelController::GetSceneGameName()));
}

// Unlike NextLevel this adds no score to the session. If the song can't be replayed, GoToHome also
// cancels a load begun earlier.
void GameController::ReplayLevel() {
    if (leaving_) return;
    leaving_ = true;
    gameState = GameState::PRE_GAME_OVER;
    LevelController* session = Session();
    if (!session || !session->ReplaySong()) {
        GoToHome();
        return;
    }
    StartLoadNextLevel();
    StartTask(NextLevelCor());
}

void GameController::ReloadScene() {
    AudioManager2::Instance()->StopBGM();
    engine::SceneManager::LoadScene(LevelController::GetSceneGameName());
}
