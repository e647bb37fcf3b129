/*
 * Follows scene loads from registration to activation, both immediate and in the background. A
 * scene is a builder function stored under a name; the counters in the builders show when, and how
 * often, a load really built its scene. Background loads hand back an operation object that
 * reports progress and can hold activation back, and they are advanced by Step.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

class SceneManagerTest : public testing_support::EngineTest {};

// Holding a load must delay the builder as well as the switch: after 30 frames progress stands at
// 0.9 while built is still 0. Once activation is allowed, a single Step runs the builder, swaps
// the scenes and fires the callback.
TEST_F(SceneManagerTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    int built = 0;
    SceneManager::Register("Home", [] { Object::Create("home"); });
    SceneManager::Register("Game", [&] {
        ++built;
        Object::Create("game");
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow("Home"));
    auto op = SceneManager::LoadSceneAsync("Game");
    op->allowSceneActivation = false;
    bool completed = false;
    op->completed = [&] { completed = true; };

    Step(30);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(built, 0);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Home");
    EXPECT_NE(World::FindObject("home"), nullptr);  // the old scene keeps running

    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(World::FindObject("home"), nullptr);
}

// Loads are handled in request order, so one that is held blocks those behind it until it is
// allowed or cancelled.
TEST_F(SceneManagerTest, CancelledHeldLoadLetsTheLoadsBehindItThrough) {
    int games = 0;
    SceneManager::Register("Home", [] { Object::Create("home"); });
    SceneManager::Register("Game", [&] { ++games; });
    ASSERT_TRUE(SceneManager::LoadSceneNow("Game"));
    auto held = SceneManager::LoadSceneAsync("Game");
    held->allowSceneActivation = false;
    SceneManager::LoadScene("Home");
    Step(10);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");  // queued behind the held load

    EXPECT_TRUE(SceneManager::CancelLoad(held));
    // Cancelling finishes the operation, so code waiting on isDone does not wait forever; the
    // error text is what sets it apart from a load that succeeded.
    EXPECT_TRUE(held->isDone);
    EXPECT_FALSE(held->error.empty());
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Home");
    // The single build comes from LoadSceneNow at the start, so the cancelled load did not run its
    // builder.
    EXPECT_EQ(games, 1);
    EXPECT_FALSE(SceneManager::CancelLoad(held));  // no longer pending
}

// The caller still gets an operation object, already finished and carrying an error, and the log
// names the scene. LoadScene returns no handle, so there the test just checks that the next Step
// gets through.
TEST_F(SceneManagerTest, UnknownSceneFailsAtOnceInsteadOfHanging) {
    LogCapture cap;
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(op->error.empty());
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "'Nowhere'"));
    SceneManager::LoadScene("Nowhere");
    Step();
}

TEST_F(SceneManagerTest, SetUpWiresFieldsBeforeComponentsWake) {
    struct Reader : Component {
        int field = 0;
        // Starts at -1 so that an Awake that never ran can be told from one that ran before field
        // was set, which would leave 0.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = field; }
    };
    Reader* r = nullptr;
    SceneManager::Register("S", [&] {
        r = Object::Create("r")->AddComponent<Reader>();
        r->field = 5;
    });
    SceneManager::LoadSceneNow("S");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->seenInAwake, 5);
}

// A placeholder counts as existing and loads normally, but can be told apart by IsPlaceholder,
// which is false for unknown names too. Registering a real scene under the same name replaces the
// builder and clears the mark.
TEST_F(SceneManagerTest, APlaceholderLoadsLikeAnySceneUntilTheRealOneTakesItsName) {
    int stood = 0, real = 0;
    SceneManager::RegisterPlaceholder("Duel", [&] { ++stood; });
    EXPECT_TRUE(SceneManager::Exists("Duel"));
    EXPECT_TRUE(SceneManager::IsPlaceholder("Duel"));
    EXPECT_FALSE(SceneManager::IsPlaceholder("Nowhere"));
    ASSERT_TRUE(SceneManager::LoadSceneNow("Duel"));
    EXPECT_EQ(stood, 1);

    SceneManager::Register("Duel", [&] { ++real; });
    EXPECT_FALSE(SceneManager::IsPlaceholder("Duel"));
    ASSERT_TRUE(SceneManager::LoadSceneNow("Duel"));
    EXPECT_EQ(real, 1);

    SceneManager::RegisterPlaceholder("Duel", [] {});
    // Unregistering must clear the placeholder mark along with the name.
    SceneManager::Unregister("Duel");
    EXPECT_FALSE(SceneManager::Exists("Duel"));
    EXPECT_FALSE(SceneManager::IsPlaceholder("Duel"));
}
