#pragma once
// The boosts a rewarded advertisement switches on for the next level.
#include <string_view>

enum class BoostType : int { Health = 0, SpeedDown = 1, SpeedUp = 2, GhostTap = 3 };

// The type's name as the analytics events write it.
constexpr std::string_view BoostTypeName(BoostType type) {
    switch (type) {
        case BoostType::Health: return "Health";
        case BoostType::SpeedDown: return "SpeedDown";
        case BoostType::SpeedUp: return "SpeedUp";
        case BoostType::GhostTap: return "GhostTap";
    }
    return "Health";
}
