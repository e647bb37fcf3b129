/*
 * A ModeLocker with its own unlock week, whose warning ends in the text kTail.
 */
#pragma once
// The two-player duel's lock.
#include "modes/mode_locker.h"

class TwoDravikModeLocker : public ModeLocker {
public:
    static constexpr const char* kTail = "<color=#1AA200>2 Player vs offline in single screen.</color>";

    int RequiredWeek() override;
    void ShowModeWarning() override;
};
