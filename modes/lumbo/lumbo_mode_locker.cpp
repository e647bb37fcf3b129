/*
 * Passes the unlock week through ClampToMaxWeek and joins kTail to the shared warning head.
 */
#include "modes/lumbo/lumbo_mode_locker.h"

#include "foundation/game_constants.h"

int LumboModeLocker::RequiredWeek() { return ClampToMaxWeek(GameConstants::LUMBO_MODE_UNLOCK_WEEK); }

void LumboModeLocker::ShowModeWarning() { ShowWarningWithTail(std::string(kModeTailHead) + kTail); }
