// The two-list pool: handing out, tracking, returning, skipping objects that
// died elsewhere, and emptying it.
#include "foundation/object_pool.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/support/engine_fixture.h"

class ObjectPoolTest : public testing_support::EngineTest {};

// Get makes no objects itself: null tells the caller to create one and hand it to Track. A tracked
// object counts as in use, so the second Get still finds nothing.
TEST_F(ObjectPoolTest, AnEmptyPoolGivesNothingAndTheCallerTracksItsCopies) {
    ObjectPool pool;
    EXPECT_EQ(pool.Get(), nullptr);
    engine::Object* a = engine::Object::Create("a");
    pool.Track(a);
    EXPECT_EQ(pool.usedCount(), 1u);
    EXPECT_EQ(pool.Get(), nullptr);
}

TEST_F(ObjectPoolTest, ReturnedObjectsComeBackOldestFirstAndShown) {
    ObjectPool pool;
    engine::Object* a = engine::Object::Create("a");
    engine::Object* b = engine::Object::Create("b");
    pool.Track(a);
    pool.Track(b);
    // The two ways back differ in one point: this one sets the active state as told, while Return
    // below leaves it alone. Get turns the object on in both cases.
    pool.ReturnAndSetActive(a, false);
    b->SetActive(false);
    pool.Return(b);
    EXPECT_FALSE(b->activeSelf());  // Return leaves it as it is
    EXPECT_EQ(pool.usedCount(), 0u);
    EXPECT_EQ(pool.freeCount(), 2u);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(pool.usedCount(), 2u);
}

TEST_F(ObjectPoolTest, ObjectsDestroyedElsewhereAreSkipped) {
    ObjectPool pool;
    engine::Object* gone = engine::Object::Create("gone");
    engine::Object* kept = engine::Object::Create("kept");
    pool.Return(gone);  // not handed out, still freed
    pool.Return(kept);
    engine::World::Destroy(gone);
    EXPECT_EQ(pool.Get(), kept);  // dying this frame already counts
    // The object goes back before Step, so the pool is holding it at the moment the destroyed one
    // is really removed.
    pool.Return(kept);
    Step();
    EXPECT_EQ(pool.Get(), kept);
    EXPECT_EQ(pool.Get(), nullptr);
}

TEST_F(ObjectPoolTest, ReturnAllHidesAndFreesInOrderAndDestroyAllEmptiesBoth) {
    ObjectPool pool;
    std::vector<engine::Object*> made;
    for (const char* name : {"a", "b", "c"}) {
        made.push_back(engine::Object::Create(name));
        pool.Track(made.back());
    }
    pool.ReturnAll();
    EXPECT_EQ(pool.usedCount(), 0u);
    for (engine::Object* o : made) EXPECT_FALSE(o->activeSelf());
    // Two are taken out again so that DestroyAll meets objects in both lists: a and b are in use
    // and c is free.
    EXPECT_EQ(pool.Get(), made[0]);
    EXPECT_EQ(pool.Get(), made[1]);

    // Handles turn false when their object dies, whereas the raw pointers in made would dangle.
    // The first one covers the used list, the last one the free list.
    engine::Handle<engine::Object> first(made[0]), last(made[2]);
    pool.DestroyAll();
    EXPECT_FALSE(first);
    EXPECT_FALSE(last);
    EXPECT_EQ(pool.freeCount() + pool.usedCount(), 0u);
}
