/*
 * Stores two separate marks for each pair of challenge and achievement as integers in the
 * preferences store. Only the value 1 reads as set, so a mark that was never written and one
 * cleared to 0 look the same.
 */
#include "foundation/session/challenge_storage.h"

#include <cstdint>

std::string ChallengeStorage::Key(std::string_view prefix, std::string_view challengeId,
                                  std::string_view achievementId) {
    // With kGetOverPrefix, challenge c1 and achievement a2 this gives
    // ChallengeStorage_GetOver_c1_a2. Writers and readers must pass the ids in the same order.
    return std::string(prefix) + std::string(challengeId) + "_" + std::string(achievementId);
}

void ChallengeStorage::SetGetOver(std::string_view challengeId, std::string_view achievementId) {
    Set(Key(kGetOverPrefix, challengeId, achievementId), 1);
}

bool ChallengeStorage::IsGetOver(std::string_view challengeId, std::string_view achievementId) {
    return Get<int32_t>(Key(kGetOverPrefix, challengeId, achievementId), 0) == 1;
}

void ChallengeStorage::SetGetOverByAds(std::string_view challengeId, std::string_view achievementId) {
    Set(Key(kGetOverByAdsPrefix, challengeId, achievementId), 1);
}

bool ChallengeStorage::IsGetOverByAds(std::string_view challengeId, std::string_view achievementId) {
    return Get<int32_t>(Key(kGetOverByAdsPrefix, challengeId, achievementId), 0) == 1;
}

void ChallengeStorage::ClearGetOverByAds(std::string_view challengeId, std::string_view achievementId) {
    Set(Key(kGetOverByAdsPrefix, challengeId, achievementId), 0);
}
