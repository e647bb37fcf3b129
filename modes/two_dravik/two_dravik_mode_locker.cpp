/*
 * Supplies the duel's unlock week and its warning text to the shared ModeLocker.
 */
#include "modes/two_dravik/two_dravik_mode_locker.h"

#include "foundation/game_constants.h"

int TwoDravikModeLocker::RequiredWeek() { return ClampToMaxWeek(GameConstants::TWO_DRAVIK_MODE_UNLOCK_WEEK); }

void TwoDravikModeLocker::ShowModeWarning() { ShowWarningWithTail(std::string(kModeTailHead) + kTail); }
