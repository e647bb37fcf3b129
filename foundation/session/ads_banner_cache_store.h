#pragma once
// The banner feed cache over the preferences store (saved with the store, not at once).
#include "foundation/prefs_store.h"
#include "foundation/session/i_ads_banner_cache_store.h"

class AdsBannerCacheStore : public PrefsStore, public IAdsBannerCacheStore {
public:
    static constexpr const char* kCollectionKey = "AdsBannersCacheKey";
    static constexpr const char* kClickedPrefix = "BannerClickedKey_";

    void MarkClicked(std::string_view bannerId) override;
    bool IsClicked(std::string_view bannerId) override;
    // A cache that no longer reads (a cut write, an older layout) is logged and
    // counts as empty, so the next feed request replaces it.
    std::unique_ptr<CloudAdsBannerCollection> LoadCollection() override;
    void SaveCollection(const CloudAdsBannerCollection& collection) override;
};
