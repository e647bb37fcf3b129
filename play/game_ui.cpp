#include "play/game_ui.h"

#include "play/game_controller.h"

void GameUI::StartAnimation() {
    animationShown = true;
    if (GameController* level = GameController::THIS.get())
        for (engine::Object* area : {level->tTapArea.get(), level->tTapArea2.get()})
            if (area) area->SetActive(false);
}

void GameUI::EndAnimation() {
    animationShown = false;
    if (GameController* level = GameController::THIS.get())
        for (engine::Object* area : {level->tTapArea.get(), level->tTapArea2.get()})
            if (area) area->SetActive(true);
}

void GameUI::ShowReplayScreen() {
    if (GameController* level = GameController::THIS.get()) level->gameOver();
}

void GameUI::ShowGameOverScreen(engine::Animator* /*animator*/) { gameOverShown = true; }
