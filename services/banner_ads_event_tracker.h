#pragma once
// Sends promotional banner clicks to the analytics service.
#include "services/i_banner_ads_event.h"

class BannerAdsEventTracker : public IBannerAdsEvent {
public:
    void OnBannerClicked(std::string_view adsId) override;
};
