#pragma once
// The cached promotional banner feed and the banners already clicked.
#include <memory>
#include <string_view>

class CloudAdsBannerCollection;

class IAdsBannerCacheStore {
public:
    virtual ~IAdsBannerCacheStore() = default;
    virtual void MarkClicked(std::string_view bannerId) = 0;
    virtual bool IsClicked(std::string_view bannerId) = 0;
    // The cached collection; an empty, expired one when nothing usable is cached.
    virtual std::unique_ptr<CloudAdsBannerCollection> LoadCollection() = 0;
    virtual void SaveCollection(const CloudAdsBannerCollection& collection) = 0;
};
