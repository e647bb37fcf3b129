// The promotional banner feed, as its server answers it, and the slots' choice from it.
#include "services/cloud_ads_banner_collection.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto collection = CloudAdsBannerCollection::FromJson(fuzz::Text(data, size), &error);
    if (!collection) return 0;
    (void)collection->Expired();
    auto clicked = [](const std::string& id) { return !id.empty() && id[0] == 'x'; };
    (void)collection->GetBanner<HomeFullScreenAdsBanner>(clicked);
    (void)collection->GetBanner<HomeAdsBanner>(clicked);
    (void)collection->GetBanner<SupportAdsBanner>(nullptr);
    return 0;
}
