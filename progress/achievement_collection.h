#pragma once
// Every achievement there is: the five mode unlocks, made anew on each ask,
// then the authored ones in their file's order (kept for the run, so the
// volatile counters live as long as it).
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
