/*
 * Stores a list of song ids per week as one comma-joined text, and a counter and a collected mark
 * per achievement as whole numbers. Changing a list or counter means reading the stored value,
 * altering it and writing it back.
 */
#include "foundation/session/achievement_storage.h"

#include <algorithm>
#include <cstdint>

#include "services/game_event_tracker.h"

namespace {

// An id must not contain a comma, or Split would cut it in two.
std::string Join(const std::vector<std::string>& ids) {
    std::string out;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i) out += ',';
        out += ids[i];
    }
    return out;
}

std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> ids;
    size_t start = 0;
    while (start <= text.size()) {
        // With no comma left, the end is capped to the text's length; start then passes that
        // length and ends the loop.
        const size_t comma = std::min(text.find(',', start), text.size());
        // Empty pieces are dropped, so an empty text gives no ids and "a,,b" gives two.
        if (comma > start) ids.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return ids;
}

}  // namespace

std::string AchievementStorage::NoMissedSongsKey(int week) {
    return std::string(kNoMissedSongsInWeekKey) + "_" + std::to_string(week);
}

std::vector<std::string> AchievementStorage::GetNoMissedSongsInWeek(int week) {
    return Split(Get<std::string>(NoMissedSongsKey(week), ""));
}

std::vector<std::string> AchievementStorage::SaveNoMissedStoryModeSong(int week, std::string_view songId) {
    std::vector<std::string> stored = GetNoMissedSongsInWeek(week);
    if (songId.empty()) return stored;
    stored.emplace_back(songId);
    std::vector<std::string> distinct;
    // The first of equal ids is kept, so the order holds: "a,b" with "a" added stays "a,b".
    for (auto& id : stored)
        if (std::find(distinct.begin(), distinct.end(), id) == distinct.end()) distinct.push_back(std::move(id));
    Set(NoMissedSongsKey(week), Join(distinct));
    return distinct;
}

void AchievementStorage::RemoveMissedStoryModeSong(int week, std::string_view songId) {
    if (songId.empty()) return;
    std::vector<std::string> kept = GetNoMissedSongsInWeek(week);
    // Removing the last id writes an empty text; the key itself stays.
    std::erase(kept, std::string(songId));
    Set(NoMissedSongsKey(week), Join(kept));
}

int AchievementStorage::GetCounter(std::string_view achievementId) {
    return Get<int32_t>(kCounterPrefix + std::string(achievementId), 0);
}

void AchievementStorage::IncreaseCounter(std::string_view achievementId) {
    // An absent counter reads as 0, so the first call stores 1.
    Set(kCounterPrefix + std::string(achievementId), GetCounter(achievementId) + 1);
}

void AchievementStorage::SetCollected(std::string_view achievementId) {
    // Written before the event goes out, so a listener that asks IsCollected already gets true.
    // Repeated calls send the event again.
    Set(kCollectedPrefix + std::string(achievementId), 1);
    GameEventTracker::Instance().customGameEvent->OnCollectedAchievement(achievementId);
}

bool AchievementStorage::IsCollected(std::string_view achievementId) {
    return Get<int32_t>(kCollectedPrefix + std::string(achievementId), 0) == 1;
}
