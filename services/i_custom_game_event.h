#pragma once
// Achievements and level progression as the analytics service sees them.
#include <string_view>

class ICustomGameEvent {
public:
    virtual ~ICustomGameEvent() = default;

    // Right after an achievement is marked collected.
    virtual void OnCollectedAchievement(std::string_view achievementId) = 0;
    // A level starts, is won, or is lost; the id names mode and song index.
    virtual void ProgressionStart(std::string_view progressionId) = 0;
    virtual void ProgressionComplete(std::string_view progressionId, int score) = 0;
    virtual void ProgressionFail(std::string_view progressionId, int score) = 0;
};
