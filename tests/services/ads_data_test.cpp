// The ad units' ids: read from the resources once for the run; a broken or
// missing record leaves the ids empty.
#include "services/ads_data.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

// Checks how ad unit records are parsed from text, then that the game's own record is complete.
// The first test feeds Parse small JSON strings and compares its result and fields; the second
// goes through the shared instance and so runs on the engine fixture.
TEST(AdsDataTest, ARecordReadsItsStringsAndLeavesTheRestEmpty) {
    struct Case {
        const char* text;
        bool ok;
        const char* banner;
        const char* fallbackReward;
        size_t mappingKeys;
    } cases[] = {
        {R"({"primary_banner_id":"b1","fallback_full_reward_id":"r9"})", true, "b1", "r9", 0},
        {R"({"primary_banner_id":7,"fallback_full_reward_id":null})", true, "", "", 0},
        {R"({"mappingKeys":[{"key":"k","notKey":"n","mappingKey":"m"},3]})", true, "", "", 1},
        {R"([1,2])", false, "", "", 0},
        {R"({"primary_banner_id":"b1")", false, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AdsData data;
        // A marker that tells the two outcomes apart: a rejected text must leave it alone, while
        // an accepted record whose id is the number 7 must replace it with an empty string.
        data.primary_banner_id = "before";
        EXPECT_EQ(AdsData::Parse(c.text, data), c.ok);
        if (!c.ok) {
            EXPECT_EQ(data.primary_banner_id, "before") << "nothing read";
            continue;
        }
        EXPECT_EQ(data.primary_banner_id, c.banner);
        EXPECT_EQ(data.fallback_full_reward_id, c.fallbackReward);
        // Stops the test on a mismatch, since element 0 is read next. The array holding one object
        // and the number 3 must yield one entry.
        ASSERT_EQ(data.mappingKeys.size(), c.mappingKeys);
        if (c.mappingKeys) {
            EXPECT_EQ(data.mappingKeys[0].mappingKey, "m");
        }
    }
}

class AdsDataGameTest : public testing_support::EngineTest {};

TEST_F(AdsDataGameTest, TheGamesOwnRecordNamesEveryUnit) {
    const AdsData& data = AdsData::ins();
    EXPECT_EQ(&data, &AdsData::ins()) << "one record for the run";
    for (const std::string* id : {&data.primary_banner_id, &data.primary_full_video_id, &data.primary_reward_video_id,
                                  &data.primary_reward_full_id, &data.primary_app_open_ad_id, &data.fallback_game_id,
                                  &data.fallback_full_video_id, &data.fallback_full_reward_id})
        EXPECT_FALSE(id->empty());
}
