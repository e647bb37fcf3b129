// Fitting screens: matching width or height, refits on any window change,
// the safe-area child, orientation and size reports, and the one-line menu helper.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "tests/support/engine_fixture.h"
#include "ui/canvas_helper.h"
#include "ui/kit/canvas_scale_match_modifier.h"
#include "ui/ui_manager.h"

// CanvasHelper keeps its helpers, listeners and orientation in statics that outlive a single test,
// so the fixture clears them on both sides of each one.
class CanvasFitTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CanvasHelper::ResetStatics();
    }
    void TearDown() override {
        CanvasHelper::ResetStatics();
        // The phone test turns this on and others set a safe area. Left as they are, both would
        // carry over into the next test, and the desktop one counts on the flag being off.
        CanvasHelper::isMobilePlatform = false;
        engine::Screen::ResetSafeArea();
        EngineTest::TearDown();
    }
    // Starting the null graphics again with another size stands in for a window resize. Components
    // notice on a later Step.
    static void Screen(int w, int h) { engine::Graphics::InitNull(w, h); }
    // A canvas with a helper and a "SafeArea" child.
    static CanvasHelper* Helper(const char* name = "Canvas") {
        // Lives until the return, so the canvas, its child and the helper are all created within
        // one batch.
        engine::AwakeBatch batch;
        engine::Canvas* canvas = engine::Canvas::Create(name);
        engine::RectTransform::Create("SafeArea", canvas->object())->Stretch();
        return canvas->object()->AddComponent<CanvasHelper>();
    }
    static engine::RectTransform* SafeAreaOf(CanvasHelper* helper) {
        // Looks the child up by the name that Helper gave it.
        return engine::RectTransform::Of(helper->object()->Find("SafeArea"));
    }
};

