// Toasts: no holder, several at once, the rise, the pill fitted to the text
// (also while paused), reuse of finished toasts, and toasts across scene loads.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"
#include "ui/kit/toast.h"
#include "ui/kit/toast_holder.h"
#include "ui/kit/toast_manager.h"

using engine::LogCapture;
using engine::LogLevel;

// Starts in a scene with a holder, because showToast needs one. Tests that want the other case
// load "NoHolder" themselves.
class ToastTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::Register("WithHolder", [] { ToastHolder::Create(); });
        engine::SceneManager::Register("NoHolder", [] {});
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("WithHolder"));
    }
    // Leaves out inactive toasts, since the search is made without the true argument. Finished
    // toasts waiting in the pool are therefore not counted.
    static std::vector<Toast*> Shown() {
        std::vector<Toast*> out;
        for (Toast* t : engine::World::FindObjectsOfType<Toast>()) out.push_back(t);
        return out;
    }
    static ToastManager* Toasts() { return ToastManager::Instance(); }
};

TEST_F(ToastTest, WithoutAHolderNothingShowsAndNoCallbackRuns) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("NoHolder"));
    LogCapture log;
    int done = 0;
    Toasts()->showToast("Unlock song success!", false, [&] { ++done; });
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can not find toast holder. Please add one"));
    // Longer than a toast's whole run, which ends within about 151 steps, so a callback that was
    // merely delayed would show up here.
    Step(200);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(engine::World::FindObjectsOfType<Toast>(true).empty());
}

TEST_F(ToastTest, ToastsShownTogetherEachRiseAndFinishWithTheirOwnCallback) {
    std::vector<int> finished;
    // The index is captured by value, so each callback reports its own toast even after the loop
    // has ended.
    for (int i = 0; i < 3; ++i) Toasts()->showToast("Toast " + std::to_string(i), false, [&, i] { finished.push_back(i); });
    std::vector<Toast*> shown = Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(Toasts()->pool.usedCount(), 3u);
    // The newest is drawn on top.
    engine::Object* holder = ToastHolder::Instance->object();
    // Later children are drawn over earlier ones, so the newest toast has to be the last child.
    EXPECT_EQ(holder->children().back()->GetComponent<Toast>()->infoText, "Toast 2");
    for (Toast* t : shown) EXPECT_FLOAT_EQ(t->height(), -400);

    // Half of a 2.5 s rise: 1 - 0.5 * 0.5 = 0.75, and -400 + 0.75 * 50 = -362.5.
    Step(75);  // 1.25 s: ease-out-quad has covered three quarters of the 50
    for (Toast* t : shown) EXPECT_NEAR(t->height(), -362.5f, 0.5f);
    // Now 147 steps, or 2.45 s: the rise is within a hair of -350 but not over, so no callback has
    // run yet.
    Step(72);
    EXPECT_TRUE(finished.empty());
    for (Toast* t : shown) EXPECT_NEAR(t->height(), -350, 0.5f);
    // 151 steps are just past 2.5 s. The callbacks run in the order the toasts were shown, and the
    // three objects go back to the pool.
    Step(4);
    EXPECT_EQ(finished, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Toasts()->pool.freeCount(), 3u);

    // A later toast takes a finished object instead of making one.
    Toasts()->showToast("Again");
    // The true argument counts inactive objects too: one toast showing and two free make three, so
    // nothing new was created. The reused one starts again from -400.
    EXPECT_EQ(engine::World::FindObjectsOfType<Toast>(true).size(), 3u);
    EXPECT_EQ(Toasts()->pool.freeCount(), 2u);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_FLOAT_EQ(Shown()[0]->height(), -400);
}

TEST_F(ToastTest, ThePillFitsTheTextTwoFixedStepsInEvenWhilePaused) {
    // Scale 0 is the paused game. Both rounds expect the same numbers, so neither the fitting nor
    // the rise may use scaled time.
    for (float scale : {1.0f, 0.0f}) {
        engine::Time::SetTimeScale(scale);
        Toasts()->showToast("No ads! Please try again later!");
        // The only toast showing, in the second round as well: the 3 + 155 steps of the first
        // round outlast its toasts.
        Toast* toast = Shown().back();
        auto* text = toast->object()->GetComponentInChildren<engine::Text>(true);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, "No ads! Please try again later!");
        // Copied before stepping, as the size the pill is compared with: the label plus 10 in
        // width and in height.
        const engine::Vec2 label = engine::RectTransform::Of(text->object())->sizeDelta;
        EXPECT_GT(label.x, 100) << scale;
        Step(3);  // 0.05 s of real time
        EXPECT_EQ(engine::RectTransform::Of(toast->object())->sizeDelta, label + engine::Vec2(10, 10)) << scale;
        // The rise runs on real time too, so a paused game still loses its toasts.
        int done = 0;
        Toasts()->showToast("Paused", false, [&] { ++done; });
        Step(155);
        EXPECT_EQ(done, 1) << scale;
    }
    // The scale is set through a static call, not on an object of this test, so it is put back to
    // normal.
    engine::Time::SetTimeScale(1);
}

TEST_F(ToastTest, ToastsGoWithTheirSceneAndTheNextSceneMakesNewOnes) {
    int done = 0;
    Toasts()->showToast("Old scene", false, [&] { ++done; });
    // Takes the holder and the showing toast away together, while the toast's callback is still
    // pending.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("NoHolder"));
    {
        LogCapture log;
        Toasts()->showToast("Too early");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Can not find toast holder"));
    }
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("WithHolder"));
    Toasts()->showToast("New scene");
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->infoText, "New scene");
    // Enough for the old toast to have finished had it lived on, so a count of zero means its
    // callback was dropped and not just late.
    Step(200);
    EXPECT_EQ(done, 0);  // it went with its scene before it finished
}

TEST_F(ToastTest, AToastForAfterTheSceneLoadWaitsForTheNextScenesHolder) {
    int done = 0;
    Toasts()->showToastAfterSceneLoad("Load asset fail, please try again!", [&] { ++done; });
    // The current scene does have a holder, yet nothing shows: the message waits for a scene load,
    // not merely for a holder.
    Step(5);
    EXPECT_TRUE(Shown().empty());
    // Unlike LoadSceneNow, this load is given steps to happen in; two are enough for the scene to
    // open and the waiting toast to appear.
    engine::SceneManager::LoadScene("WithHolder");
    Step(2);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->infoText, "Load asset fail, please try again!");
    EXPECT_EQ(Toasts()->lastToast(), "Load asset fail, please try again!");
    // The full run is counted from the toast's appearance, and the callback handed over before the
    // load still runs once.
    Step(155);
    EXPECT_EQ(done, 1);
}
