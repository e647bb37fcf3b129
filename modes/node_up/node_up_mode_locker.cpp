/*
 * Limits the configured week to the story's length and joins the shared lock text to this mode's
 * line.
 */
#include "modes/node_up/node_up_mode_locker.h"

#include "foundation/game_constants.h"

int NodeUpModeLocker::RequiredWeek() { return ClampToMaxWeek(GameConstants::NOTE_UP_MODE_UNLOCK_WEEK); }

void NodeUpModeLocker::ShowModeWarning() { ShowWarningWithTail(std::string(kModeTailHead) + kTail); }
