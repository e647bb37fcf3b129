#pragma once
// Story progress: the highest story week the player has unlocked.
class IGamePrefsStore {
public:
    virtual ~IGamePrefsStore() = default;
    virtual int GetCurrentWeekUnlock() = 0;
    virtual void SetCurrentWeekUnlock(int week) = 0;
};
