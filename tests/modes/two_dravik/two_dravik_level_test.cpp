// A duel played in its real scene, one half by the autoplay: the song runs to
// its end with no game over, and the result screen comes up and reveals all
// whether an interstitial is shown at the end, or none fills, or pacing refuses one.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/services/house_ad_network.h"
#include "foundation/game_constants.h"
#include "modes/two_dravik/two_dravik_game_controller.h"
#include "modes/two_dravik/two_dravik_game_result.h"
#include "play/auto_play.h"
#include "play/box_base.h"
#include "scenes/level_start.h"
#include "tests/support_game/ads_helper.h"
#include "tests/support_game/game_scene_test.h"
#include "ui/kit/dialog.h"

namespace {

class TwoDravikLevelTest : public testing_support::GameSceneTest {
protected:
    void TearDown() override {
        Dialog::advanceByItself = false;
        engine::AdNetwork::Set(nullptr);
        GameSceneTest::TearDown();
    }
    static TwoDravikGameController* Duel() {
        return dynamic_cast<TwoDravikGameController*>(GameController::THIS.get());
    }
};

}  // namespace

TEST_F(TwoDravikLevelTest, TheResultComesWithOrWithoutAnInterstitial) {
    struct Case {
        const char* name;
        float fillRate;
        bool openPacing;
    } cases[] = {{"an interstitial shown", 1, true}, {"none fills", 0, true}, {"pacing refuses", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::HouseAdNetwork::Settings s;
        s.loadDelaySeconds = 0.1f;
        s.fillRate = c.fillRate;
        s.adSeconds = 1;
        s.closesItself = true;
        testing_support::StartHouseAds(s);
        if (c.openPacing) testing_support::OpenAdPacing();
        else GameConstants::TIME_BETWEEN_ADS_SHORT = GameConstants::TIME_BETWEEN_ADS_LONG = 100000;
        std::string error;
        ASSERT_TRUE(scenes::StartFreePlay("tutorial", DifficultMode::normal, error, NoteDirection::UP_TO_DOWN, true))
            << error;
        Step();
        ASSERT_NE(Duel(), nullptr);
        engine::Object* autoplay = engine::Object::Create("AutoPlay");
        // Player 1's half only.
        autoplay->AddComponent<AutoPlay>()->filter = [](const BoxBase& box) { return !box.isNoteDownToUp; };
        ASSERT_TRUE(StepUntil([] { return Duel()->isLevelFinished(); }, 60 * 90));
        EXPECT_NE(Duel()->gameState, GameState::GAME_OVER);
        TwoDravikGameResult* screen = Duel()->twoDravikGameResult.get();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(StepUntil([screen] { return screen->isRevealDone(); }, 60 * 10));
        EXPECT_TRUE(screen->object()->activeInHierarchy());
        EXPECT_EQ(screen->gameResult->text, "Win: Player 1");
        EXPECT_EQ(Duel()->matchStats()->Result(), GamePlayResult::FirstPlayerWin);
        engine::World::DestroyImmediate(autoplay);
        GameConstants::ResetToDefaults();
    }
}
