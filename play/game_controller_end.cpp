// The song's end, game over and revival.
#include "play/game_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/services/haptics.h"
#include "engine/time/time.h"
#include "foundation/game_constants.h"
#include "foundation/session/level_controller.h"
#include "music/audio/audio_manager2.h"
#include "music/map_data.h"
#include "music/music_controller.h"
#include "music/song.h"
#include "play/game_controller_detail.h"
#include "play/game_ui.h"
#include "play/health_bar.h"
#include "play/player_health2.h"
#include "services/ads/ads_manager.h"
#include "services/game_event_tracker.h"

using namespace game_controller_detail;

// Leads to EndAnimationEnd by two ways: directly when the stage is missing or has no closing
// animations, otherwise as the end action of PlayEndAnimations.
void GameController::EndSong() {
    engine::Log::Info("Song end. Start bonus time");
    gameState = GameState::PRE_GAME_OVER;
    if (MusicController* music = musicController.get()) music->PauseMusic();
    MapData* stage = mapData.get();
    if (!stage || stage->listEndAnimation.empty()) {
        EndAnimationEnd();
        return;
    }
    canStartPlay = false;
    // Filled before the task starts, because PlayClosingAnimations reads this member instead of
    // taking a list.
    currentAnimations = stage->listEndAnimation;
    animationTask = StartTask(PlayEndAnimations());
}

// Shows the result first, then settles the play record in a way that depends on the mode. Without
// a session the mode counts as FreePlay.
void GameController::EndAnimationEnd() {
    // The closing music stops before the stage's musicInst is started below.
    AudioManager2::Instance()->StopBGM();
    canStartPlay = true;
    ShowResult();
    if (MapData* stage = mapData.get(); stage && stage->musicInst)
        AudioManager2::Instance()->PlayBGMusic(stage->musicInst, true);
    LevelController* session = Session();
    if (session) session->ResetBoostEffect();
    AdsManager::Instance()->showBannerView(false);
    const GameMode mode = session ? session->gameMode : GameMode::FreePlay;
    switch (mode) {
        case GameMode::FreePlay: {
            // The ad may call back after this controller is gone; the handle then yields null and
            // nothing is done.
            engine::Handle<GameController> self(this);
            AdsManager::Instance()->ShowAdsAndLoading(
                true,
                [self](bool shown) {
                    if (GameController* level = self.get()) level->OnEndAdShown(shown);
                },
                nullptr);
            break;
        }
        case GameMode::StoryMode:
        case GameMode::LumboFreePlay:
        case GameMode::FreePlayShottingGame:
            FinishPlayRecord();
            break;
        case GameMode::EventMode:
        case GameMode::Challenge:
            // Nothing is reported from here; the record is still complete for whoever reads it.
            FillPlayRecord();
            FinishLevel();
            break;
        case GameMode::NodeUp:
        case GameMode::TwoDravik:
            // Kinds of play record only: the session's mode is never one of them.
            break;
    }
}

void GameController::ShowResult() {
    if (GameUI* ui = gameUI.get()) ui->ShowResultScreen();
}

// The record is finished whether or not an ad was shown.
void GameController::OnEndAdShown(bool /*shown*/) { FinishPlayRecord(); }

void GameController::KeepResult() {
    // Runs once per controller state: a second call would add the same score to the session again.
    // The flag is set even when there is no session.
    if (resultKept_) return;
    resultKept_ = true;
    LevelController* session = Session();
    if (!session) return;
    session->AddScore(scoreKeeper.score);
    if (session->IsClearWeek()) {
        // Asked before OpenNextWeek, so the stored answer describes the state before the week is
        // opened.
        nextWeekOpened_ = session->CanUnlockNextWeek();
        session->OpenNextWeek();
    }
    // A phone may kill the game on this screen without a word.
    engine::Prefs::Save();
}

// Handles the moment of losing. Song id 0 cannot be lost, and a second call while the state is
// GAME_OVER is ignored. Without a session the loss still goes ahead.
void GameController::PreGameOver() {
    const LevelController* session = Session();
    if ((session && session->currentSongId == 0) || gameState == GameState::GAME_OVER) return;
    engine::Log::Info("PreGameOver");
    gameState = GameState::GAME_OVER;
    boxNumPool.ReturnAll();
    MapData* stage = mapData.get();
    if (!stage || stage->listLoseAnimation.empty()) {
        // Runs at once, so the revival offer or game over comes before the pause, tracking and
        // haptics below; with lose animations it comes when the sequence ends.
        LoseAnimationEnd();
    } else {
        canStartPlay = false;
        currentAnimations = stage->listLoseAnimation;
        animationTask = StartTask(PlayLoseAnimations());
    }
    if (MusicController* music = musicController.get()) music->PauseMusic();
    // Sent for the loss itself, whether or not a revival follows.
    TrackLevelFail();
    engine::Haptics::Get().Play(engine::HapticStyle::Heavy);
}

