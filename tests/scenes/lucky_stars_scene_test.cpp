// The lucky stars in the real level scenes, headless: every level scene has
// its manager while it is up and none after; on a phone-sized screen a caught
// star flies beside the health bar and stays on the screen.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "play/game_controller.h"
#include "play/health_bar.h"
#include "play/lucky_stars.h"
#include "scenes/level_start.h"
#include "tests/ui/scene_flow_fixture.h"

namespace {

// Starts real level scenes through the scenes entry points, steps frames until the level plays or
// fails to load, then looks at the LuckyStars component on the level's own object. One test goes
// through four kinds of level in turn, going home between them so that no two are up together. The
// other forces a star out of a single miss, catches it with a key press and compares its place on
// the screen with the health bar's rectangle.
class LuckyStarsSceneTest : public SceneFlowTest {
protected:
    static GameController* Level() { return GameController::THIS.get(); }
    // A failed load ends the wait too, so a broken level does not use up the whole step limit.
    // Level() is asked first because it is null until the scene has come in.
    static bool StartedOrFailed() { return Level() && (Level()->isPlaying() || Level()->isLoadFailed()); }
};

TEST_F(LuckyStarsSceneTest, EveryLevelSceneHasItsManagerWhileItIsUp) {
    enum Kind { PLAIN, RISING, DUEL, SHOOTING };
    struct Case {
        const char* what;
        Kind kind;
    } cases[] = {{"the plain level", PLAIN}, {"rising notes", RISING}, {"the duel", DUEL}, {"shooting", SHOOTING}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const bool started =
            c.kind == SHOOTING ? scenes::StartShootingPlay("tutorial", DifficultMode::normal, error)
                               : scenes::StartFreePlay("tutorial", DifficultMode::normal, error,
                                                       c.kind == RISING ? NoteDirection::DOWN_TO_UP : NoteDirection::UP_TO_DOWN,
                                                       c.kind == DUEL);
        ASSERT_TRUE(started) << error;
        ASSERT_TRUE(StepUntil(StartedOrFailed, 60 * 20));
        ASSERT_FALSE(Level()->isLoadFailed());
        auto* stars = Level()->object()->GetComponent<LuckyStars>();
        ASSERT_NE(stars, nullptr);
        EXPECT_EQ(LuckyItemManager::ins(), stars->manager());
        Level()->GoToHome();
        // The old level has to be gone before the next case starts, or StartedOrFailed would be
        // true at once for the level being left.
        ASSERT_TRUE(StepUntil([] { return !Level(); }, 60 * 10));
        EXPECT_EQ(LuckyItemManager::ins(), nullptr) << "gone with its scene";
    }
}

TEST_F(LuckyStarsSceneTest, ACaughtStarFliesBesideTheHealthBarAndStaysOnTheScreen) {
    RestartDrawnAtPhoneSize("/tmp/star_shot.png");
    std::string error;
    ASSERT_TRUE(scenes::StartFreePlay("tutorial", DifficultMode::normal, error)) << error;
    ASSERT_TRUE(StepUntil(StartedOrFailed, 60 * 20));
    GameController* level = Level();
    auto* stars = level->object()->GetComponent<LuckyStars>();
    LuckyStarItemController* star = stars->star();
    // All three chances are raised alike, so the one miss below drops its star whichever of them
    // applies.
    star->probability_hp1 = star->probability_hp2 = star->probability_hp3 = 100;
    level->MissNote(0, 1);
    ASSERT_EQ(star->items.size(), 1u);
    LuckyStarItem& item = *star->items.front();
    // Over the last lane on the line, where its key presses.
    item.position = {level->defaulBoxPos[3]->transform().position().x, level->PerfectLineY(false), 0};
    item.velocity = {0, 0, 0};
    engine::SimulatedInput::KeyPress(SDLK_k);
    ASSERT_TRUE(StepUntil([&] { return item.isActivated; }, 3));
    Step(40);

    engine::Camera* camera = level->mainCamera.get();
    // The star lives in world space and the bar's rectangle in screen space, so the star is
    // projected before the two are compared.
    const engine::Vec3 at = camera->WorldToScreenPoint(stars->ViewOf(item)->transform().position());
    const engine::Rect bar = level->healthBar->object()->GetComponent<engine::RectTransform>()->screenRect();
    const engine::Rect screen = camera->pixelRect();
    EXPECT_GT(at.x, bar.x + bar.w) << "right of the bar";
    EXPECT_LT(at.x, screen.x + screen.w) << "on the screen";
    EXPECT_NEAR(at.y, bar.y + bar.h / 2, 1) << "level with the bar";
}

}  // namespace
