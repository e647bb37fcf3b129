#pragma once
// Every achievement there is: the five mode unlocks, made anew on each ask,
// then the authored ones in their file's order (kept for the run, so the
// volatile counters live as long as it).
//
// The authored file: {"achievements": [entry, ...]}. An entry has "kind"
// (general, hidden, lost_game or challenge), "id", "title", and may have
// "content", "icon", "show" (general and lost_game) and "filters", a list of
// filters; a challenge goal also has "song" ({"songId"} or {"songIndex"})
// and may have "difficulty". A filter has "kind" and that kind's fields:
//   score {score}, perfect {perfect}, good {good}, cool {cool}, miss {totalMiss},
//   accuracy {accuracy}: each with "compare" (equals, less_than, more_than;
//     less_than when absent);
//   action_event {eventId}; game_mode {gameMode: a PlayModeName}; difficulty
//   {difficulty: easy, normal, hard}; limit_lane {limitLane}; top_percent
//   {rating}; max_top_percent {}; day_of_week {dayOfWeek: Sunday..Saturday,
//   fromHour, toHour}; song {songId} or {songIndex}; week {week} or {weekId};
//   story_mode_week {week or weekId, miss: a miss filter, none for no limit};
//   volatile_count and kept_count {count, compare, targets: filters}.
// A field the kind does not have is an error, so a misspelt one never reads as
// its default.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/resources.h"
#include "progress/base_achievement.h"

class AchievementCollection {
public:
    static constexpr const char* kAuthoredFile = "Achievements/achievements.json";
    static constexpr const char* kUnlockModeIcon = "achievements/unlock_mode_icon";

    std::vector<AchievementPtr> allAchievements;  // the authored ones

    std::vector<AchievementPtr> AllAchievements() const;
    std::vector<AchievementPtr> UncollectedAchievements() const;
    // The uncollected ones this activity completes, in order (each already stored).
    std::vector<AchievementPtr> Match(const GameActivity& activity) const;

    // Two-player, shooting, ball-hop, challenge, note-up.
    static std::vector<AchievementPtr> ModeUnlockAchievements();

    // The authored list from the assets. A missing or broken file, or a
    // broken entry, is logged and left out: the built-in ones still count.
    static std::shared_ptr<AchievementCollection> Load(std::string_view path = kAuthoredFile);
    static std::shared_ptr<AchievementCollection> FromText(std::string_view text, const std::string& file);
    // The entries of an authored list; what cannot be read is left out, with a line in errors.
    static std::vector<AchievementPtr> FromJson(const engine::Json& json, std::vector<std::string>& errors);
};
