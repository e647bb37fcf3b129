#pragma once
// What the achievements keep: collected flags, counters of counting filters,
// and the story songs of each week finished without a miss.
#include <string>
#include <string_view>
#include <vector>

class IAchievementStorage {
public:
    virtual ~IAchievementStorage() = default;

    // The stored ids, split at commas, empty parts dropped.
    virtual std::vector<std::string> GetNoMissedSongsInWeek(int week) = 0;
    // Adds songId (no repeats, first occurrence first), stores and returns the
    // ids; with an empty songId, the current ids and nothing stored.
    virtual std::vector<std::string> SaveNoMissedStoryModeSong(int week, std::string_view songId) = 0;
    // Stores the ids other than songId (nothing happens for an empty songId).
    virtual void RemoveMissedStoryModeSong(int week, std::string_view songId) = 0;
    virtual int GetCounter(std::string_view achievementId) = 0;
    virtual void IncreaseCounter(std::string_view achievementId) = 0;
    // Stores the flag, then tells analytics.
    virtual void SetCollected(std::string_view achievementId) = 0;
    // True only for a stored 1.
    virtual bool IsCollected(std::string_view achievementId) = 0;
};
