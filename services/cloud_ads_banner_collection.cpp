/*
 * Holds the feed's raw banners with their preferred order and save date, and answers which banner
 * a slot should show. FromJson and ToJsonObject carry it to and from text, keeping the date so
 * that a stored copy goes on ageing. All turns the raw entries into typed banners on each call,
 * and GetBannerOf filters and ranks those. Expired compares the save date with the system clock.
 */
#include "services/cloud_ads_banner_collection.h"

#include <chrono>
#include <ctime>

#include "engine/log/log.h"
#include "foundation/common_extensions.h"
#include "foundation/resource_utils.h"

namespace {

// The saved date ("MM/dd/yyyy HH:mm", local time) as a moment; nothing when it is no date.
std::optional<std::chrono::system_clock::time_point> ParseDate(const std::string& text) {
    const std::optional<ResourceUtils::Date> date = ResourceUtils::TryParseDate(text);
    if (!date) return std::nullopt;
    // Rounding down to the day leaves the time of day as the remainder, which floor keeps from
    // going negative for dates before 1970.
    const auto day = std::chrono::floor<std::chrono::days>(*date);
    const std::chrono::year_month_day ymd{day};
    const std::chrono::hh_mm_ss time{*date - day};
    std::tm local{};
    local.tm_year = static_cast<int>(ymd.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    local.tm_hour = static_cast<int>(time.hours().count());
    local.tm_min = static_cast<int>(time.minutes().count());
    local.tm_sec = static_cast<int>(time.seconds().count());
    // A negative value makes mktime work out whether daylight saving applies on that date.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    // The clock counts nanoseconds: a date centuries away does not fit it, and is no save date anyway.
    constexpr std::time_t kCenturies = 250LL * 365 * 24 * 3600;
    // The limit is 250 years of 365 days either side of 1970, inside the roughly 292 years that
    // 64-bit nanoseconds can hold.
    if (t < -kCenturies || t > kCenturies) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

}  // namespace

// A new collection counts as saved now, so a feed without "savedDate" starts its 24 hours when it
// is decoded.
CloudAdsBannerCollection::CloudAdsBannerCollection()
    : savedDate(CommonExtensions::ToDateText(std::chrono::system_clock::now())) {}

bool CloudAdsBannerCollection::Expired() const { return ExpiredAt(std::chrono::system_clock::now()); }

bool CloudAdsBannerCollection::ExpiredAt(std::chrono::system_clock::time_point now) const {
    // An empty date never expires, while text that cannot be read as a date expires at once.
    if (savedDate.empty()) return false;
    const auto saved = ParseDate(savedDate);
    if (!saved) return true;
    // Exactly 24 hours counts as expired. A saved date in the future gives a negative age and does
    // not.
    return now - *saved >= std::chrono::hours(24);
}

std::vector<std::unique_ptr<CloudAdsBanner>> CloudAdsBannerCollection::All() const {
    std::vector<std::unique_ptr<CloudAdsBanner>> out;
    if (!banners) return out;
    for (const RawCloudAdsBanner& raw : *banners) {
        std::string error;
        if (auto b = CloudAdsBanner::FromRaw(raw, &error)) {
            out.push_back(std::move(b));
        } else {
            // A banner of an unknown slot is logged and left out; the rest keep their feed order.
            engine::Log::Error(error);
        }
    }
    return out;
}

std::unique_ptr<CloudAdsBanner> CloudAdsBannerCollection::GetBannerOf(std::string_view slot,
                                                                      const BannerClickedQuery& clicked) const {
    std::vector<std::unique_ptr<CloudAdsBanner>> candidates;
    // Clicked banners drop out before the ranking, so the order list cannot bring them back.
    // Without a query none count as clicked.
    for (auto& b : All())
        if (b->Slot() == slot && !(clicked && clicked(b->Id))) candidates.push_back(std::move(b));
    // The order list is the outer loop, so its first id with a candidate wins: for candidates a,
    // b, c and order x, c, a the result is c.
    for (const std::string& id : bannerOrders)
        for (auto& b : candidates)
            if (b->Id == id) return std::move(b);
    // With no listed id among the candidates, the first in feed order is used. If none are left,
    // the caller gets an EmptyBanner, so the result is never null.
    if (!candidates.empty()) return std::move(candidates.front());
    return std::make_unique<EmptyBanner>();
}

engine::Json CloudAdsBannerCollection::ToJsonObject() const {
    engine::Json j = engine::Json::object();
    if (banners) {
        engine::Json list = engine::Json::array();
        for (const auto& b : *banners) list.push_back(b.ToJsonObject());
        j["banners"] = std::move(list);
    } else {
        // Null keeps an absent list distinct from an empty one, and FromJson reads it back as
        // absent.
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
    // The error text is written only on failure; from here on wrong parts are skipped and the
    // result is not null.
    auto c = std::make_unique<CloudAdsBannerCollection>();
    if (auto it = json.find("banners"); it != json.end() && it->is_array()) {
        c->banners.emplace();
        for (const auto& b : *it) c->banners->push_back(RawCloudAdsBanner::FromJsonObject(b));
    }
    if (auto it = json.find("bannerOrders"); it != json.end() && it->is_array()) {
        for (const auto& v : *it)
            if (v.is_string()) c->bannerOrders.push_back(v.get<std::string>());
    }
    // Replaces the time set by the constructor, so reading a stored copy does not make it fresh
    // again.
    if (auto it = json.find("savedDate"); it != json.end() && it->is_string()) c->savedDate = it->get<std::string>();
    return c;
}
