// Pause, resume and jumping ahead in the song.
#include "play/game_controller.h"

#include "music/data_event_handler.h"
#include "music/map_data.h"
#include "music/music_controller.h"
#include "music/story_triggers.h"
#include "play/game_ui.h"
#include "services/ads/ads_manager.h"

void GameController::PauseGame() {
    // Only play, the countdown and a revival on its way back pause; a level that has ended stays ended.
    if (gameState != GameState::PLAYING && gameState != GameState::PREPARING &&
        gameState != GameState::PAUSE_TUTORIAL && !(gameState == GameState::GAME_OVER && reviving_))
        return;
    if (gameState != GameState::PAUSE_TUTORIAL) {
        gameState = GameState::PAUSE;
        // The countdown under way ends here; the resume runs a new one.
        startTask_.Stop();
        reviveTask_.Stop();
        if (GameUI* ui = gameUI.get()) ui->StopGameCount();
    }
    if (MusicController* music = musicController.get()) music->PauseMusic();
}

void GameController::ResumeGame() {
    if (gameState != GameState::PAUSE) return;
    gameState = GameState::PREPARING;
    // A revival paused before its rewind takes the lanes back first, then counts down.
    if (rewindPending_) ResumeAfterRevival();
    // A pause before the music began resumes the boxes' travel, not the music.
    else if (isStarted) StartCountDown(musicStarted_);
    else startGame(1);
    AdsManager::Instance()->hideBannerView(false);
}

void GameController::PauseTutorial() {
    if (gameState != GameState::PLAYING) return;
    gameState = GameState::PAUSE_TUTORIAL;
    if (MusicController* music = musicController.get()) music->PauseMusic();
}

void GameController::ResumeTutorial() {
    if (gameState != GameState::PAUSE_TUTORIAL) return;
    gameState = GameState::PLAYING;
    if (MusicController* music = musicController.get()) music->PlayMusic();
}

void GameController::SkipTime(float seconds) {
    MusicController* music = musicController.get();
    if (!music) return;
    const float target = music->GetCurrentTimePlay() + seconds;
    music->SetTimePlayMusic(target);
    boxSquarePool.ReturnAll();
    boxSquareLongPool.ReturnAll();
    boxNumPool.ReturnAll();
    for (auto& [key, pool] : specialBoxPoolHash) pool.ReturnAll();
    // Before the music plays, the first travel is still to come: the lanes go ahead by the skip alone,
    // or every note would meet the line a travel time early.
    const float travel = musicStarted_ ? timeMoving + seconds : seconds;
    if (engine::Object* container = boxsContainer.get())
        container->transform().Translate({0, (isNoteDownToUp ? 1.0f : -1.0f) * boxSpeed * travel, 0});
    generationTime += travel;
    music->SkipNoteToTime(target);
    if (DataEventHandler* events = DataEventHandler::ins.get()) events->SkipEventToTime(target);
    // The story moments skipped over stay skipped.
    if (MapData* stage = mapData.get())
        for (TimeMusicTrigger* timed : stage->object()->GetComponentsInChildren<TimeMusicTrigger>(true)) timed->SkipAll(target);
}

void GameController::DebugSkipTimeStatic(float seconds) {
    if (GameController* level = THIS.get()) level->SkipTime(seconds);
}
