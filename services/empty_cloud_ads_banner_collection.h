#pragma once
// An empty cache: no banners, and always expired, so the feed is asked again.
#include "services/cloud_ads_banner_collection.h"

class EmptyCloudAdsBannerCollection : public CloudAdsBannerCollection {
public:
    bool Expired() const override { return true; }
};
