// The two loading overlays: the creeping percentage, ending, custom texts,
// lasting across scene loads, a second use during a close, the time-outs
// that end an overlay nobody ends, their real-time clock and ending at once.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/random_util.h"
#include "tests/support/engine_fixture.h"
#include "ui/kit/alpha_loading.h"
#include "ui/kit/scene_loading.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// Degrees an object has turned clockwise since it stood at `from`.
float TurnedSince(float from, engine::Object* o) {
    // The angle falls as the object turns clockwise. Adding 720 keeps the sum positive, as fmod
    // would keep a negative sign: from 10 to 335 gives 10 - 335 + 720 = 395, which comes out as
    // 35.
    return std::fmod(from - o->transform().localEulerAngles().z + 720.0f, 360.0f);
}

}  // namespace

// Starts each test in the empty scene "A", with an equally empty "B" to change to, so an overlay
// found after a scene load can only have outlived it.
class LoadingOverlaysTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The percentage grows by random steps. A fixed seed makes the frame counts the same on
        // each run.
        RandomUtil::Seed(7);
        engine::SceneManager::Register("A", [] {});
        engine::SceneManager::Register("B", [] {});
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("A"));
    }
};

TEST_F(LoadingOverlaysTest, ThePercentageCreepsToNinetyNineAndNeverPastIt) {
    SceneLoading* scene = SceneLoading::Instance();
    AlphaLoading* alpha = AlphaLoading::Instance();
    scene->StartLoading();
    alpha->StartLoading(0.1f);
    int lastScene = 0, lastAlpha = 0, framesTo99 = -1;
    // At 60 frames a second this is 20 seconds, far longer than the climb takes, so a percentage
    // that slipped past 99 later on would still be caught.
    for (int frame = 0; frame < 1200; ++frame) {
        Step();
        ASSERT_GE(scene->percent, lastScene);
        ASSERT_GE(alpha->percent, lastAlpha);
        ASSERT_LE(scene->percent, 99);
        ASSERT_LE(alpha->percent, 99);
        // Notes only the first frame that shows 99; -1 means not yet. The loop counts from 0,
        // hence the added one.
        if (scene->percent == 99 && framesTo99 < 0) framesTo99 = frame + 1;
        lastScene = scene->percent;
        lastAlpha = alpha->percent;
    }
    EXPECT_EQ(scene->shownText(), "99%");
    EXPECT_EQ(alpha->shownText(), "99%");
    // 15/18 of a percent a frame on average: about two seconds to get there.
    EXPECT_GT(framesTo99, 80);
    EXPECT_LT(framesTo99, 200);
}

TEST_F(LoadingOverlaysTest, EndingTheSceneLoadingShowsAHundredUntilItHides) {
    SceneLoading* loading = SceneLoading::Instance();
    int hides = 0;
    loading->onHide.AddListener([&] { ++hides; });
    LogCapture log;
    loading->StartLoading();
    EXPECT_TRUE(loading->isVisible());
    EXPECT_EQ(loading->shownText(), "0%");
    loading->EndLoading();
    EXPECT_EQ(loading->shownText(), "100%");
    // onHide fires inside EndLoading, before the fade has run: the overlay is still visible ten
    // frames later.
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(log.Contains("On hide sceneloading"));
    Step(10);  // animTime is 0.2 s
    EXPECT_TRUE(loading->isVisible());
    EXPECT_EQ(loading->shownText(), "100%");
    // 0.2 s is 12 frames, so the overlay is still up after 10 and gone after 14.
    Step(4);
    EXPECT_FALSE(loading->isVisible());
}

TEST_F(LoadingOverlaysTest, ACustomTextStaysUntilTheNextStart) {
    SceneLoading* loading = SceneLoading::Instance();
    loading->StartLoading();
    // A custom text takes the place of the percentage. Neither the creeping count nor the 100% of
    // EndLoading may overwrite it; the next StartLoading clears it.
    loading->ShowCustomLoadingText("Downloading data...12%");
    Step(60);
    EXPECT_EQ(loading->shownText(), "Downloading data...12%");
    loading->EndLoading();
    EXPECT_EQ(loading->shownText(), "Downloading data...12%");
    // Lets the 12-frame hide finish, so the next start is a fresh one and not a start during a
    // close.
    Step(30);
    loading->StartLoading();
    EXPECT_EQ(loading->shownText(), "0%");
    EXPECT_FALSE(loading->isCustomText);

    AlphaLoading* alpha = AlphaLoading::Instance();
    alpha->StartLoading(0.2f);
    alpha->ShowCustomLoadingText("Unlocking");
    Step(60);
    EXPECT_EQ(alpha->shownText(), "Unlocking");
    alpha->EndLoading(0.2f);
    EXPECT_EQ(alpha->shownText(), "Unlocking");
}

