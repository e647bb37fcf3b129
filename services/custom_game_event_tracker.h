#pragma once
// Sends achievement and progression events to the analytics service.
#include "services/i_custom_game_event.h"

class CustomGameEventTracker : public ICustomGameEvent {
public:
    void OnCollectedAchievement(std::string_view achievementId) override;
    void ProgressionStart(std::string_view progressionId) override;
    void ProgressionComplete(std::string_view progressionId, int score) override;
    void ProgressionFail(std::string_view progressionId, int score) override;
};
