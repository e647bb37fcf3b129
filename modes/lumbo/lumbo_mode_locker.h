/*
 * Overrides the base locker's week and warning, adding only a coloured tail text.
 */
#pragma once
// The ball-hop mode's lock.
#include "modes/mode_locker.h"

class LumboModeLocker : public ModeLocker {
public:
    static constexpr const char* kTail = "<color=#1AA200>Hop the ball follow the music.</color>";

    int RequiredWeek() override;
    void ShowModeWarning() override;
};