TEST_F(LoadingOverlaysTest, TheSceneLoadingIsOneObjectThatOutlivesSceneLoads) {
    SceneLoading* loading = SceneLoading::Instance();
    EXPECT_EQ(loading->object()->name(), "SceneLoadingCanvas");
    EXPECT_FALSE(loading->isVisible());
    loading->StartLoading();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("B"));
    EXPECT_EQ(SceneLoading::Instance(), loading);
    EXPECT_TRUE(loading->isLoading());
    ASSERT_NE(loading->loadingImage, nullptr);
    const auto& sprites = loading->loadingSprites;
    EXPECT_NE(std::find(sprites.begin(), sprites.end(), loading->loadingImage->GetSprite()), sprites.end());
}

TEST_F(LoadingOverlaysTest, AStartRightAfterAnEndIsNotHiddenByThatEnd) {
    SceneLoading* loading = SceneLoading::Instance();
    loading->StartLoading();
    loading->EndLoading();
    // Half of the 12-frame hide. The 18 frames after the new start run well past the point where
    // the old hide would have landed.
    Step(6);
    loading->StartLoading();
    Step(18);
    EXPECT_TRUE(loading->isVisible());
    EXPECT_TRUE(loading->isLoading());

    AlphaLoading* alpha = AlphaLoading::Instance();
    alpha->StartLoading(0.5f);
    alpha->EndLoading(0.5f);
    // 12 frames into a 30-frame fade that would end by destroying the object. The second start has
    // to cancel that as well as bring the alpha back to 1.
    Step(12);
    AlphaLoading::Instance()->StartLoading(0.5f);
    EXPECT_EQ(AlphaLoading::Instance(), alpha);
    Step(60);
    ASSERT_EQ(AlphaLoading::Current(), alpha);
    EXPECT_TRUE(alpha->isShown());
    EXPECT_NEAR(alpha->alpha(), 1, 1e-4);
}

TEST_F(LoadingOverlaysTest, TheFadingOverlayFadesThenGoesAndTheNextUseIsFresh) {
    AlphaLoading* alpha = AlphaLoading::Instance();
    EXPECT_EQ(alpha->object()->name(), "AlphaLoadingCanvas");
    EXPECT_FLOAT_EQ(alpha->alpha(), 0);
    alpha->StartLoading(0.5f);
    // 15 of the fade's 30 frames give half the alpha. The tolerance of 0.05 is worth one and a
    // half frames.
    Step(15);
    EXPECT_NEAR(alpha->alpha(), 0.5f, 0.05f);
    Step(16);
    EXPECT_NEAR(alpha->alpha(), 1, 1e-4);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("B"));
    ASSERT_EQ(AlphaLoading::Current(), alpha);

    alpha->ShowCustomLoadingText("Wait");
    alpha->EndLoading(0.5f);
    // isShown turns false as soon as the end is asked for, while the object lives on until its
    // fade is over.
    EXPECT_FALSE(alpha->isShown());
    Step(15);
    ASSERT_EQ(AlphaLoading::Current(), alpha);
    EXPECT_NEAR(alpha->alpha(), 0.5f, 0.05f);
    Step(17);
    EXPECT_EQ(AlphaLoading::Current(), nullptr);

    // The old overlay is destroyed, so Instance builds another. Its count, custom flag and text
    // must be back at their starting values.
    AlphaLoading* fresh = AlphaLoading::Instance();
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->percent, 0);
    EXPECT_FALSE(fresh->isCustomText);
    EXPECT_EQ(fresh->shownText(), "0%");
}

TEST_F(LoadingOverlaysTest, EndingAFadingOverlayNeverStartedMakesOneAndTakesItAway) {
    ASSERT_EQ(AlphaLoading::Current(), nullptr);
    // Instance creates the overlay and EndLoading closes it without a start. The alpha stays at 0
    // throughout, and the object goes once the 0.3 s, 18 frames, are over.
    AlphaLoading::Instance()->EndLoading(0.3f);
    AlphaLoading* alpha = AlphaLoading::Current();
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->shownText(), "100%");
    Step(5);
    EXPECT_FLOAT_EQ(alpha->alpha(), 0);
    Step(15);
    EXPECT_EQ(AlphaLoading::Current(), nullptr);
}

TEST_F(LoadingOverlaysTest, ASecondFadingOverlayTakesItselfAway) {
    AlphaLoading* first = AlphaLoading::Instance();
    // Builds an overlay without asking Instance for the existing one. The newcomer marks itself
    // for destruction and the first stays in charge; the object itself is gone only after a frame
    // has run.
    AlphaLoading* second = AlphaLoading::CreateFromTemplate();
    EXPECT_TRUE(second->object()->IsDestroying());
    Step();
    EXPECT_EQ(AlphaLoading::Instance(), first);
    EXPECT_EQ(engine::World::FindObjectsOfType<AlphaLoading>().size(), 1u);
}

