/*
 * Stores the week as an int under one key of PrefsStore.
 */
#include "foundation/game_prefs_store.h"

#include <cstdint>

int GamePrefsStore::GetCurrentWeekUnlock() { return Get<int32_t>(kCurrentWeekUnlockKey, 0); }

void GamePrefsStore::SetCurrentWeekUnlock(int week) { Set(kCurrentWeekUnlockKey, week); }
