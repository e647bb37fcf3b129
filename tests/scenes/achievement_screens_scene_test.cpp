// The achievements in the real scenes, headless: a level played by autoplay
// announces what it collected over its result screen, which keeps the keys;
// and the title screen's achievement list, walked and left by the keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/event_system.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/session/achievement_storage.h"
#include "foundation/session/level_controller.h"
#include "play/auto_play.h"
#include "play/game_controller.h"
#include "play/game_ui.h"
#include "play/vorn_game_result.h"
#include "progress/achievement_event_handler.h"
#include "progress/achievement_list_controller.h"
#include "progress/achievement_notification_controller.h"
#include "progress/achievement_views.h"
#include "scenes/level_start.h"
#include "tests/support_game/ads_helper.h"
#include "tests/support_game/game_scene_test.h"
#include "tests/ui/scene_flow_fixture.h"

namespace {

// A minute counted in frames, at 60 a second.
constexpr int kMinute = 60 * 60;

std::vector<std::string> PopupTitles() {
    std::vector<std::string> titles;
    // A run without the controller reads as no popups, not as a failure.
    if (AchievementNotificationController* n = AchievementNotificationController::ForRun())
        for (AchievementNotificationItemController* p : n->Popups()) titles.push_back(p->txtTitle->text);
    return titles;
}

bool PopupsUp() {
    AchievementNotificationController* n = AchievementNotificationController::ForRun();
    return n && n->isShown();
}

class AchievementLevelTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // Ads last a second and close without a press, so one that comes up between the levels
        // cannot hold the run.
        engine::HouseAdNetwork::Settings ads;
        ads.adSeconds = 1;
        ads.closesItself = true;
        testing_support::StartHouseAds(ads);
        AchievementEventHandler::InstallForRun();
    }
    GameController* PlayFreeByItself(const std::string& song) {
        std::string error;
        EXPECT_TRUE(scenes::StartFreePlay(song, DifficultMode::normal, error)) << error;
        Step();
        engine::Object* o = engine::Object::Create("AutoPlay");
        // Kept across scene loads, so the same autoplay goes on to play the replayed level as
        // well.
        o->DontDestroyOnLoad();
        o->AddComponent<AutoPlay>();
        return GameController::THIS.get();
    }
};

}  // namespace

TEST_F(AchievementLevelTest, AWonLevelAnnouncesWhatItCollectedOverItsResultAndAReplayCollectsNothingNew) {
    // A handle and not a plain pointer: it turns empty when the level is destroyed, and the wait
    // after the replay depends on that.
    engine::Handle<GameController> level(PlayFreeByItself("week1-porch-lights"));
    ASSERT_TRUE(level);
    // Nothing is told while the song plays.
    ASSERT_TRUE(StepUntil([&] { return level->isLevelFinished(); }, 3 * kMinute));
    EXPECT_FALSE(PopupsUp()) << "the result first; the hub hands the play out a frame later";
    ASSERT_TRUE(StepUntil(PopupsUp, 5));
    EXPECT_EQ(PopupTitles(), (std::vector<std::string>{"Spotless", "Sharp Ears", "One in a Hundred"}))
        << "the free-play achievements a clean autoplay collects, in the collection's order, all at once";
    EXPECT_EQ(engine::Prefs::GetInt(std::string(AchievementStorage::kCollectedPrefix) + "spotless_free_play", 0), 1);

    // The result keeps its keys and its touches under the popups.
    engine::Object* result = level->gameUI->gGameResult.get();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->activeInHierarchy());
    engine::Panel* top = engine::Panel::Top();
    ASSERT_NE(top, nullptr);
    // The popups lie over the result but must not become the top panel. The selection has to be
    // inside the top panel, so the keys would otherwise leave the result's buttons.
    EXPECT_NE(top->object()->name(), "AchievementNotifications");
    ASSERT_NE(engine::EventSystem::selected(), nullptr);
    EXPECT_TRUE(top->Contains(engine::EventSystem::selected()));

    // Gone after their six seconds and the shrink, the result still up.
    ASSERT_TRUE(StepUntil([] { return !PopupsUp(); }, 7 * 60));
    EXPECT_TRUE(result->activeInHierarchy());

    // The same song again collects nothing: no popup comes back.
    result->GetComponent<VornGameResult>()->OnClickBtnReplay();
    // The old level has to be gone first. Waiting for THIS alone could succeed at once on the
    // finished level, which would then be checked a second time.
    ASSERT_TRUE(StepUntil([&] { return !level; }, 20 * 60));
    ASSERT_TRUE(StepUntil([] { return GameController::THIS.get() != nullptr; }, 20 * 60));
    level = GameController::THIS.get();
    ASSERT_TRUE(StepUntil([&] { return level->isLevelFinished(); }, 3 * kMinute));
    // Ten frames are twice what the first popups were given to appear, so one that comes a little
    // late would still be seen.
    Step(10);
    EXPECT_FALSE(PopupsUp());
}

