#include "services/custom_game_event_tracker.h"

#include <string>

#include "engine/services/analytics_sink.h"

using engine::AnalyticsSink;
using engine::ProgressionStatus;

void CustomGameEventTracker::OnCollectedAchievement(std::string_view achievementId) {
    AnalyticsSink::Get().Design("ICustomGameEvent:OnCollectedAchievement:" + std::string(achievementId));
}

void CustomGameEventTracker::ProgressionStart(std::string_view progressionId) {
    AnalyticsSink::Get().Progression(ProgressionStatus::Start, progressionId);
}

void CustomGameEventTracker::ProgressionComplete(std::string_view progressionId, int score) {
    AnalyticsSink::Get().Progression(ProgressionStatus::Complete, progressionId, {}, {}, score);
}

void CustomGameEventTracker::ProgressionFail(std::string_view progressionId, int score) {
    AnalyticsSink::Get().Progression(ProgressionStatus::Fail, progressionId, {}, {}, score);
}
