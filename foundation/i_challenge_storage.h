#pragma once
// What the challenge road map keeps per (challenge, goal): passed, and passed
// by watching a rewarded advertisement. The menus' side names these
// SetGotOver, IsChallengeGotOver, SetGotOverByAds, IsGotOverByAds, ClearGotOverByAds.
#include <string_view>

class IChallengeStorage {
public:
    virtual ~IChallengeStorage() = default;

    virtual void SetGetOver(std::string_view challengeId, std::string_view achievementId) = 0;
    // True only for a stored 1.
    virtual bool IsGetOver(std::string_view challengeId, std::string_view achievementId) = 0;
    virtual void SetGetOverByAds(std::string_view challengeId, std::string_view achievementId) = 0;
    virtual bool IsGetOverByAds(std::string_view challengeId, std::string_view achievementId) = 0;
    virtual void ClearGetOverByAds(std::string_view challengeId, std::string_view achievementId) = 0;
};
