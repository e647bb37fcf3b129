/*
 * Tests the pool component that hands out copies of a template. MakePool builds the template and
 * the holder inside one awake batch, so the pool wakes fully set up and fills its idle queue.
 * GetItem takes from the front of that queue or makes a copy when it is empty, and ReturnItem puts
 * an item at the back with its name and its "Perfect" trigger reset.
 */
#include "foundation/pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "tests/support/engine_fixture.h"

using engine::Animator;
using engine::Object;
using engine::Vec3;
using engine::World;

namespace {

// The one state has no transitions, so nothing in the controller uses up a trigger. Once set, it
// stays set until code clears it, which lets the tests see exactly what ReturnItem resets.
constexpr const char* kRingController = R"({
  "parameters": [{"name": "Perfect", "type": "trigger"}, {"name": "Hit", "type": "trigger"}],
  "states": [{"name": "idle", "clip": {"frames": []}}]
})";

class PoolTest : public testing_support::EngineTest {
protected:
    // A ring template (with an animator) kept off screen, and a pool of it.
    Pool* MakePool(int startAmount, bool withTemplate = true) {
        // Without the batch the pool would wake inside AddComponent, before startAmount and
        // itemTemplate are set below, and would have nothing to prewarm from. The batch ends when
        // the function returns, so the caller gets a pool that is already filled.
        engine::AwakeBatch batch;  // wired before it wakes, as a scene is
        if (withTemplate) {
            ring = Object::Create("Ring");
            ring->transform().SetLocalPosition({0, 1.5f, 0});
            std::string error;
            auto controller = engine::AnimatorController::Parse(kRingController, &error);
            EXPECT_TRUE(controller) << error;
            ring->AddComponent<Animator>()->SetController(controller);
            ring->SetActive(false);
        }
        Object* holder = Object::Create("RingPool");
        // The holder is offset along x and the template along y, so a test can tell the two apart:
        // a copy placed rightly has local y 1.5 and world x 10.
        holder->transform().SetLocalPosition({10, 0, 0});
        Pool* pool = holder->AddComponent<Pool>();
        pool->startAmount = startAmount;
        // Without a template ring is still null, and the pool gets that null.
        pool->itemTemplate = ring;
        return pool;
    }
    // A snapshot of raw pointers in queue order; later calls to GetItem or ReturnItem don't change
    // it.
    std::vector<Object*> Idle(const Pool* pool) {
        std::vector<Object*> out;
        for (const auto& h : pool->idleItems) out.push_back(h.get());
        return out;
    }

    Object* ring = nullptr;
};

}  // namespace

TEST_F(PoolTest, PrewarmedItemsComeOutOldestFirstThenNewCopiesOneAtATime) {
    Pool* pool = MakePool(3);
    const std::vector<Object*> prewarmed = Idle(pool);
    ASSERT_EQ(prewarmed.size(), 3u);
    for (Object* item : prewarmed) {
        EXPECT_FALSE(item->activeSelf());
        EXPECT_EQ(item->parent(), pool->object());
        // The template's placement relative to its parent, now under the pool.
        EXPECT_FLOAT_EQ(item->transform().localPosition().y, 1.5f);
        EXPECT_FLOAT_EQ(item->transform().position().x, 10);
    }

    std::vector<Object*> out;
    // Five requests against three prewarmed items: the first three empty the queue in order and
    // the last two are new copies. The queue is still empty afterwards, so a miss makes one copy
    // and no reserve.
    for (int i = 0; i < 5; ++i) out.push_back(pool->GetItem());
    EXPECT_EQ(std::vector<Object*>(out.begin(), out.begin() + 3), prewarmed);
    for (Object* item : out) {
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->activeSelf());
    }
    EXPECT_NE(out[3], out[4]);
    EXPECT_TRUE(pool->idleItems.empty());
}

