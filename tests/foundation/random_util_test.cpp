/*
 * Checks RandomUtil::Shuffle by its results and by what it takes from the generator. Equal seeds
 * must repeat an order, all six orders of three items must turn up about equally often, and a list
 * with nothing to reorder must cost no draw. The tests pass their own seeded generators, except
 * the last, which leaves the argument out and watches the shared one change.
 */
#include "foundation/random_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

TEST(RandomUtilTest, AShuffleIsAPermutationThatASeedRepeats) {
    const std::vector<int> original = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<int> a = original, b = original;
    std::mt19937 r1(42), r2(42);
    RandomUtil::Shuffle(a, &r1);
    RandomUtil::Shuffle(b, &r2);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), original.begin()));
    // Holds for this seed, not for any: an unchanged order is a legal result, once in 3,628,800
    // for ten items.
    EXPECT_NE(a, original);
}

TEST(RandomUtilTest, EveryOrderCanComeOutAndAboutEquallyOften) {
    // An item may stay where it is: a shuffle that always moves every item misses orders.
    std::mt19937 random(7);
    std::map<std::string, int> seen;
    const int rounds = 6000;
    for (int i = 0; i < rounds; ++i) {
        std::string s = "abc";
        std::vector<char> v(s.begin(), s.end());
        RandomUtil::Shuffle(v, &random);
        ++seen[std::string(v.begin(), v.end())];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        // 6000 rounds over 6 orders expect 1000 each, so counts from 801 to 1199 pass.
        EXPECT_GT(count, rounds / 6 - 200) << order;
        EXPECT_LT(count, rounds / 6 + 200) << order;
    }
}

TEST(RandomUtilTest, ShortListsDrawNothing) {
    std::mt19937 random(3), untouched(3);
    std::vector<std::string> one = {"only"};
    std::vector<std::string> none;
    RandomUtil::Shuffle(one, &random);
    RandomUtil::Shuffle(none, &random);
    EXPECT_EQ(one, std::vector<std::string>{"only"});
    // Engines compare by state, so even one draw would show.
    EXPECT_EQ(random, untouched);
}

TEST(RandomUtilTest, WithoutASourceTheSharedOneIsUsed) {
    std::vector<int> v = {1, 2, 3, 4, 5, 6, 7, 8};
    // A copy, since the shared engine itself changes during the call.
    const std::mt19937 before = RandomUtil::Shared();
    RandomUtil::Shuffle(v);
    EXPECT_NE(RandomUtil::Shared(), before);
    EXPECT_TRUE(std::is_permutation(v.begin(), v.end(), std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}.begin()));
}
