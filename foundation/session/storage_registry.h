#pragma once
// The one door to the small stores: each is made on its first request and the
// same one is handed out for the rest of the run. The menus' side calls the
// game-progress and banner-cache slots GamePrefs() and AdsBannerCache().
#include <memory>

#include "foundation/i_achievement_storage.h"
#include "foundation/i_challenge_storage.h"
#include "foundation/i_game_prefs_store.h"
#include "foundation/i_text_file_writer.h"
#include "foundation/session/i_ads_banner_cache_store.h"

class StorageRegistry {
public:
    static StorageRegistry& Instance();

    IChallengeStorage& ChallengeStorage();
    IAchievementStorage& AchievementStorage();
    IAdsBannerCacheStore& AdsBannerCacheStore();
    IGamePrefsStore& GamePrefsStore();
    ITextFileWriter& TextFileWriter();

private:
    StorageRegistry() = default;

    std::unique_ptr<IChallengeStorage> challengeStorage_;
    std::unique_ptr<IAchievementStorage> achievementStorage_;
    std::unique_ptr<IAdsBannerCacheStore> adsBannerCacheStore_;
    std::unique_ptr<IGamePrefsStore> gamePrefsStore_;
    std::unique_ptr<ITextFileWriter> textFileWriter_;
};
