// The lucky star: when it comes, how it hops, what a touch catches and how long
// its boost lasts.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>

#include "progress/boost/lucky_item_manager.h"

namespace {

// The level as the manager sees it, with fields the tests set between calls. Its clock is moved by
// hand and apart from the time passed to Step, so a star can fall without its boost running out,
// and a boost can end without the star moving.
class FakeLevel : public LuckyItemLevel {
public:
    bool hasBar = true;
    float health = 100;
    float maxHealth = 100;
    double now = 0;

    bool HasHealthBar() const override { return hasBar; }
    float Health() const override { return health; }
    float MaxHealth() const override { return maxHealth; }
    // Lanes 0 to 3 lie at x -3, -1, 1 and 3, two units apart.
    float LaneX(int lane) const override { return -3 + 2 * static_cast<float>(lane); }
    float NoteSpeed() const override { return 4; }
    double Now() const override { return now; }
};

class LuckyItemsTest : public testing::Test {
protected:
    // Sets a boost of 5 seconds, a rate of 1 that doubles the score, and a hop on every second
    // beat; the worked numbers below rest on these. The plain pointer is taken before the move,
    // which hands the controller to the manager.
    LuckyItemsTest() : manager(level, &random) {
        auto star = std::make_unique<LuckyStarItemController>();
        star->itemInfo.timeActivating = 5;
        star->itemInfo.scoreBoostRate = 1;
        star->itemPrefab.numBpmChangeLane = 2;
        controller = star.get();
        manager.luckyItemsController.push_back(std::move(star));
    }

    // A star at a known place, as if it had just fallen there.
    LuckyStarItem& StarAt(float x, float y) {
        // Goes past the manager's chance roll. The lane stays the random one and need not match
        // the position, so tests that depend on the lane set it themselves.
        LuckyStarItem& star = controller->Generate(level, &random);
        star.position = {x, y, 0};
        return star;
    }

