/*
 * A click on slot "support" is sent as the design event "BannerAds:Click-support".
 */
#include "services/banner_ads_event_tracker.h"

#include <string>

#include "engine/services/analytics_sink.h"

void BannerAdsEventTracker::OnBannerClicked(std::string_view adsId) {
    engine::AnalyticsSink::Get().Design("BannerAds:Click-" + std::string(adsId));
}
