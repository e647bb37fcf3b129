#pragma once
// Story progress over the preferences store (saved with the store, not at once).
#include "foundation/i_game_prefs_store.h"
#include "foundation/prefs_store.h"

class GamePrefsStore : public PrefsStore, public IGamePrefsStore {
public:
    static constexpr const char* kCurrentWeekUnlockKey = "current-week-unlock";

    // 0 on a fresh install.
    int GetCurrentWeekUnlock() override;
    void SetCurrentWeekUnlock(int week) override;
};
