/*
 * Checks how SortingLayers keeps names, fixed ids and changeable ranks apart. IdOf adds a name it
 * hasn't met, SetOrder rearranges the ranks, and Rank, Find and NameOf read the result.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/render/sorting_layers.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

// The layer table is static, so it is reset on both sides of each test.
class SortingLayersTest : public testing::Test {
protected:
    void SetUp() override { SortingLayers::Reset(); }
    void TearDown() override { SortingLayers::Reset(); }
};

TEST_F(SortingLayersTest, OrdersAreSetBottomToTopWithDefaultFirstUnlessPlaced) {
    struct Case {
        Names known;  // layers met before the order is set
        Names order;
        Names expected;
    };
    const Case cases[] = {
        {{}, {}, {"Default"}},
        {{}, {"Back", "Default", "Front"}, {"Back", "Default", "Front"}},
        {{}, {"Back", "Front"}, {"Default", "Back", "Front"}},
        // Known layers left out keep their relative order above the listed ones.
        {{"Ui", "Fx"}, {"Front"}, {"Default", "Front", "Ui", "Fx"}},
        {{"Ui", "Fx"}, {"Fx", "Default"}, {"Fx", "Default", "Ui"}},
        {{}, {"Front", "Front", "Default"}, {"Front", "Default"}},  // repeats count once
    };
    for (const Case& c : cases) {
        SortingLayers::Reset();
        // Asking for the id of a layer outside the order logs a warning; this capture takes those
        // in.
        LogCapture quiet;
        // IdOf is called for its side effect of making the layer known. With Ui and Fx known, the
        // order Fx, Default puts Ui last, at rank 2.
        for (const auto& n : c.known) SortingLayers::IdOf(n);
        SortingLayers::SetOrder(c.order);
        EXPECT_EQ(SortingLayers::Order(), c.expected);
        for (size_t r = 0; r < c.expected.size(); ++r)
            EXPECT_EQ(SortingLayers::Rank(SortingLayers::Find(c.expected[r])), static_cast<int>(r)) << c.expected[r];
    }
}

TEST_F(SortingLayersTest, IdsSurviveReorderingAndUnknownNamesWarnOnce) {
    LogCapture log;
    const int front = SortingLayers::IdOf("Front");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sorting layer 'Front' is not in the order"));
    EXPECT_EQ(SortingLayers::IdOf("Front"), front);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_GT(SortingLayers::Rank(front), SortingLayers::Rank(SortingLayers::kDefaultId));
    SortingLayers::SetOrder({"Front", "Default"});
    EXPECT_EQ(SortingLayers::NameOf(front), "Front");
    // Front moves from above Default to below it, yet the id obtained earlier still names it.
    EXPECT_LT(SortingLayers::Rank(front), SortingLayers::Rank(SortingLayers::kDefaultId));
    // Find reports an unknown name as -1 where IdOf would add it, and an unknown id reads as
    // Default.
    EXPECT_EQ(SortingLayers::Find("Nowhere"), -1);
    EXPECT_EQ(SortingLayers::NameOf(99), "Default");
}

}  // namespace
