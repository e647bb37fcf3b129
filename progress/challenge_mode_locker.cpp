/*
 * Gives the challenge mode its unlock week, passed through ClampToMaxWeek.
 */
#include "progress/challenge_mode_locker.h"

#include "foundation/game_constants.h"

int ChallengeModeLocker::RequiredWeek() { return ClampToMaxWeek(GameConstants::CHALLENGE_MODE_UNLOCK_WEEK); }