    // Order matters: manager is built from level and random, so both must be declared above it.
    FakeLevel level;
    std::mt19937 random{1234};
    LuckyItemManager manager;
    LuckyStarItemController* controller = nullptr;
};

// The share counts, not the points: 140 of 200 is 70 %, which is not above the upper band and
// gives 5. A maximum of 0 gives no chance, where no share could be worked out.
TEST_F(LuckyItemsTest, SpawnChanceFollowsTheHealthBand) {
    struct Case {
        bool hasBar;
        float health, maxHealth;
        int percent;
    };
    // Bands at 70 % and 30 %, each needing health strictly above it.
    const Case cases[] = {
        {true, 71, 100, 2}, {true, 70, 100, 5}, {true, 31, 100, 5}, {true, 30, 100, 10},
        {true, 0, 100, 10}, {true, 140, 200, 5}, {false, 50, 100, 0}, {true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        level.hasBar = c.hasBar;
        level.health = c.health;
        level.maxHealth = c.maxHealth;
        EXPECT_EQ(controller->SpawnProbability(level), c.percent) << c.health << "/" << c.maxHealth << " bar " << c.hasBar;
    }
}

TEST_F(LuckyItemsTest, HealthLossesMakeStarsAtTheBandsRate) {
    // With a fixed seed the count is fixed too; the margin only keeps the test
    // off the seed's exact draws while still telling 2 %, 5 % and 10 % apart.
    struct Case {
        float health;
        int percent;
    };
    for (const Case c : {Case{90, 2}, Case{50, 5}, Case{10, 10}}) {
        controller->generatedCount = 0;
        level.health = c.health;
        const int losses = 4000;
        for (int i = 0; i < losses; ++i) manager.GenerateLuckyItem(LuckyItemType::LuckyStar);
        const int expected = losses * c.percent / 100;
        // Expected are 80, 200 and 400 stars with margins of 30, 60 and 110. The accepted ranges,
        // 50 to 110, 140 to 260 and 290 to 510, do not overlap, so a neighbouring band's rate does
        // not pass.
        EXPECT_NEAR(controller->generatedCount, expected, expected / 4 + 10) << "health " << c.health;
    }
}

TEST_F(LuckyItemsTest, ItemLimitHoldsForTheWholeLevel) {
    controller->probability_hp1 = 100;
    controller->itemInfo.numberItemMax = 1;
    for (int i = 0; i < 20; ++i) {
        manager.GenerateLuckyItem(LuckyItemType::LuckyStar);
        // Even once the first star has gone, no second one comes.
        controller->items.front()->isStarted = false;
    }
    EXPECT_EQ(controller->generatedCount, 1);

    controller->itemInfo.numberItemMax = -1;
    for (int i = 0; i < 20; ++i) manager.GenerateLuckyItem(LuckyItemType::LuckyStar);
    EXPECT_EQ(controller->generatedCount, 21);
}

TEST_F(LuckyItemsTest, NoChanceMeansNoStar) {
    level.hasBar = false;
    controller->probability_hp1 = controller->probability_hp2 = controller->probability_hp3 = 100;
    for (int i = 0; i < 50; ++i) manager.GenerateLuckyItem(LuckyItemType::LuckyStar);
    EXPECT_EQ(controller->generatedCount, 0);
    EXPECT_TRUE(controller->items.empty());
}

TEST_F(LuckyItemsTest, StarStartsAtTheTopOfARandomLaneAndFalls) {
    controller->probability_hp1 = 100;
    std::set<int> lanes;
    for (int i = 0; i < 200; ++i) {
        manager.GenerateLuckyItem(LuckyItemType::LuckyStar);
        const LuckyStarItem& star = *controller->items.back();
        EXPECT_EQ(star.position.x, level.LaneX(star.lane));
        EXPECT_EQ(star.position.y, LuckyStarItem::defaultPosY);
        EXPECT_EQ(star.velocity.y, -8);
        lanes.insert(star.lane);
    }
    EXPECT_EQ(lanes, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(LuckyItemsTest, StarHopsToANeighbourLaneEveryFewBeats) {
    LuckyStarItem& star = StarAt(0, 0);
    struct Case {
        int from;
        std::set<int> to;
    };
    for (const Case& c : {Case{0, {1}}, Case{3, {2}}, Case{1, {0, 2}}, Case{2, {1, 3}}}) {
        std::set<int> reached;
        for (int i = 0; i < 40; ++i) {
            star.lane = c.from;
            star.beatCounter = 0;
            manager.OnBeatTick();
            ASSERT_EQ(star.lane, c.from) << "hopped after one beat of two";
            manager.OnBeatTick();
            ASSERT_TRUE(c.to.count(star.lane)) << c.from << " -> " << star.lane;
            // The star stays at x 0, since nothing steps, so the sign follows the lanes and not
            // the distance: from lane 0 to 1 the target is -1, left of the star, and the speed is
            // still 3.
            EXPECT_EQ(star.velocity.x, star.lane > c.from ? 3 : -3);
            EXPECT_EQ(star.targetX, level.LaneX(star.lane));
            EXPECT_EQ(star.beatCounter, 0);
            reached.insert(star.lane);
        }
        EXPECT_EQ(reached, c.to) << "from " << c.from;
    }
}

TEST_F(LuckyItemsTest, StarSlidesToItsNewLaneThenKeepsFalling) {
    LuckyStarItem& star = StarAt(level.LaneX(0), 5);
    star.lane = 0;
    star.beatCounter = 1;
    manager.OnBeatTick();
    ASSERT_EQ(star.lane, 1);
    manager.Step(0.5f);  // 1.5 of the 2 units
    EXPECT_FLOAT_EQ(star.position.x, level.LaneX(0) + 1.5f);
    EXPECT_EQ(star.velocity.x, 3);
    // At 3 a second this makes 3 units in all, past the 2 between the lanes, so the slide ends
    // here.
    manager.Step(0.5f);
    EXPECT_EQ(star.velocity.x, 0);
    const float x = star.position.x;
    manager.Step(0.5f);
    EXPECT_EQ(star.position.x, x);
    // The fall goes on through slide and stop: 1.5 seconds at 8 a second make 12, from 5 down to
    // -7.
    EXPECT_FLOAT_EQ(star.position.y, 5 - 3 * 4);
}

TEST_F(LuckyItemsTest, StarEndsOnceBelowTheField) {
    LuckyStarItem& star = StarAt(0, -9);
    // At 8 a second this is 1 unit, from -9 to -10. 0.125 has an exact binary form, so the edge is
    // met without rounding.
    manager.Step(0.125f);  // exactly at the bottom edge: still falling
    EXPECT_TRUE(star.isStarted);
    manager.Step(0.01f);
    EXPECT_FALSE(star.isStarted);
    EXPECT_FALSE(star.visible);
    // A star that has ended no longer hops.
    for (int i = 0; i < 4; ++i) manager.OnBeatTick();
    EXPECT_EQ(star.beatCounter, 0);
}

TEST_F(LuckyItemsTest, TouchBoxIncludesItsEdges) {
    struct Case {
        float dx, dy;
        bool hit;
    };
    // A box and not a circle: the corner 2, 2 counts though it is about 2.83 away.
    const Case cases[] = {
        {0, 0, true},     {2.0f, 0, true},   {-2.0f, 0, true},  {2.01f, 0, false}, {-2.01f, 0, false},
        {0, 2.0f, true},  {0, -2.0f, true},  {0, 2.01f, false}, {2.0f, 2.0f, true}, {2.0f, -2.01f, false},
    };
    for (const Case& c : cases) {
        LuckyStarItem& star = StarAt(1, 0);
        EXPECT_EQ(manager.HandleTouch(1 + c.dx, c.dy, 0, false), c.hit) << c.dx << ", " << c.dy;
        star.isStarted = false;
    }
}

TEST_F(LuckyItemsTest, TouchCatchesTheStarNearestTheLine) {
    for (const bool downToUp : {false, true}) {
        // Both stars are 1.5 from the touch and within its reach, so only the direction decides:
        // the lower one is caught, or the upper one when the flag is set.
        LuckyStarItem& high = StarAt(0, 1.5f);
        LuckyStarItem& low = StarAt(0, -1.5f);
        ASSERT_TRUE(manager.HandleTouch(0, 0, 0, downToUp));
        LuckyStarItem& caught = downToUp ? high : low;
        LuckyStarItem& missed = downToUp ? low : high;
        EXPECT_TRUE(caught.isActivated) << "down to up " << downToUp;
        EXPECT_FALSE(missed.isActivated) << "down to up " << downToUp;
        missed.isStarted = false;
        level.now += 10;
        // Ten seconds outlast the boost of 5, and a step of no length ends it without moving
        // anything, which frees the stars for the second round.
        manager.Step(0);
    }
}

TEST_F(LuckyItemsTest, CaughtStarIsNotCaughtAgain) {
    EXPECT_FALSE(manager.HandleTouch(0, 0, 0, false)) << "no star";
    int flights = 0;
    manager.onActivate = [&](LuckyStarItem&) { ++flights; };
    LuckyStarItem& star = StarAt(0, 0);
    EXPECT_TRUE(manager.HandleTouch(0, 0, 0, false));
    EXPECT_FALSE(star.isStarted);
    EXPECT_FALSE(manager.HandleTouch(0, 0, 0, false));
    EXPECT_EQ(flights, 1);
    // It stops where it was caught.
    manager.Step(1);
    EXPECT_EQ(star.position.y, 0);
}

TEST_F(LuckyItemsTest, BoostLastsItsTimeThenEnds) {
    controller->itemInfo.isNotLoseHPWhenMissNote = true;
    LuckyStarItem& star = StarAt(0, 0);
    EXPECT_EQ(manager.GetScoreBoost(), 1);
    // Starts away from 0, so the end must be reckoned from the catch: 100 + 5 is 105, and at
    // exactly that time the boost is over. No step runs between the checks, so the queries compare
    // the time themselves.
    level.now = 100;
    ASSERT_TRUE(manager.HandleTouch(0, 0, 0, false));

    struct Case {
        double now;
        bool active;
    };
    for (const Case c : {Case{100, true}, Case{104.9, true}, Case{105, false}, Case{200, false}}) {
        level.now = c.now;
        EXPECT_EQ(manager.GetScoreBoost(), c.active ? 2 : 1) << c.now;
        EXPECT_EQ(manager.IsNotLoseHpWhenMissNote(), c.active) << c.now;
        EXPECT_FALSE(manager.IsNotLoseHpWhenTouchWrong()) << c.now;
    }
    manager.Step(0);
    EXPECT_FALSE(star.isActivated);
    EXPECT_FALSE(star.visible);
}

TEST_F(LuckyItemsTest, BoostsAddUpAndScoreIsTruncated) {
    controller->itemInfo.isNotLoseHpWhenTouchWrong = true;
    StarAt(-1, 0);
    StarAt(1, 0);
    // Each touch reaches both stars, as the other one lies exactly 2 away, yet catches just one.
    // Their rates add to the base, 1 + 1 + 1 = 3, where doubling twice would give 4.
    ASSERT_TRUE(manager.HandleTouch(-1, 0, 0, false));
    ASSERT_TRUE(manager.HandleTouch(1, 0, 0, false));
    EXPECT_EQ(manager.GetScoreBoost(), 3);
    EXPECT_TRUE(manager.IsNotLoseHpWhenTouchWrong());
    EXPECT_FALSE(manager.IsNotLoseHpWhenMissNote());
    EXPECT_EQ(manager.BoostedScore(7), 21);

    // The first two boosts, begun at 0, are over by now, so the new rate counts alone: 1 + 0.5.
    level.now = 10;
    controller->itemInfo.scoreBoostRate = 0.5f;
    StarAt(0, 0);
    ASSERT_TRUE(manager.HandleTouch(0, 0, 0, false));
    EXPECT_EQ(manager.BoostedScore(3), 4);  // 1.5 x 3 = 4.5
}

TEST_F(LuckyItemsTest, StarIsReusedOnlyOnceItsBoostIsOver) {
    LuckyStarItem& star = StarAt(0, 0);
    star.lane = 0;
    star.beatCounter = 1;
    manager.OnBeatTick();  // caught mid-hop: still sliding sideways
    ASSERT_TRUE(manager.HandleTouch(0, 0, 0, false));

    StarAt(0, 0);
    EXPECT_EQ(controller->items.size(), 2u) << "a boosting star is not free";
    controller->items.back()->isStarted = false;

    level.now = 5;
    manager.Step(0);
    LuckyStarItem& again = StarAt(0, 0);
    // Both stars are free by now, and the first in the list is taken.
    EXPECT_EQ(&again, &star);
    EXPECT_EQ(controller->items.size(), 2u);
    EXPECT_TRUE(again.isStarted);
    EXPECT_FALSE(again.isActivated);
    EXPECT_EQ(again.velocity.x, 0) << "a reused star must fall straight";
    EXPECT_EQ(again.targetX, level.LaneX(again.lane));
}

}  // namespace