TEST_F(PoolTest, ReturnedItemsQueueAtTheBackInTheStateTheyWereReturnedIn) {
    // One item is prewarmed, so b and c are copies made on demand. They must queue like the
    // prewarmed one when they come back.
    Pool* pool = MakePool(1);
    Object* a = pool->GetItem();
    Object* b = pool->GetItem();
    Object* c = pool->GetItem();

    pool->ReturnItem(a, false);
    pool->ReturnItem(b);  // active, and it stays so while it waits
    c->SetActive(false);
    pool->ReturnItem(c);  // inactive stays inactive
    EXPECT_EQ(Idle(pool), (std::vector<Object*>{a, b, c}));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(c->activeSelf());

    // The inner call runs first and takes a from the front of a, b, c; returning it puts it behind
    // the others, which gives b, c, a.
    pool->ReturnItem(pool->GetItem(), true);  // a, back at the end, active
    EXPECT_EQ(Idle(pool), (std::vector<Object*>{b, c, a}));
    EXPECT_TRUE(a->activeSelf());
    for (Object* expected : {b, c, a}) {
        Object* got = pool->GetItem();
        EXPECT_EQ(got, expected);
        EXPECT_TRUE(got->activeSelf());
    }
}

TEST_F(PoolTest, AReturnedItemHasTheTemplatesNameAndNoPerfectTriggerLeft) {
    Pool* pool = MakePool(1);
    Object* item = pool->GetItem();
    EXPECT_NE(item->name(), "Ring");  // copies carry the engine's suffix
    item->SetName("ring for the third hop");
    Animator* animator = item->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    animator->SetTrigger("Perfect");
    animator->SetTrigger("Hit");

    // No Step runs between setting the triggers and this call, so any change to them comes from
    // ReturnItem.
    pool->ReturnItem(item, false);
    EXPECT_EQ(item->name(), "Ring");
    EXPECT_FALSE(animator->GetBool("Perfect"));
    EXPECT_TRUE(animator->GetBool("Hit"));  // only "Perfect" is cleared

    Object* again = pool->GetItem();
    EXPECT_EQ(again, item);
    EXPECT_FALSE(again->GetComponent<Animator>()->GetBool("Perfect"));
}

TEST_F(PoolTest, AnItemWithoutThePerfectTriggerIsReturnedQuietly) {
    Pool* pool = MakePool(1);
    // This object was not made by the pool, yet it is accepted and gets the template's name. Its
    // animator knows no "Perfect" parameter, and clearing the trigger must not log a warning for
    // that.
    Object* plain = Object::Create("plain");
    plain->AddComponent<Animator>();  // no controller, so no parameters
    engine::LogCapture log;
    pool->ReturnItem(plain, false);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(plain->name(), "Ring");
}

TEST_F(PoolTest, BelowOneNothingIsPrewarmedAndAnEmptyPoolStillHandsOutACopy) {
    Pool* pool = MakePool(0);
    EXPECT_TRUE(pool->idleItems.empty());
    Object* item = pool->GetItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->parent(), pool->object());
    EXPECT_TRUE(item->activeSelf());
}

TEST_F(PoolTest, AnIdleItemDestroyedElsewhereIsSkipped) {
    Pool* pool = MakePool(2);
    const std::vector<Object*> prewarmed = Idle(pool);
    World::Destroy(prewarmed[0]);
    // The destroyed item is really gone after this step while the queue may still have its entry,
    // so GetItem has to pass over it to reach the second one.
    Step();
    EXPECT_EQ(pool->GetItem(), prewarmed[1]);
}

TEST_F(PoolTest, WithoutATemplateItSaysSoAndHandsOutNothing) {
    // The capture opens before the pool is built, so it catches the error whether it is logged on
    // waking or on the first GetItem.
    engine::LogCapture log;
    Pool* pool = MakePool(2, false);
    EXPECT_TRUE(pool->idleItems.empty());
    EXPECT_EQ(pool->GetItem(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Pool 'RingPool' has no item template to copy"));
}
