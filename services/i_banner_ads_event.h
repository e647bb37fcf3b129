#pragma once
// Promotional banner clicks as the analytics service sees them.
#include <string_view>

class IBannerAdsEvent {
public:
    virtual ~IBannerAdsEvent() = default;

    virtual void OnBannerClicked(std::string_view adsId) = 0;
};
