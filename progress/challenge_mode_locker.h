#pragma once
// The challenge road map's lock: the base lock with the challenge week.
#include "modes/mode_locker.h"

class ChallengeModeLocker : public ModeLocker {
public:
    int RequiredWeek() override;
};
