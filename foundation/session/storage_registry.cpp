#include "foundation/session/storage_registry.h"

#include "foundation/game_prefs_store.h"
#include "foundation/session/achievement_storage.h"
#include "foundation/session/ads_banner_cache_store.h"
#include "foundation/session/challenge_storage.h"
#include "foundation/text_file_writer.h"

namespace {

template <class Made, class Slot>
Slot& Lazy(std::unique_ptr<Slot>& slot) {
    if (!slot) slot = std::make_unique<Made>();
    return *slot;
}

}  // namespace

StorageRegistry& StorageRegistry::Instance() {
    static StorageRegistry registry;
    return registry;
}

// Inside the class the slot names hide the class names, hence the "::".
IChallengeStorage& StorageRegistry::ChallengeStorage() { return Lazy<::ChallengeStorage>(challengeStorage_); }
IAchievementStorage& StorageRegistry::AchievementStorage() { return Lazy<::AchievementStorage>(achievementStorage_); }
IAdsBannerCacheStore& StorageRegistry::AdsBannerCacheStore() {
    return Lazy<::AdsBannerCacheStore>(adsBannerCacheStore_);
}
IGamePrefsStore& StorageRegistry::GamePrefsStore() { return Lazy<::GamePrefsStore>(gamePrefsStore_); }
ITextFileWriter& StorageRegistry::TextFileWriter() { return Lazy<::TextFileWriter>(textFileWriter_); }
