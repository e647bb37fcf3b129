#include "play/game_over_controller.h"

#include "play/game_controller.h"

void GameOverController::ShowBoostItemAutoUse(BoostType /*type*/) {
    // No offer to show yet: the next level comes in as if it was declined.
    if (GameController* level = GameController::THIS.get()) level->AllowActiveScene();
}
