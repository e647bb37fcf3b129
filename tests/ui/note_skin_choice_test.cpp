// The pulsing note skin chosen the way a player chooses it, headless in the
// real scenes: the looks panel's notes tab, its cell opened with a rewarded
// ad and taken into use; then a level played through by autoplay with its
// notes throbbing in their lanes' frames, every note perfect.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/prefs/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "play/auto_play.h"
#include "play/box_base.h"
#include "play/game_controller.h"
#include "play/record/game_play_record.h"
#include "play/skin/note_sprite_list.h"
#include "scenes/level_start.h"
#include "tests/ui/scene_flow_fixture.h"
#include "ui/home_controller.h"
#include "ui/kit/image_animate.h"

namespace {

// The stored name of the skin in use, read on both sides of the ad to show that only the watched
// ad changes it.
constexpr const char* kSkinKey = "NOTE-InUseCharacter";
// Indexed by a box's lane number, so the order has to match the lanes: lane 2 gives "Up", and its
// frames must then be named "noteUp...".
constexpr const char* kLaneNames[] = {"Left", "Down", "Up", "Right"};

class NoteSkinChoiceTest : public SceneFlowTest {
protected:
    // Both lookups run afresh on each call and can give null while a scene is still coming up, so
    // the waits test the pointer before using it.
    static HomeController* Home() { return engine::World::FindObjectOfType<HomeController>(); }
    static GameController* Level() { return GameController::THIS.get(); }
};

TEST_F(NoteSkinChoiceTest, ThePulsingSkinIsOpenedInTheLooksPanelAndALevelPlaysThroughInIt) {
    SetLaunches(3);
    Enter(scenes::FirstScene());
    ASSERT_TRUE(StepUntil([] { return Home() && Home()->isPreloadDone; }, 900));
    ASSERT_TRUE(UntilLoaded(60));
    // SetUp left a network that never fills. This one loads in 0.1 s, always fills and plays for 1
    // s, without which the unlock below would wait in vain.
    StartAds(0.1f, 1.0f, 1);
    Click("EnterButton");
    ASSERT_TRUE(UntilScene("ModeSelect2"));
    ASSERT_TRUE(UntilLoaded());

    Click("CharacterButton");
    Click("TabNOTES");
    Click("Cell-pulse-note");
    ASSERT_TRUE(StepUntil([] { return Find("UnlockAds") != nullptr; }, 120)) << "a new player has it locked";
    // The fallback covers a player who has never chosen a skin and so has no stored value.
    EXPECT_NE(engine::Prefs::GetString(kSkinKey, "default-note"), "pulse-note");
    Click("UnlockAds");
    ASSERT_TRUE(StepUntil([] { return engine::Prefs::GetString(kSkinKey) == "pulse-note"; }, 600))
        << "the watched ad opens the skin and takes it into use";

    std::string error;
    ASSERT_TRUE(scenes::StartFreePlay("tutorial", DifficultMode::normal, error)) << error;
    engine::Object* autoplay = engine::Object::Create("AutoPlay");
    // The player object is made before the level is up and must outlive the scene change.
    autoplay->DontDestroyOnLoad();
    autoplay->AddComponent<AutoPlay>();
    // A failed load ends the wait too, so it is reported at once by the next check and not after
    // 1200 frames.
    ASSERT_TRUE(StepUntil([] { return Level() && (Level()->isPlaying() || Level()->isLoadFailed()); }, 60 * 20));
    ASSERT_FALSE(Level()->isLoadFailed());

    // Every head on the field plays its own lane's frames of the skin's sheet.
    std::set<int> lanesSeen;
    // The box pointer serves only as a key here; it is not followed after the level ends.
    std::map<BoxBase*, std::set<std::string>> picturesOf;
    // The condition doubles as the sampler: it looks at the field after each step and stays false
    // until the level is finished or gone.
    ASSERT_TRUE(StepUntil(
        [&] {
            GameController* level = Level();
            if (!level || level->isLevelFinished()) return true;
            level->ForEachUsedBox([&](BoxBase* box, bool) {
                // Heads already touched or not on screen are left out. An ASSERT in here leaves
                // only this lambda, not the test.
                if (!box->object()->activeInHierarchy() || box->isTouched) return;
                ASSERT_NE(box->object()->GetComponent<NoteSpriteList>(), nullptr);
                auto* frames = box->icon->object()->GetComponent<ImageAnimate>();
                ASSERT_NE(frames, nullptr);
                ASSERT_EQ(frames->spriteList.size(), 6u);
                const std::string lane = kLaneNames[box->lane];
                // rfind with position 0 matches only at the start of the name, so 0 means the
                // frame belongs to this lane.
                for (const engine::SpritePtr& f : frames->spriteList) EXPECT_EQ(f->name.rfind("note" + lane, 0), 0u);
                picturesOf[box].insert(box->icon->sprite()->name);
                lanesSeen.insert(box->lane);
            });
            return false;
        },
        60 * 120));
    EXPECT_EQ(lanesSeen.size(), 4u);
    size_t throbbing = 0;
    // Three or more different pictures count as throbbing. With 21 boxes the bar below is 21 / 2 =
    // 10, so at least 11 must throb.
    for (const auto& [box, names] : picturesOf) throbbing += names.size() > 2 ? 1 : 0;
    EXPECT_GT(throbbing, picturesOf.size() / 2) << "heads change pictures on their way down";

    ASSERT_TRUE(StepUntil([] { return Level()->isLevelFinished(); }, 60 * 60));
    const auto record = Level()->PlayRecord();
    EXPECT_EQ(record->PerfectCount, 21);
    EXPECT_EQ(record->MissCount, 0);
    EXPECT_TRUE(record->IsWin);
}

}  // namespace
