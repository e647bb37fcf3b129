/*
 * Declares the keys and calls that keep achievement counters, collected marks and a list of song
 * ids for each week in the preferences store. Callers can work through IAchievementStorage, while
 * PrefsStore supplies the storage underneath.
 */
#pragma once
// The achievement store over the preferences store (saved with the store, not at once).
#include <string>
#include <string_view>
#include <vector>

#include "foundation/i_achievement_storage.h"
#include "foundation/prefs_store.h"

class AchievementStorage : public PrefsStore, public IAchievementStorage {
public:
    static constexpr const char* kCollectedPrefix = "AchievementStorage_Collected_";
    static constexpr const char* kCounterPrefix = "AchievementCounterKey_";
    // Unlike the two prefixes above, this text has no closing underscore; NoMissedSongsKey adds
    // it, so week 3 gives NoMissedSongsInWeekKey_3.
    static constexpr const char* kNoMissedSongsInWeekKey = "NoMissedSongsInWeekKey";

    // "NoMissedSongsInWeekKey_" + week.
    static std::string NoMissedSongsKey(int week);

    std::vector<std::string> GetNoMissedSongsInWeek(int week) override;
    std::vector<std::string> SaveNoMissedStoryModeSong(int week, std::string_view songId) override;
    void RemoveMissedStoryModeSong(int week, std::string_view songId) override;
    int GetCounter(std::string_view achievementId) override;
    void IncreaseCounter(std::string_view achievementId) override;
    void SetCollected(std::string_view achievementId) override;
    bool IsCollected(std::string_view achievementId) override;
};