// The reference is 9:16, a width to height ratio of about 0.5625. 1080x2400 is 0.45, narrower, so
// width is matched (0); 1536x2048 is 0.75, wider, so height is (1). 540x960 has the layout's own
// shape and stays at 0, and a screen without size gives 0 too.
TEST_F(CanvasFitTest, TheScalerMatchesHeightOnlyWhenTheScreenIsWiderThanTheLayout) {
    const engine::Vec2 reference{640, 1137.7778f};
    struct Case {
        float w, h, match;
    } cases[] = {{1080, 2400, 0}, {1536, 2048, 1}, {540, 960, 0}, {720, 1280, 0}, {960, 540, 1}, {0, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CanvasScaleMatchModifier::MatchFor(reference, {c.w, c.h}), c.match) << c.w << "x" << c.h;
}

TEST_F(CanvasFitTest, AWindowThatChangesEitherSideIsRefitted) {
    Screen(540, 960);
    engine::Canvas* canvas = engine::Canvas::Create("Canvas");
    canvas->object()->AddComponent<CanvasScaleMatchModifier>();
    // No Step has run yet: the first fit is there as soon as the component is added.
    EXPECT_EQ(canvas->matchWidthOrHeight, 0);
    Screen(540, 400);  // only the height
    Step();
    // The width is still 540, so watching the width alone would miss this change. The window is
    // now wider than tall and height is matched.
    EXPECT_EQ(canvas->matchWidthOrHeight, 1);
    Screen(300, 600);
    Step();
    EXPECT_EQ(canvas->matchWidthOrHeight, 0);
    Screen(0, 0);  // minimised: the last fit stays
    Step();
    EXPECT_EQ(canvas->matchWidthOrHeight, 0);
}

// Anchors are the safe rectangle's edges divided by the screen's size: 100 / 2400 = 0.041667 and
// (100 + 2200) / 2400 = 0.958333. Across, the area fills the screen, giving 0 and 1.
TEST_F(CanvasFitTest, TheSafeAreaChildIsAnchoredToTheSafePartOfTheScreen) {
    Screen(1080, 2400);
    engine::Screen::SetSafeArea({0, 100, 1080, 2200});
    CanvasHelper* helper = Helper();
    Step();
    engine::RectTransform* area = SafeAreaOf(helper);
    EXPECT_NEAR(area->anchorMin.x, 0, 1e-5);
    EXPECT_NEAR(area->anchorMin.y, 0.041667f, 1e-5);
    EXPECT_NEAR(area->anchorMax.x, 1, 1e-5);
    EXPECT_NEAR(area->anchorMax.y, 0.958333f, 1e-5);

    // No pixels to divide by: the anchors stay as they were.
    Screen(0, 0);
    // Called directly so that the screen of 0x0 is certain to reach the division.
    helper->ApplySafeArea();
    EXPECT_NEAR(area->anchorMin.y, 0.041667f, 1e-5);
}

TEST_F(CanvasFitTest, APhoneReportsATurnOnceAndReanchorsEveryHelperOnANotchChange) {
    CanvasHelper::isMobilePlatform = true;
    Screen(1080, 2400);
    CanvasHelper* first = Helper("First");
    CanvasHelper* second = Helper("Second");
    int turns = 0, resizes = 0;
    CanvasHelper::onOrientationChange.AddListener([&] { ++turns; });
    CanvasHelper::onResolutionChange.AddListener([&] { ++resizes; });
    // The first size seen must not count as a turn.
    Step(2);
    EXPECT_EQ(turns, 0);

    Screen(2400, 1080);
    Step(3);
    // Still one after three steps with two helpers alive, so a turn is reported once for all of
    // them and not once for each.
    EXPECT_EQ(turns, 1);
    EXPECT_TRUE(CanvasHelper::isLandscape);
    // On a phone a turn changes the size as well, but only the orientation event is raised.
    EXPECT_EQ(resizes, 0);

    engine::Screen::SetSafeArea({120, 0, 2160, 1080});
    Step();
    for (CanvasHelper* h : {first, second}) {
        // 120 / 2400 = 0.05 on the left and (120 + 2160) / 2400 = 0.95 on the right, for both
        // helpers.
        EXPECT_NEAR(SafeAreaOf(h)->anchorMin.x, 0.05f, 1e-5) << h->name();
        EXPECT_NEAR(SafeAreaOf(h)->anchorMax.x, 0.95f, 1e-5) << h->name();
    }
}

TEST_F(CanvasFitTest, ADesktopWindowReportsEachSizeChange) {
    Screen(540, 960);
    Helper();
    int resizes = 0;
    CanvasHelper::onResolutionChange.AddListener([&] { ++resizes; });
    Step(2);
    EXPECT_EQ(resizes, 0);
    Screen(1280, 720);
    Step(2);
    // Reported once although two steps ran: a size that stays the same is not reported again.
    EXPECT_EQ(resizes, 1);
    EXPECT_TRUE(CanvasHelper::isLandscape);
    Screen(600, 900);
    Step();
    EXPECT_EQ(resizes, 2);
    EXPECT_FALSE(CanvasHelper::isLandscape);
}

TEST_F(CanvasFitTest, SizesComeFromTheFirstLiveHelper) {
    // With no helper alive the sizes are zero, so callers may ask before any canvas exists.
    EXPECT_EQ(CanvasHelper::GetCanvasSize(), engine::Vec2(0, 0));
    EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), engine::Vec2(0, 0));
    Screen(540, 960);
    engine::Screen::SetSafeArea({0, 60, 540, 840});
    CanvasHelper* first = Helper("First");
    CanvasHelper* second = Helper("Second");
    Step();
    // Helpers are listed in the order they were made, which decides whose canvas gives the sizes.
    EXPECT_EQ(CanvasHelper::helpers(), (std::vector<CanvasHelper*>{first, second}));
    EXPECT_EQ(CanvasHelper::GetCanvasSize(), engine::Vec2(540, 960));
    EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), engine::Vec2(540, 840));
    engine::World::Destroy(first->object());
    Step();
    // The destroyed helper has left the list after one Step, and the second is now the first live
    // one.
    EXPECT_EQ(CanvasHelper::helpers(), std::vector<CanvasHelper*>{second});
}

TEST_F(CanvasFitTest, ClosingTheMenuShowsTheGameUi) {
    UIManager* ui = UIManager::Instance();
    engine::Object* game = engine::Object::Create("GameUI");
    // Starts hidden, so only CloseMenu can have made it active. No other member of the manager is
    // set here.
    game->SetActive(false);
    ui->gameUI = game;
    ui->CloseMenu();
    EXPECT_TRUE(game->activeSelf());
}
