/*
 * Keeps the banner list as one JSON text and each click as its own integer key, so saving a new
 * list leaves the click marks alone. Loading returns a collection object even when the cache is
 * empty or unreadable.
 */
#include "foundation/session/ads_banner_cache_store.h"

#include <cstdint>
#include <string>

#include "engine/log/log.h"
#include "foundation/common_extensions.h"
#include "services/empty_cloud_ads_banner_collection.h"

void AdsBannerCacheStore::MarkClicked(std::string_view bannerId) { Set(kClickedPrefix + std::string(bannerId), 1); }

bool AdsBannerCacheStore::IsClicked(std::string_view bannerId) {
    return Get<int32_t>(kClickedPrefix + std::string(bannerId), 0) > 0;
}

std::unique_ptr<CloudAdsBannerCollection> AdsBannerCacheStore::LoadCollection() {
    const std::string text = Get<std::string>(kCollectionKey, "");
    // An empty cache is normal before the first save, so it returns here without the error logged
    // below.
    if (text.empty()) return std::make_unique<EmptyCloudAdsBannerCollection>();
    std::string error;
    if (auto collection = CloudAdsBannerCollection::FromJson(text, &error)) return collection;
    engine::Log::Error("The cached banner list could not be read (" + error + "); asking the feed again");
    return std::make_unique<EmptyCloudAdsBannerCollection>();
}

void AdsBannerCacheStore::SaveCollection(const CloudAdsBannerCollection& collection) {
    Set(kCollectionKey, CommonExtensions::ToJson(collection));
}
