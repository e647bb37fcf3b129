// Lucky stars in play: only a real health loss brings one, a press on it
// catches it and is used up, and while it boosts the level scores more and
// loses no health; autoplay's presses stay with their notes.
#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "play/lucky_stars.h"
#include "tests/play/play_field_fixture.h"

namespace {

class LuckyStarsTest : public PlayFieldTest {
protected:
    void BuildWithStars(const std::vector<Row>& rows, float length = 12) {
        BuildLevel(ChartText(rows), length);
        stars = LuckyStars::AddTo(level);
        stars->Seed(7);
        star = stars->star();
        // Every roll comes up, so only the limits decide.
        star->probability_hp1 = star->probability_hp2 = star->probability_hp3 = 100;
        star->itemInfo.numberItemMax = 1;
    }

    LuckyStarItem* OnlyStar() const { return star->items.size() == 1 ? star->items.front().get() : nullptr; }

    // The star held on the line above a lane, where a press there reaches it.
    void HoldOnLine(LuckyStarItem& item, int lane) {
        item.position = {kLaneX[static_cast<size_t>(lane)], level->PerfectLineY(false), 0};
        item.velocity = {0, 0, 0};
    }

    LuckyStars* stars = nullptr;
    LuckyStarItemController* star = nullptr;
};

TEST_F(LuckyStarsTest, OnlyARealHealthLossBringsAStarAndTheLevelsLimitHolds) {
    BuildWithStars({});
    ASSERT_TRUE(StartPlay());
    ASSERT_EQ(LuckyItemManager::ins(), stars->manager());
    const float full = health->currentHealth;

    level->MissNote(0, 0);
    GameController::notDie = true;
    level->MissNote(0, 1);
    GameController::notDie = false;
    EXPECT_EQ(health->currentHealth, full);
    EXPECT_TRUE(star->items.empty()) << "no health was lost";

    level->MissNote(0, 1);
    EXPECT_LT(health->currentHealth, full);
    LuckyStarItem* item = OnlyStar();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isStarted);
    EXPECT_EQ(item->position.x, kLaneX[static_cast<size_t>(item->lane)]) << "from its lane's spawn point";
    Step();
    engine::Object* view = stars->ViewOf(*item);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->activeInHierarchy());
    EXPECT_EQ(view->transform().position().y, item->position.y) << "drawn where it falls";

    const float afterFirst = health->currentHealth;
    level->MissNote(0, 1);
    EXPECT_LT(health->currentHealth, afterFirst);
    EXPECT_EQ(star->generatedCount, 1) << "one star a level";
}

TEST_F(LuckyStarsTest, APressOnTheStarCatchesItAndItsBoostCountsUntilItEnds) {
    struct Press {
        const char* how;
        bool laneKey;
    };
    for (const Press press : {Press{"a click", false}, Press{"a lane key", true}}) {
        SCOPED_TRACE(press.how);
        // Caught at 0.5 s and boosting to 6.5 s: hit at 3 s, missed at 5 s with the boost and at 11 s after it.
        BuildWithStars({{3, 0}, {5, 1}, {11, 2}}, 14);
        star->itemInfo.scoreBoostRate = 0.5f;
        star->itemInfo.timeActivating = 6;
        Autoplay([](const BoxBase& box) { return box.lane == 0; });
        ASSERT_TRUE(StartPlay());
        ASSERT_TRUE(StepToMusic(0.5f));
        level->MissNote(0, 1);
        LuckyStarItem* item = OnlyStar();
        ASSERT_NE(item, nullptr);
        HoldOnLine(*item, 3);
        const float before = health->currentHealth;
        const int misses = level->scoreKeeper.missCount;

        if (press.laneKey) engine::SimulatedInput::KeyPress(SDLK_k);
        else engine::SimulatedInput::Click(LanePoint(3));
        Step(2);
        EXPECT_TRUE(item->isActivated);
        EXPECT_FALSE(item->isStarted);
        EXPECT_TRUE(engine::Tweens::IsTweening(stars->ViewOf(*item))) << "on its way to the health bar";
        EXPECT_EQ(level->scoreKeeper.missCount, misses) << "the press was the star's, not a wrong tap";
        EXPECT_EQ(health->currentHealth, before);
        // Pressed again there, with the star gone: a wrong tap, forgiven while it boosts.
        if (press.laneKey) engine::SimulatedInput::KeyPress(SDLK_k);
        else engine::SimulatedInput::Click(LanePoint(3));
        Step(2);
        EXPECT_EQ(level->scoreKeeper.missCount, misses) << "a forgiven wrong tap is no miss";
        EXPECT_EQ(health->currentHealth, before);

        ASSERT_TRUE(StepToMusic(3.5f));
        EXPECT_EQ(level->scoreKeeper.perfectCount, 1);
        // A first perfect tap on normal is 5 points; half as much again is 7.5, kept whole.
        EXPECT_EQ(level->scoreKeeper.score, 7);
        const float afterHit = health->currentHealth;

        ASSERT_TRUE(StepToMusic(6.2f));
        EXPECT_EQ(level->scoreKeeper.missCount, misses + 1);
        EXPECT_EQ(health->currentHealth, afterHit) << "a miss while boosting costs nothing";
        EXPECT_TRUE(stars->ViewOf(*item)->activeInHierarchy());

        ASSERT_TRUE(StepToMusic(12));
        EXPECT_FALSE(stars->ViewOf(*item)->activeInHierarchy()) << "gone when its boost ends";
        EXPECT_EQ(level->scoreKeeper.missCount, misses + 2);
        EXPECT_LT(health->currentHealth, afterHit) << "and misses cost health again";
        Restart();
        EXPECT_EQ(LuckyItemManager::ins(), nullptr) << "the manager goes with its scene";
    }
}

TEST_F(LuckyStarsTest, AutoplaysPressStaysWithItsNoteUnderAStar) {
    BuildWithStars({{2, 0}});
    Autoplay();
    ASSERT_TRUE(StartPlay());
    level->MissNote(0, 1);
    LuckyStarItem* item = OnlyStar();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(StepUntil([&] {
        HoldOnLine(*item, 0);
        return level->scoreKeeper.perfectCount == 1;
    }, 60 * 4));
    EXPECT_FALSE(item->isActivated) << "the note's press is not the star's";
    EXPECT_EQ(level->scoreKeeper.score, 5) << "no boost";
}

}  // namespace
