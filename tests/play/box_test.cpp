// The note box on its own: long or tap by size, one touch only, a long note
// hit with its tail already past, hold splashes, notes the player cannot
// miss, and misses a scripted moment takes over.
#include <gtest/gtest.h>

#include "music/event_handler.h"
#include "music/note_event_item.h"
#include "tests/play/play_field_fixture.h"
#include "ui/kit/image_animate.h"

namespace {

class BoxTest : public PlayFieldTest {
protected:
    void SetUp() override {
        PlayFieldTest::SetUp();
        BuildLevel(ChartText({}));
        ASSERT_TRUE(StartPlay());
        level->gameState = GameState::PAUSE;
    }
    // One frame of the box's own step while the level plays.
    void StepBox(BoxBase* box) {
        level->gameState = GameState::PLAYING;
        box->Update();
        level->gameState = GameState::PAUSE;
    }
};

TEST_F(BoxTest, LongFromTwoPointEightAndTouchedOnce) {
    EXPECT_TRUE(BoxBase::IsLongNote(1, 2.8f));
    EXPECT_FALSE(BoxBase::IsLongNote(1, 2.79f));
    BoxBase* box = BoxAt(0);
    EXPECT_EQ(box->TotalTouchedNotes(), 1);
    EXPECT_TRUE(box->touchedBox(0, 0));
    const int score = level->scoreKeeper.score;
    EXPECT_FALSE(box->touchedBox(0, 0)) << "a second touch does nothing";
    box->touchEnd();
    EXPECT_EQ(level->scoreKeeper.score, score) << "the score was given once";
    EXPECT_EQ(level->scoreKeeper.perfectCount, 1);

    BoxBase* hold = BoxAt(0, 1, 6);
    for (const auto& [held, units] : std::vector<std::pair<float, int>>{{0, 0}, {1.6f, 1}, {1.61f, 2}}) {
        hold->heldLength = held;
        EXPECT_EQ(hold->TotalTouchedNotes(), units) << held;
    }
}

TEST_F(BoxTest, ALongNoteHitWithItsTailPastTheLineLetsGoOfEverything) {
    // Past the line by more than its length, as after a frame hitch at double speed.
    BoxBase* box = BoxAt(-5, 1, 4);
    ASSERT_TRUE(box->IsTailPastPerfectLine());
    level->TouchBox(box, 0, {}, {kLaneX[1], level->PerfectLineY(false)});
    EXPECT_TRUE(box->isTouched);
    EXPECT_TRUE(box->touchEnded);
    ASSERT_GT(level->listTouchEffect.size(), 1u);
    ImageAnimate* lane = level->listTouchEffect[1].get();
    ASSERT_NE(lane, nullptr);
    EXPECT_FALSE(lane->isPlaying()) << "the lane's hold loop started and stopped again, in that order";
}

TEST_F(BoxTest, HoldSplashesEveryThreeUnitsOnlyForAPerfectHold) {
    int splashes = 0;
    auto count = [&] {
        int n = 0;
        for (auto& [id, pool] : level->touchEffectPoolHash) n += static_cast<int>(pool.usedCount());
        return n;
    };
    engine::Object* splash = engine::Object::Create("splash", level->object());
    splash->SetActive(false);
    level->touchEffectTemplate = splash;
    for (TouchedState judged : {TouchedState::PERFECT, TouchedState::GOOD}) {
        BoxBase* box = BoxAt(0, 2, 12);
        box->isTouched = true;
        box->canTouchLong = true;
        box->touchedState = judged;
        const int before = count();
        for (float held : {2.9f, 3.1f, 5.9f, 6.2f}) box->longTouchedBox(held);
        splashes = count() - before;
        EXPECT_EQ(splashes, judged == TouchedState::PERFECT ? 2 : 0) << static_cast<int>(judged);
    }
}

TEST_F(BoxTest, ANoteThePlayerCannotTouchIsNeverMissed) {
    BoxBase* box = BoxAt(-4);
    box->ignoreTouch = true;
    StepBox(box);
    EXPECT_TRUE(box->isTriggerMissed);
    EXPECT_EQ(level->scoreKeeper.missCount, 0);
    EXPECT_FALSE(box->IsMustTouch());
}

TEST_F(BoxTest, AMissAScriptedMomentTakesOverChangesNothing) {
    auto* events = engine::Object::Create("events")->AddComponent<Vorn::EventHandler>();
    events->noteEvents.push_back(Vorn::NoteEventItem(0, "", "", "", "", true, Vorn::NoteEventType::MISS_NOTE));
    level->scoreKeeper.combo = 7;
    const float health = this->health->currentHealth;
    BoxBase* box = BoxAt(-4, 0);
    StepBox(box);
    EXPECT_TRUE(box->isTriggerMissed);
    EXPECT_EQ(level->scoreKeeper.missCount, 0);
    EXPECT_EQ(level->scoreKeeper.combo, 7);
    EXPECT_FLOAT_EQ(this->health->currentHealth, health);
    // Another lane has no such moment: an ordinary miss.
    StepBox(BoxAt(-4, 1));
    EXPECT_EQ(level->scoreKeeper.missCount, 1);
    EXPECT_EQ(level->scoreKeeper.combo, 0);
}

TEST_F(BoxTest, ABoxLeavesThroughTheBottomBackToItsPoolAndForgetsItsNeighbours) {
    BoxBase* first = BoxAt(-20, 0);
    BoxBase* second = BoxAt(2, 1);
    first->nextBox = second;
    second->previousBox = first;
    const size_t free = level->boxSquarePool.freeCount();
    StepBox(first);
    EXPECT_TRUE(first->hasExitedBottom);
    EXPECT_FALSE(first->object()->activeSelf());
    EXPECT_EQ(level->boxSquarePool.freeCount(), free + 1);
    EXPECT_EQ(level->playerBoxPassCount, 1);
    EXPECT_EQ(level->boxPassCount, 1);
    EXPECT_FALSE(second->previousBox) << "a recycled box is no longer the one before";
    EXPECT_EQ(level->scoreKeeper.missCount, 1) << "it went by untouched";
}

}  // namespace
