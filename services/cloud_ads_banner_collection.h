#pragma once
// The promotional banner feed as received and as cached: the raw banners, the
// ids in order of preference, and when the collection was made. The typed
// banners and the choice per slot build on this record.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/resources.h"
#include "foundation/i_json_record.h"
#include "services/cloud_ads_banner.h"
#include "services/raw_cloud_ads_banner.h"

class CloudAdsBannerCollection : public IJsonRecord {
public:
    // Absent until a reply carries them.
    std::optional<std::vector<RawCloudAdsBanner>> banners;
    std::vector<std::string> bannerOrders;
    // Local time of creation, "MM/dd/yyyy HH:mm".
    std::string savedDate;

    CloudAdsBannerCollection();

    // A day old or more, or dated with text that is no date; never without a date.
    virtual bool Expired() const;
    bool ExpiredAt(std::chrono::system_clock::time_point now) const;

    // The banners typed, in feed order; one of no slot is logged and left out.
    std::vector<std::unique_ptr<CloudAdsBanner>> All() const;
    // The slot's banner: of class T and not clicked, the first named by bannerOrders, else the
    // first in feed order; an EmptyBanner when there is none.
    template <class T>
    std::unique_ptr<CloudAdsBanner> GetBanner(const BannerClickedQuery& clicked) const {
        return GetBannerOf(T::kSlot, clicked);
    }
    std::unique_ptr<CloudAdsBanner> GetBannerOf(std::string_view slot, const BannerClickedQuery& clicked) const;

    engine::Json ToJsonObject() const override;
    // A new collection with the members the JSON carries written over it (so a
    // reply without savedDate is dated now). Absent, with the reason, when the
    // text is not a JSON object.
    static std::unique_ptr<CloudAdsBannerCollection> FromJson(std::string_view text, std::string* error = nullptr);
};
