/*
 * Supplies the week, clamped by ClampToMaxWeek, and the warning text with this mode's own tail.
 */
#include "modes/shotting_game/shotting_game_mode_locker.h"

#include "foundation/game_constants.h"

int ShottingGameModeLocker::RequiredWeek() { return ClampToMaxWeek(GameConstants::SHOOTING_MODE_UNLOCK_WEEK); }

void ShottingGameModeLocker::ShowModeWarning() { ShowWarningWithTail(std::string(kModeTailHead) + kTail); }