TEST_F(LoadingOverlaysTest, OverlaysNobodyEndsEndOnTheirTimeOut) {
    AlphaLoading* alpha = AlphaLoading::Instance();
    alpha->maxTimeDestroy = 5;
    alpha->StartLoading(0.1f);
    // Five seconds are 300 frames: at 299 the overlay is still shown, at 302 it is closing, and by
    // 334 its closing fade has run out.
    Step(299);
    ASSERT_EQ(AlphaLoading::Current(), alpha);
    EXPECT_TRUE(alpha->isShown());
    Step(3);
    EXPECT_TRUE(alpha->isClosing());
    Step(32);
    EXPECT_EQ(AlphaLoading::Current(), nullptr);  // gone by 5.5 s

    SceneLoading* loading = SceneLoading::Instance();
    loading->maxTimeShow = 3;
    LogCapture log;
    loading->StartLoading();
    // Word from the game keeps it up.
    for (int i = 0; i < 4; ++i) {
        // Each wait of 2 s is shorter than the 3 s limit, and each new text starts the limit
        // again. The overlay is therefore still up after 8 s in all.
        Step(120);
        loading->ShowCustomLoadingText("Downloading data..." + std::to_string(i) + "%");
    }
    EXPECT_TRUE(loading->isLoading());
    // Counted from the last text, the limit falls at frame 180: still loading at 170, ended by
    // 190.
    Step(170);
    EXPECT_TRUE(loading->isLoading());
    Step(20);
    EXPECT_FALSE(loading->isLoading());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The loading screen was left open for 3 seconds"));
    Step(20);
    EXPECT_FALSE(loading->isVisible());
}

TEST_F(LoadingOverlaysTest, OnlyAShownFadingOverlayKeepsTouchesOff) {
    AlphaLoading* alpha = AlphaLoading::Instance();
    EXPECT_FALSE(alpha->bg->raycastTarget);
    alpha->StartLoading(0.2f);
    EXPECT_TRUE(alpha->bg->raycastTarget);
    alpha->EndLoading(0.2f);
    // Touches pass again from the moment the end is asked for, not once the fade is finished.
    EXPECT_FALSE(alpha->bg->raycastTarget);
}

TEST_F(LoadingOverlaysTest, BothOverlaysRunOnRealTimeWhileTheGameIsPaused) {
    // With the scale at 0, anything that ran on game time would stand still, so whatever turns or
    // fades below runs on real time.
    engine::Time::SetTimeScale(0);
    SceneLoading* scene = SceneLoading::Instance();
    AlphaLoading* alpha = AlphaLoading::Instance();
    scene->StartLoading();
    alpha->StartLoading(0.5f);
    engine::Object* record = scene->loadingImage->object();
    engine::Object* spinner = alpha->content->object()->Find("Spinner");
    ASSERT_NE(spinner, nullptr);
    const float recordFrom = record->transform().localEulerAngles().z;
    const float spinnerFrom = spinner->transform().localEulerAngles().z;
    Step(15);  // a quarter of a second
    EXPECT_NEAR(TurnedSince(recordFrom, record), 35, 1) << "140 degrees a second";
    EXPECT_NEAR(TurnedSince(spinnerFrom, spinner), 75, 1) << "300 degrees a second";
    EXPECT_NEAR(alpha->alpha(), 0.5f, 0.05f);

    scene->EndLoading();
    alpha->EndLoading(0.5f);
    Step(6);
    EXPECT_GT(scene->group->alpha, 0);
    EXPECT_LT(scene->group->alpha, 1) << "fading out over animTime";
    Step(8);
    EXPECT_FALSE(scene->isVisible());
    ASSERT_EQ(AlphaLoading::Current(), alpha);
    // The fade down starts at 0.5 and still takes its full 30 frames. After 14 of them 16 are
    // left, so the alpha is 0.5 * 16 / 30, about 0.27.
    EXPECT_NEAR(alpha->alpha(), 0.5f * 16 / 30, 0.02f) << "down from where it stood, 14 of its 30 frames in";
    Step(18);
    EXPECT_EQ(AlphaLoading::Current(), nullptr);
}

TEST_F(LoadingOverlaysTest, GivenNoTimeBothOverlaysShowAndGoAtOnce) {
    SceneLoading* scene = SceneLoading::Instance();
    scene->animTime = 0;
    int hides = 0;
    scene->onHide.AddListener([&] { ++hides; });
    scene->StartLoading();
    scene->EndLoading();
    // No frame runs between the end and this check: with an animTime of 0 the hide happens inside
    // EndLoading itself.
    EXPECT_FALSE(scene->isVisible());
    EXPECT_EQ(hides, 1);
    scene->StartLoading();
    EXPECT_TRUE(scene->isVisible()) << "no hide left waiting";
    EXPECT_FLOAT_EQ(scene->group->alpha, 1);

    AlphaLoading* alpha = AlphaLoading::Instance();
    alpha->StartLoading(0);
    EXPECT_FLOAT_EQ(alpha->alpha(), 1);
    Step();
    EXPECT_FLOAT_EQ(alpha->alpha(), 1);
    alpha->EndLoading(0);
    EXPECT_FLOAT_EQ(alpha->alpha(), 0);
    // The object is marked for destruction within the call but stays current until the next frame
    // has run.
    EXPECT_TRUE(alpha->object()->IsDestroying());
    Step();
    EXPECT_EQ(AlphaLoading::Current(), nullptr);
    // Two frames have passed since the second start, so a hide left over from the first use would
    // have shown by now.
    EXPECT_TRUE(scene->isVisible());
}
