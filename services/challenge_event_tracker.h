/*
 * Implements the challenge event interface without any state, so one object can serve every
 * challenge. The ids come as views that are copied into the event name during the call, so callers
 * need not keep them alive afterwards.
 */
#pragma once
// Sends challenge goal events to the analytics service.
#include "services/i_challenge_event.h"

class ChallengeEventTracker : public IChallengeEvent {
public:
    void OnStartedChallenge(std::string_view challengeId, std::string_view goalId) override;
    void OnChallengeCollected(std::string_view challengeId, std::string_view goalId) override;
    void OnWatchAdsToGetOver(std::string_view challengeId, std::string_view goalId) override;
    void OnWatchAdsToPlay(std::string_view challengeId, std::string_view goalId) override;
    void OnChallengeFailed(std::string_view challengeId, std::string_view goalId) override;
    void OnBrokeChallengePlaying(std::string_view challengeId, std::string_view goalId) override;
    void OnBrokeChallengeEndGame(std::string_view challengeId, std::string_view goalId) override;
};
