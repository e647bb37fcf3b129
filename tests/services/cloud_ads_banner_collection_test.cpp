#include "services/cloud_ads_banner_collection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "services/empty_cloud_ads_banner_collection.h"

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::system_clock;

namespace {

// A whole minute in local time, as saved dates are written.
system_clock::time_point At(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&t));
}

}  // namespace

TEST(CloudAdsBannerCollectionTest, ExpiresOnceADayOld) {
    const auto saved = At(2024, 3, 5, 14, 7);
    struct Case {
        const char* savedDate;
        system_clock::duration later;
        bool expired;
    };
    const Case cases[] = {
        {"03/05/2024 14:07", hours(23), false},
        {"03/05/2024 14:07", hours(23) + minutes(59), false},
        {"03/05/2024 14:07", hours(24), true},
        {"03/05/2024 14:07", hours(24 * 40), true},
        {"", hours(24 * 400), false},  // undated: never expires
        {"yesterday", hours(0), true},  // not a date: expired
        {"13/45/2024 99:99", hours(0), true},
        {"03/05/2024 14:07 and more", hours(0), true},
        {"12/30/1013 10:00", hours(0), true},  // centuries off: no save date (and past the clock's range)
        {"12/30/9013 10:00", hours(0), true},
    };
    for (const Case& c : cases) {
        CloudAdsBannerCollection collection;
        collection.savedDate = c.savedDate;
        EXPECT_EQ(collection.ExpiredAt(saved + c.later), c.expired) << c.savedDate;
    }
}

TEST(CloudAdsBannerCollectionTest, ANewOneIsDatedNowAndTheEmptyOneIsAlwaysExpired) {
    const auto now = system_clock::now();
    CloudAdsBannerCollection fresh;
    // Dated to the minute it was made (whichever side of a minute's turn it fell).
    EXPECT_FALSE(fresh.ExpiredAt(now + hours(23)));
    EXPECT_TRUE(fresh.ExpiredAt(now + hours(24)));
    EXPECT_FALSE(fresh.Expired());
    EXPECT_FALSE(fresh.banners.has_value());
    EXPECT_TRUE(EmptyCloudAdsBannerCollection().Expired());
}

TEST(CloudAdsBannerCollectionTest, DecodingWritesOnlyWhatTheReplyCarries) {
    const auto now = system_clock::now();
    auto c = CloudAdsBannerCollection::FromJson(
        R"({"banners":[{"id":"b1","adsId":"support","url":5}],"bannerOrders":["b1",3,"b2"]})");
    ASSERT_NE(c, nullptr);
    // No date in the reply: dated as it was decoded.
    EXPECT_FALSE(c->ExpiredAt(now + hours(23)));
    EXPECT_TRUE(c->ExpiredAt(now + hours(24)));
    ASSERT_TRUE(c->banners.has_value());
    ASSERT_EQ(c->banners->size(), 1u);
    EXPECT_EQ((*c->banners)[0].adsId, "support");
    EXPECT_EQ((*c->banners)[0].url, "");  // a number is no text
    EXPECT_EQ(c->bannerOrders, (std::vector<std::string>{"b1", "b2"}));

    std::string error;
    EXPECT_EQ(CloudAdsBannerCollection::FromJson("[]", &error), nullptr);
    EXPECT_EQ(error, "not a JSON object");
    EXPECT_EQ(CloudAdsBannerCollection::FromJson("{", &error), nullptr);
    EXPECT_EQ(error, "not JSON");
}
