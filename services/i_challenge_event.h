#pragma once
// Challenge goals as the analytics service sees them: each event names the
// challenge and the goal.
#include <string_view>

class IChallengeEvent {
public:
    virtual ~IChallengeEvent() = default;

    virtual void OnStartedChallenge(std::string_view challengeId, std::string_view goalId) = 0;
    virtual void OnChallengeCollected(std::string_view challengeId, std::string_view goalId) = 0;
    virtual void OnWatchAdsToGetOver(std::string_view challengeId, std::string_view goalId) = 0;
    virtual void OnWatchAdsToPlay(std::string_view challengeId, std::string_view goalId) = 0;
    virtual void OnChallengeFailed(std::string_view challengeId, std::string_view goalId) = 0;
    // The goal broke while the song was playing, or when it ended.
    virtual void OnBrokeChallengePlaying(std::string_view challengeId, std::string_view goalId) = 0;
    virtual void OnBrokeChallengeEndGame(std::string_view challengeId, std::string_view goalId) = 0;
};