void GameController::LoseAnimationEnd() {
    AudioManager2::Instance()->StopBGM();
    canStartPlay = true;
    const LevelController* session = Session();
    // No session counts as all revivals used, so the loss goes straight to gameOver.
    const int used = session ? session->numRevival : GameConstants::MAX_REVIVAL;
    if (used < GameConstants::MAX_REVIVAL && gameUI) {
        revivalOffered_ = true;
        gameUI->ShowReplayScreen();
        return;
    }
    gameOver();
}

void GameController::gameOver() {
    // The final loss is settled once; a repeat would add the score and push the lost game again.
    if (lostReported_) return;
    lostReported_ = true;
    revivalOffered_ = false;
    engine::Log::Info("GameOver");
    gameState = GameState::GAME_OVER;
    FocusCharacter(nullptr);
    MapData* stage = mapData.get();
    if (GameUI* ui = gameUI.get()) ui->ShowGameOverScreen(stage ? stage->animCustomGameOver.get() : nullptr);
    PushLostGameActivity();
    if (LevelController* session = Session()) {
        session->AddScore(scoreKeeper.score, false);
        session->ResetBoostEffect();
        session->ResetCustomSong();
    }
    AdsManager::Instance()->showBannerView(false);
    FinishLevel();
}

// Restores health and winds the music back now, but leaves the lanes to ResumeAfterRevival half a
// second later. rewoundSeconds_ carries the distance between the two.
void GameController::Revival(bool halfHealth) {
    revivalOffered_ = false;
    if (LevelController* session = Session()) ++session->numRevival;
    if (HealthBar* bar = healthBar.get()) bar->SetPlayerHealth(halfHealth ? bar->MAX_HEALTH * 0.5f : bar->MAX_HEALTH);
    // A stage's second health counter comes back whole either way.
    if (PlayerHealth2* second = PlayerHealth2::ins.get()) second->RecoverFull();
    // Stays 0 without a music controller, so the lanes then go back by timeMoving alone.
    rewoundSeconds_ = 0;
    if (MusicController* music = musicController.get()) {
        // Never before the song's start: the lanes go back by what the music really went back.
        const float now = music->GetCurrentTimePlay();
        // If the rewind were 3 seconds, a loss at 10 would go to 7 and store 3, while a loss at 2
        // would go to 0 and store 2.
        const float to = std::max(0.0f, now - GameConstants::TIME_MUSIC_REWIND_ON_REVIVAL);
        music->SetTimePlayMusic(to);
        rewoundSeconds_ = now - to;
    }
    reviving_ = true;
    rewindPending_ = true;
    reviveTask_ = StartTask(ReviveLater());
}

engine::Task GameController::ReviveLater() {
    co_await engine::WaitSeconds(0.5f);
    ResumeAfterRevival();
}

void GameController::ResumeAfterRevival() {
    rewindPending_ = false;
    // Lost before the music began: the boxes go back to the start of their first travel.
    const float d = musicStarted_ ? rewoundSeconds_ + timeMoving : std::max(0.0f, generationTime);
    // Time and container go back by the same d, which keeps the boxes in step with the generation
    // clock. At boxSpeed 4, a d of 3.5 shifts the container by 14 units, with the sign set by the
    // lanes' direction.
    generationTime -= d;
    if (engine::Object* container = boxsContainer.get())
        container->transform().Translate({0, (isNoteDownToUp ? -1.0f : 1.0f) * boxSpeed * d, 0});
    MusicController* music = musicController.get();
    if (music) {
        // Counted from the music's position after the rewind, so the replayed stretch uses up part
        // of the protected time.
        undyingUntil = music->GetCurrentTimePlay() + GameConstants::TIME_UNDEAD_AFTER_REVIVAL;
        music->ChangeBPM(music->bpm);
    }
    // Cleared after d has been worked out from it, and before startGame begins the run again.
    musicStarted_ = false;
    travelStartGeneration_ = -1;
    startGame(0);
}

int GameController::GetGameStarByNotePass(int noteIndex) {
    MusicController* music = musicController.get();
    // Without a music controller the answer is 0 stars.
    return music ? music->GetGameStarByNotePass(noteIndex) : 0;
}

void GameController::TrackLevelComplete() {
    const LevelController* session = Session();
    // The id is built the same way as in TrackLevelFail, with song id 0 when there is no session,
    // so both outcomes of a song share one id.
    GameEventTracker::Instance().customGameEvent->ProgressionComplete(
        GameEventTracker::ProgressionId(ProgressionPrefix(), session ? session->currentSongId : 0),
        scoreKeeper.score);
}

void GameController::TrackLevelFail() {
    const LevelController* session = Session();
    GameEventTracker::Instance().customGameEvent->ProgressionFail(
        GameEventTracker::ProgressionId(ProgressionPrefix(), session ? session->currentSongId : 0),
        scoreKeeper.score);
}
