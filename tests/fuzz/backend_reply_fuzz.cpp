// The backend's banner list and the country lookup, as their servers answer them.
#include "services/banner_ads.h"
#include "services/geo_country.h"
#include "services/gs_rest_api.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::Text(data, size));
    // The text must read as a reply, and the reply must hold a list, before that list is
    // dereferenced below.
    if (auto reply = GSHelper::ReadAdsReply(text); reply && reply->list) {
        const std::string gameId = "com.beatduelstudio.beatduel.Android";
        for (const char* slot : {"home-fullscreen", "home-banner", "result-Summer Fest", "FrcUpdt"})
            (void)BannerAds::ChooseEntry(*reply->list, gameId, slot);
        (void)BannerAds::WeekBanners(*reply->list, {"Week 1"});
    }
    // The country reader gets the same text whether or not it read as a banner reply.
    bool ok = false;
    std::string code;
    GeoCountry::ReadReply(text, ok, code);
    return 0;
}
