/*
 * Gives ModeLocker the week and the message for this mode; the locking itself stays in the base.
 */
#pragma once
// The upward-notes story's lock.
#include "modes/mode_locker.h"

class NodeUpModeLocker : public ModeLocker {
public:
    static constexpr const char* kTail = "<color=#1AA200>Music note will move from bottom to top.</color>";

    int RequiredWeek() override;
    void ShowModeWarning() override;
};
