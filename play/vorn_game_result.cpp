#include "play/vorn_game_result.h"

#include "play/game_controller.h"

void VornGameResult::OnClickBtnNext() {
    if (GameController* level = GameController::THIS.get()) level->OnBtnNextClick();
}

void VornGameResult::OnClickBtnReplay() { StartTask(ReplayCor()); }

void VornGameResult::OnClickBtnHome() {
    if (GameController* level = GameController::THIS.get()) level->GoToHome();
}

engine::Task VornGameResult::ReplayCor() {
    if (GameController* level = GameController::THIS.get()) level->StartLoadNextLevel();
    co_await engine::WaitRealSeconds(1);
    if (GameController* level = GameController::THIS.get()) level->ReplayLevel();
}
