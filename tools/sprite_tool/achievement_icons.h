#pragma once
// The achievement badges (achievements/<name>.png): a coloured disc with a
// white mark. The mode unlocks share "unlock_mode_icon"; the authored list
// names the others by their file name without ".png".
#include <string>
#include <vector>

namespace sprite_tool {

inline constexpr int kAchievementIconSize = 128;

// Every badge we draw, by name.
std::vector<std::string> AchievementIconNames();

// Writes them all under <assets>/achievements; false with the reason on the first failure.
bool WriteAchievementIcons(const std::string& assets, std::string* error);

}  // namespace sprite_tool
