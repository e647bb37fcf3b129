#pragma once
// A promotional banner slot. Stand-in: the week banners shared by every
// slot, which the story week list shows after the game's own weeks, and the
// slot's filling with one entry. The feed that fills them comes later; until
// then there are none.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "services/banner_data.h"

class BannerAds : public engine::Component {
public:
    static inline std::vector<BannerData> listWeekBanner;

    // The slot's name; the feed uses it in file names and addresses, so it keeps to [a-z0-9-].
    std::string id;
    // The entry the slot shows.
    BannerData data;

    void SetData(const BannerData& entry) { data = entry; }
};
