/*
 * Gives the base mode lock this mode's week and warning tail through two overrides.
 */
#pragma once
// The shooting mode's lock.
#include "modes/mode_locker.h"

class ShottingGameModeLocker : public ModeLocker {
public:
    static constexpr const char* kTail = "<color=#1AA200>Hold and drag the Gun follow the rhythm (music)</color>";

    int RequiredWeek() override;
    void ShowModeWarning() override;
};
