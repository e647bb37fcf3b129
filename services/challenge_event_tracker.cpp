/*
 * Turns challenge events into design events for the analytics sink. Each method supplies a fixed
 * prefix, and Send joins it with the two ids and passes the text on at once. Nothing is stored
 * between calls, so they may come in any order and repeats are sent again.
 */
#include "services/challenge_event_tracker.h"

#include <string>

#include "engine/services/analytics_sink.h"

namespace {

// prefix + challenge + ":" + goal + suffix, nothing escaped.
void Send(std::string_view prefix, std::string_view challengeId, std::string_view goalId,
          std::string_view suffix = {}) {
    // For challenge "c1" and goal "g2" a start becomes "IChallengeEvent:OnStartedChallenge:c1:g2".
    // A ":" inside an id would add a further level to the name.
    std::string id(prefix);
    id.append(challengeId).append(":").append(goalId).append(suffix);
    engine::AnalyticsSink::Get().Design(id);
}

}  // namespace

void ChallengeEventTracker::OnStartedChallenge(std::string_view challengeId, std::string_view goalId) {
    Send("IChallengeEvent:OnStartedChallenge:", challengeId, goalId);
}

void ChallengeEventTracker::OnChallengeCollected(std::string_view challengeId, std::string_view goalId) {
    Send("IChallengeEvent:OnChallengeCollected:", challengeId, goalId);
}

void ChallengeEventTracker::OnWatchAdsToGetOver(std::string_view challengeId, std::string_view goalId) {
    Send("IChallengeEvent:OnWatchAdsToGetOver:", challengeId, goalId);
}

void ChallengeEventTracker::OnWatchAdsToPlay(std::string_view challengeId, std::string_view goalId) {
    Send("IChallengeEvent:OnWatchAdsToPlay:", challengeId, goalId);
}

void ChallengeEventTracker::OnChallengeFailed(std::string_view challengeId, std::string_view goalId) {
    Send("IChallengeEvent:OnChallengeFailed:", challengeId, goalId);
}

void ChallengeEventTracker::OnBrokeChallengePlaying(std::string_view challengeId, std::string_view goalId) {
    // Shares its prefix with the end-of-game event; only the suffix tells them apart, as in
    // "IChallengeEvent:OnBrokeChallenge:c1:g2:playing".
    Send("IChallengeEvent:OnBrokeChallenge:", challengeId, goalId, ":playing");
}

void ChallengeEventTracker::OnBrokeChallengeEndGame(std::string_view challengeId, std::string_view goalId) {
    Send("IChallengeEvent:OnBrokeChallenge:", challengeId, goalId, ":endGame");
}
