/*
 * Declares two kinds of mark for a challenge and achievement pair, both addressed through Key. The
 * mark under kGetOverByAdsPrefix can be cleared again; the other has no clearing call here.
 */
#pragma once
// The challenge store over the preferences store (saved with the store, not at once).
#include <string>
#include <string_view>

#include "foundation/i_challenge_storage.h"
#include "foundation/prefs_store.h"

class ChallengeStorage : public PrefsStore, public IChallengeStorage {
public:
    static constexpr const char* kGetOverPrefix = "ChallengeStorage_GetOver_";
    // The two prefixes differ right after GetOver, so the same pair of ids never shares a key
    // between them.
    static constexpr const char* kGetOverByAdsPrefix = "ChallengeStorage_GetOverByAds_";

    // prefix + challengeId + "_" + achievementId.
    static std::string Key(std::string_view prefix, std::string_view challengeId, std::string_view achievementId);

    void SetGetOver(std::string_view challengeId, std::string_view achievementId) override;
    bool IsGetOver(std::string_view challengeId, std::string_view achievementId) override;
    void SetGetOverByAds(std::string_view challengeId, std::string_view achievementId) override;
    bool IsGetOverByAds(std::string_view challengeId, std::string_view achievementId) override;
    void ClearGetOverByAds(std::string_view challengeId, std::string_view achievementId) override;
};