namespace {

class AchievementListKeysTest : public SceneFlowTest {
protected:
    // Goes through the title's own button, so that closing the list has a place to hand the focus
    // back to.
    AchievementCenterController* OpenList() {
        OpenTitle();
        Step(2);
        Click("AchievementsButton");
        Step(2);
        return engine::World::FindObjectOfType<AchievementCenterController>();
    }
    // Null when nothing is selected and also when the focus is on something else, such as Back, so
    // the walks below can tell a row from the rest of the ring.
    static AchievementItemController* FocusedRow() {
        engine::Selectable* s = engine::EventSystem::selected();
        return s ? s->object()->GetComponent<AchievementItemController>() : nullptr;
    }
    void Press(SDL_Keycode key, int times = 1) {
        for (int i = 0; i < times; ++i) Key(key);
    }
};

}  // namespace

TEST_F(AchievementListKeysTest, TheListOpensOnBackTheArrowsWalkItsRowsWithTheListFollowingAndEscapeLeaves) {
    // Stored before the list opens: one achievement collected, which must come first, and one at 4
    // of 10, which must show its progress.
    engine::Prefs::SetInt(std::string(AchievementStorage::kCollectedPrefix) + "perfect_60", 1);
    engine::Prefs::SetInt(std::string(AchievementStorage::kCounterPrefix) + "story_songs_10", 4);
    AchievementCenterController* center = OpenList();
    ASSERT_NE(center, nullptr);
    ASSERT_TRUE(center->isShown());
    const std::vector<AchievementItemController*> rows = center->achievementListController->Rows();
    ASSERT_EQ(rows.size(), 24u) << "our 25 but the hidden one";
    EXPECT_EQ(rows.front()->txtTitle->text, "Sixty Spot-On") << "the collected one first";
    EXPECT_FALSE(rows.front()->locked->activeSelf());
    ASSERT_NE(engine::EventSystem::selected(), nullptr);
    EXPECT_EQ(engine::EventSystem::selected()->name(), "Back");

    engine::ScrollRect* scroll = center->panel->GetComponentInChildren<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    Press(SDLK_DOWN);
    ASSERT_EQ(FocusedRow(), rows.front());
    Press(SDLK_DOWN, 2);
    // One press went from Back to the first row, so two more reach the third.
    EXPECT_EQ(FocusedRow(), rows[2]);
    EXPECT_FLOAT_EQ(scroll->scrollOffset().y, 0) << "still in view";

    // Down to the last row: the list scrolls with the ring, the kept counter's row on the way.
    for (int i = 0; i < 40 && FocusedRow() != rows.back(); ++i) Press(SDLK_DOWN);
    // The walk stops at 40 presses, more than the 24 rows, so a focus that gets stuck fails here
    // and does not loop for ever.
    ASSERT_EQ(FocusedRow(), rows.back());
    EXPECT_FLOAT_EQ(scroll->scrollOffset().y, scroll->maxScroll().y) << "the last row in view";
    // Makes sure the list is longer than its view; otherwise the offset and its limit would both
    // be 0 and the check above would prove nothing.
    EXPECT_GT(scroll->maxScroll().y, 0);
    for (AchievementItemController* row : rows)
        if (row->achievement->id == "story_songs_10") {
            EXPECT_EQ(row->txtProgressDetail->text, "4 / 10");
        }

    // Up to the top brings the list back to its start.
    for (int i = 0; i < 40 && FocusedRow() != rows.front(); ++i) Press(SDLK_UP);
    ASSERT_EQ(FocusedRow(), rows.front());
    EXPECT_FLOAT_EQ(scroll->scrollOffset().y, 0);
    Press(SDLK_RETURN);
    EXPECT_TRUE(center->isShown()) << "a row presses nothing";
    Press(SDLK_TAB);
    EXPECT_NE(FocusedRow(), nullptr);
    EXPECT_NE(FocusedRow(), rows.front()) << "Tab moves the ring too";

    Press(SDLK_ESCAPE);
    EXPECT_FALSE(center->isShown());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Home");
    ASSERT_NE(engine::EventSystem::selected(), nullptr);
    EXPECT_EQ(engine::EventSystem::selected()->name(), "AchievementsButton") << "the title gets its focus back";

    // Shown again after another collect: rebuilt as things stand.
    engine::Prefs::SetInt(std::string(AchievementStorage::kCollectedPrefix) + "story_songs_10", 1);
    // The key presses the title's button that has just got its focus back, so this step relies on
    // the check above.
    Press(SDLK_RETURN);
    ASSERT_TRUE(center->isShown());
    // Asked for again, since opening rebuilds the rows and the earlier pointers may no longer
    // hold.
    const std::vector<AchievementItemController*> again = center->achievementListController->Rows();
    ASSERT_EQ(again.size(), 24u);
    // Two are collected now and stand first: perfect_60 at 0, then this one at 1.
    EXPECT_EQ(again[1]->achievement->id, "story_songs_10");
    EXPECT_FALSE(again[1]->progressContainer->activeSelf()) << "collected: no bar";
}
