// The promotional banner feed, as its server answers it.
#include "services/cloud_ads_banner_collection.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    (void)CloudAdsBannerCollection::FromJson(fuzz::Text(data, size), &error);
    return 0;
}
