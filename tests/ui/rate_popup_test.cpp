/*
 * Builds the rating prompt on a bare canvas, presses its buttons directly and reads the outcome
 * from the panel, the stored prefs, the last opened address and the quit request. The prompt has
 * two steps, a question about enjoying the game and then the request to rate, which share the same
 * two buttons. Whether the player has rated lives in Prefs and outlasts a Restart, while
 * quitsOnDecline is static and is put back around each test.
 */
#include "ui/rate_popup.h"

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/core/object.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/desktop_native_services.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/game_constants.h"
#include "foundation/random_util.h"
#include "tests/support/engine_fixture.h"

namespace {

class RatePopupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RatePopup::quitsOnDecline = false;
        Build();
    }
    void TearDown() override {
        RatePopup::quitsOnDecline = false;
        EngineTest::TearDown();
    }
    // Each call makes a new canvas and moves popup_ to the new prompt; it has to be called again
    // after a Restart or a scene load.
    void Build() { popup_ = RatePopup::Create(engine::Canvas::Create("Canvas")->object()); }
    std::string Label(engine::Button* b) { return b->object()->GetComponentInChildren<engine::Text>()->text; }
    std::string Status() { return popup_->status.get()->text; }
    // How many of n draws show the prompt, each hidden again after.
    int Shows(int n) {
        int shown = 0;
        for (int i = 0; i < n; ++i) {
            if (popup_->RandomShow()) {
                ++shown;
                EXPECT_TRUE(popup_->isShow());
                popup_->hidePopup();
            }
        }
        return shown;
    }

    RatePopup* popup_ = nullptr;
};

TEST_F(RatePopupTest, AsksFirstThenForTheRatingWhichOpensTheStoreAndIsKept) {
    EXPECT_EQ(Status(), RatePopup::enjoy);
    EXPECT_EQ(Label(popup_->btnYes.get()), "Có chứ <3");
    EXPECT_EQ(Label(popup_->btnNo.get()), "Ghét vãi");
    popup_->showPopup();
    // The texts change at once, while the panel itself hides and comes back shortly after.
    popup_->btnYes.get()->Press();
    EXPECT_EQ(Status(), RatePopup::like);
    EXPECT_EQ(Label(popup_->btnYes.get()), "Ngay và luôn");
    EXPECT_EQ(Label(popup_->btnNo.get()), "Biến !!!");
    // The panel comes back after its short hide.
    EXPECT_TRUE(StepUntilReal([&] { return popup_->isShow(); }, 2));

    popup_->btnYes.get()->Press();
    EXPECT_FALSE(popup_->isShow());
    // The cast gives null for another kind of service, so it is checked before the address is
    // read.
    auto* native = dynamic_cast<engine::DesktopNativeServices*>(&engine::NativeServices::Get());
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->lastOpenedUrl(), GameConstants::STORE_URL);
    EXPECT_EQ(engine::Prefs::GetInt(RatePopup::kRatedKey), 1);

    // Rated stays across runs, and the prompt never comes again.
    Restart();
    Build();
    // At one chance in three, 60 misses in a row would come up about 3 times in 100 billion, so
    // zero is no accident.
    EXPECT_EQ(Shows(60), 0);
}

TEST_F(RatePopupTest, TheChanceIsOneInThreeAndRepeatsWithTheSeed) {
    RandomUtil::Seed(1234);
    const int first = Shows(300);
    // 300 draws at one in three give about 100, and 71 to 129 are accepted.
    EXPECT_GT(first, 70);
    EXPECT_LT(first, 130);
    RandomUtil::Seed(1234);
    EXPECT_EQ(Shows(300), first);
    EXPECT_EQ(engine::Prefs::GetInt(RatePopup::kRatedKey), 0);
}

TEST_F(RatePopupTest, DecliningHidesAndClosesTheAppOnlyInMainOnAPhone) {
    engine::SceneManager::Register("main", [] {});
    engine::SceneManager::Register("Home", [] {});
    struct Case {
        const char* scene;
        bool phone;
        bool quits;
    };
    // The first two cases each lack one of the two conditions, scene and phone; only the last has
    // both.
    const Case cases[] = {{"main", false, false}, {"Home", true, false}, {"main", true, true}};
    for (const Case& c : cases) {
        // Loaded before Build, so that the prompt is made in the scene the case is about.
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(c.scene));
        Build();
        RatePopup::quitsOnDecline = c.phone;
        // No to the question only hides.
        popup_->showPopup();
        popup_->btnNo.get()->Press();
        EXPECT_FALSE(popup_->isShow());
        EXPECT_FALSE(engine::Application::quitRequested());
        // No on the rating step.
        popup_->ShowLike();
        popup_->btnNo.get()->Press();
        EXPECT_FALSE(popup_->isShow()) << c.scene;
        EXPECT_EQ(engine::Application::quitRequested(), c.quits) << c.scene << " phone " << c.phone;
        EXPECT_EQ(engine::Prefs::GetInt(RatePopup::kRatedKey), 0);
        // Ends the run in which a quit was requested.
        if (c.quits) Restart();
    }
}

}  // namespace
