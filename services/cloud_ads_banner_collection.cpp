#include "services/cloud_ads_banner_collection.h"

#include <cstdio>
#include <ctime>

#include "foundation/common_extensions.h"

namespace {

// "MM/dd/yyyy HH:mm" in local time; nothing when the text is not that.
std::optional<std::chrono::system_clock::time_point> ParseDate(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, used = 0;
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d%n", &month, &day, &year, &hour, &minute, &used) != 5 ||
        used != static_cast<int>(text.size()))
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || hour < 0 || minute < 0)
        return std::nullopt;
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

}  // namespace

CloudAdsBannerCollection::CloudAdsBannerCollection()
    : savedDate(CommonExtensions::ToDateText(std::chrono::system_clock::now())) {}

bool CloudAdsBannerCollection::Expired() const { return ExpiredAt(std::chrono::system_clock::now()); }

bool CloudAdsBannerCollection::ExpiredAt(std::chrono::system_clock::time_point now) const {
    if (savedDate.empty()) return false;
    const auto saved = ParseDate(savedDate);
    if (!saved) return true;
    return now - *saved >= std::chrono::hours(24);
}

engine::Json CloudAdsBannerCollection::ToJsonObject() const {
    engine::Json j = engine::Json::object();
    if (banners) {
        engine::Json list = engine::Json::array();
        for (const auto& b : *banners) list.push_back(b.ToJsonObject());
        j["banners"] = std::move(list);
    } else {
        j["banners"] = nullptr;
    }
    j["bannerOrders"] = bannerOrders;
    j["savedDate"] = savedDate;
    return j;
}

std::unique_ptr<CloudAdsBannerCollection> CloudAdsBannerCollection::FromJson(std::string_view text,
                                                                             std::string* error) {
    const engine::Json json = engine::Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        if (error) *error = json.is_discarded() ? "not JSON" : "not a JSON object";
        return nullptr;
    }
    auto c = std::make_unique<CloudAdsBannerCollection>();
    if (auto it = json.find("banners"); it != json.end() && it->is_array()) {
        c->banners.emplace();
        for (const auto& b : *it) c->banners->push_back(RawCloudAdsBanner::FromJsonObject(b));
    }
    if (auto it = json.find("bannerOrders"); it != json.end() && it->is_array()) {
        for (const auto& v : *it)
            if (v.is_string()) c->bannerOrders.push_back(v.get<std::string>());
    }
    if (auto it = json.find("savedDate"); it != json.end() && it->is_string()) c->savedDate = it->get<std::string>();
    return c;
}
