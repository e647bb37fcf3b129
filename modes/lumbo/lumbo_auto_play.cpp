#include "modes/lumbo/lumbo_auto_play.h"

#include "modes/lumbo/lumbo_game_controller.h"
#include "modes/lumbo/lumbo_game_manager.h"

namespace Lumbo {

void LumboAutoPlay::Steer() {
    LumboGameManager* m = LumboGameManager::ins.get();
    Player* ball = m ? m->player.get() : nullptr;
    LumboGameController* level = m ? m->gameController.get() : nullptr;
    if (!ball || !level || !ball->HasToPlatform()) return;
    ball->Release();
    ball->sideOffset = level->PlatformPosition(ball->toPlatform()).x;
}

}  // namespace Lumbo
