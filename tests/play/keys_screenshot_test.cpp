// The pause panel and the result of a real level drawn headless at 540 x 960,
// their focused main button ringed so a keyboard player sees what Enter
// presses, and the tutorial's hold with the words that name its key.
// BEATDUEL_HUD_SHOTS names a folder to keep the pictures in, to look at them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/input/simulated_input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/house_ad_network.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "foundation/session/game_static.h"
#include "play/auto_play.h"
#include "play/box_base.h"
#include "play/game_controller.h"
#include "play/game_ui.h"
#include "play/tutorial_controller.h"
#include "scenes/level_start.h"
#include "tests/support_game/game_scene_test.h"

namespace {

class KeysShotTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        engine::HouseAdNetwork::Settings s;
        s.fillRate = 0;
        engine::AdNetwork::Set(std::make_unique<engine::HouseAdNetwork>(s));
    }
    void TearDown() override {
        engine::Graphics::Shutdown();
        GameSceneTest::TearDown();
    }
    static GameController* Level() { return GameController::THIS.get(); }

    // The focused button's name, with its ring checked on the drawn frame: the
    // light band runs 4 to 8 canvas units outside the button, over any backdrop.
    // Pixels only for the frames looked at: a whole song drawn in software takes long.
    std::string RingedButton(const char* picture) {
        EXPECT_TRUE(engine::Graphics::InitSurface(540, 960));
        Step();
        if (const char* keep = std::getenv("BEATDUEL_HUD_SHOTS")) {
            engine::Graphics::CaptureAtEndOfFrame(std::string(keep) + "/keys-" + picture + ".png");
            Step();
        }
        const std::string name = Ringed(picture);
        engine::Graphics::InitNull(540, 960);
        return name;
    }
    std::string Ringed(const char* picture) {
        engine::Selectable* focused = engine::EventSystem::selected();
        if (!focused || !engine::EventSystem::focusShown()) return "";
        const engine::RectTransform* rt = engine::RectTransform::Of(focused->object());
        const engine::Rect r = rt->screenRect();
        const float out = 6 * rt->canvasScale();
        const engine::Vec2 probes[] = {{r.x + r.w / 2, r.y - out},
                                       {r.x + r.w / 2, r.y + r.h + out},
                                       {r.x - out, r.y + r.h / 2},
                                       {r.x + r.w + out, r.y + r.h / 2}};
        for (const engine::Vec2& p : probes) {
            engine::Color c;
            EXPECT_TRUE(engine::Graphics::ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y), c));
            EXPECT_TRUE(c.r > 0.9f && c.g > 0.9f && c.b > 0.7f)
                << picture << ": the ring at " << p.x << "," << p.y << " reads " << c.r << " " << c.g << " " << c.b;
        }
        return focused->name();
    }
};

}  // namespace

TEST_F(KeysShotTest, ThePausePanelAndTheResultRingTheirFocusedButton) {
    GameStatic::setSongStatus("week1-porch-lights", 1);
    std::string error;
    ASSERT_TRUE(scenes::StartFreePlay("tutorial", DifficultMode::normal, error)) << error;
    Step();
    ASSERT_TRUE(StepUntil([] { return Level() && Level()->isPlaying(); }, 60 * 10));
    Step(90);
    engine::SimulatedInput::KeyPress(SDLK_ESCAPE);
    Step(3);
    EXPECT_EQ(RingedButton("pause"), "Resume");

    engine::Object::Create("AutoPlay")->AddComponent<AutoPlay>();
    engine::SimulatedInput::KeyPress(SDLK_ESCAPE);
    ASSERT_TRUE(StepUntil([] { return Level()->isLevelFinished() && Level()->gameUI->gGameResult->activeInHierarchy(); },
                          60 * 90));
    // Once its lines are in, as a player reads it.
    Step(60 * 5);
    EXPECT_EQ(RingedButton("result"), "Next");
}

TEST_F(KeysShotTest, TheTutorialsHoldTellsItsKeyUnderTheHudClearOfTheHeldNote) {
    std::string error;
    ASSERT_TRUE(scenes::StartStoryWeek(0, DifficultMode::normal, error)) << error;
    Step();
    ASSERT_TRUE(StepUntil([] { return Level() && Level()->gameState == GameState::PAUSE_TUTORIAL; }, 60 * 30));
    Step(20);
    if (const char* keep = std::getenv("BEATDUEL_HUD_SHOTS")) {
        ASSERT_TRUE(engine::Graphics::InitSurface(540, 960));
        Step();
        engine::Graphics::CaptureAtEndOfFrame(std::string(keep) + "/keys-tutorial.png");
        Step();
        engine::Graphics::InitNull(540, 960);
    }
    auto* tutorial = Level()->object()->GetComponent<TutorialController>();
    ASSERT_TRUE(tutorial && tutorial->keysCaption);
    const engine::Rect caption = engine::RectTransform::Of(tutorial->keysCaption->object()->parent())->screenRect();
    const engine::Rect info = engine::RectTransform::Of(Level()->gameUI->textInfo->object())->screenRect();
    EXPECT_GE(caption.y, info.y + info.h) << "under the HUD's top lines";
    // The held note and the hand over it stay in sight.
    engine::Camera* camera = Level()->mainCamera.get();
    BoxBase* held = nullptr;
    Level()->ForEachUsedBox([&](BoxBase* b, bool) {
        if (!b->isOpponent && !b->isTouched && (!held || b->boxID < held->boxID)) held = b;
    });
    ASSERT_NE(held, nullptr);
    const float noteTop = camera->WorldToScreenPoint(held->icon->bounds().max).y;
    const float handTop = camera->WorldToScreenPoint(tutorial->hintObject->Find("Picture")
                                                         ->GetComponent<engine::SpriteRenderer>()->bounds().max).y;
    EXPECT_LT(caption.y + caption.h, std::min(noteTop, handTop));
}
