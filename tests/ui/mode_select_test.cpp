// The mode list driven by clicks: the difficulty going with the player into
// free play, one start at a time, locked modes that only warn, screens not
// built yet that lead back, and story weeks whose stages come in a pack,
// installed with their progress on the loading screen or failing with a
// toast that leaves the list usable.
#include <gtest/gtest.h>

#include <set>

#include "engine/services/pack_installer.h"
#include "engine/ui/text.h"
#include "foundation/session/something_went_wrong.h"
#include "tests/ui/scene_flow_fixture.h"
#include "ui/kit/toast_manager.h"
#include "ui/mode_select_controller.h"
#include "ui/week_select.h"

// Sets up saved progress and a story session, enters the mode list, clicks or presses keys, then
// reads the result from the active scene, the session, the warning or the toast. The session made
// in SetUp is shared state: tests change it before EnterModes and read the chosen difficulty, mode
// and week from it afterwards. The derived fixture marks the songs of week 2 as coming from a pack
// and puts an installer over a temporary folder, so starting that week has to install the pack
// first or fail.
class ModeSelectTest : public SceneFlowTest {
protected:
    void SetUp() override {
        SceneFlowTest::SetUp();
        session = MakeStorySession();
    }
    // The unlock value is saved before the scene is entered, so the list is built with it already
    // in place.
    void EnterModes(int unlocked) {
        engine::Prefs::SetInt("current-week-unlock", unlocked);
        Enter("ModeSelect2");
        ASSERT_TRUE(UntilLoaded());
        Step(2);
    }
    static ModeSelectController* Modes() { return engine::World::FindObjectOfType<ModeSelectController>(); }
    // Tests ask the result for isShown() after the warning has closed, so the lookup has to find
    // it while hidden too.
    static SomethingWentWrong* Warning() { return engine::World::FindObjectOfType<SomethingWentWrong>(true); }

    LevelController* session = nullptr;
};

TEST_F(ModeSelectTest, FreePlayTakesThePickedDifficultyAndASecondTapDoesNothing) {
    struct Case {
        int nextPresses;
        DifficultMode difficulty;
    } cases[] = {{0, DifficultMode::normal}, {1, DifficultMode::hard}, {2, DifficultMode::easy}};
    for (const Case& c : cases) {
        // The session outlives each pass, so the difficulty picked in the last one is put back.
        // From normal, one press of Next gives hard and two give easy.
        session->gameDifficultMode = DifficultMode::normal;
        EnterModes(9);
        for (int i = 0; i < c.nextPresses; ++i) Click("Next");
        Click("FreePlay");
        Click("TwoPlayer");
        EXPECT_TRUE(Modes()->isStarting);
        ASSERT_TRUE(UntilScene("LevelSelect2")) << c.nextPresses;
        EXPECT_EQ(session->gameDifficultMode, c.difficulty) << c.nextPresses;
        // Leaves time for a second start to show itself; had the TwoPlayer tap counted, the scene
        // would have moved on from free play.
        Step(120);
        EXPECT_EQ(Active(), "LevelSelect2");
    }
}

TEST_F(ModeSelectTest, ALockedModeWarnsAndAnOpenOneLeadsToItsScreen) {
    struct Case {
        const char* button;
        int unlocked;
        const char* opens;  // empty: it stays locked
    } cases[] = {
        {"BallHop", 1, ""},
        {"BallHop", 2, "LevelSelectLumbo"},  // the last week there is opens every mode
        {"TwoPlayer", 0, ""},
        {"Shooting", 2, "LevelSelectShottingGame"},
        {"Challenge", 2, "Challenge"},
        {"StoryModeNoteUp", 0, ""},
    };
    for (const Case& c : cases) {
        EnterModes(c.unlocked);
        Click(c.button);
        if (*c.opens == 0) {
            Step(70);
            EXPECT_EQ(Active(), "ModeSelect2") << c.button << " at " << c.unlocked;
            ASSERT_TRUE(Warning()->isShown()) << c.button;
            // rfind with position 0 tests for a prefix, so whatever follows these words may differ
            // from mode to mode.
            EXPECT_EQ(Warning()->message().rfind("Clear week 2nd in STORY MODE to unlock", 0), 0u) << c.button;
            Click("OK");
            EXPECT_FALSE(Warning()->isShown()) << c.button;
            continue;
        }
        ASSERT_TRUE(UntilScene(c.opens)) << c.button;
        // The screen, built or only saying it is coming, leads back.
        ASSERT_TRUE(UntilLoaded());
        Click("Back");
        EXPECT_TRUE(UntilScene("ModeSelect2")) << c.button;
    }
}

TEST_F(ModeSelectTest, EscapeClosesTheWarningBeforeAnythingElse) {
    EnterModes(0);
    Click("Shooting");
    ASSERT_TRUE(Warning()->isShown());
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(Warning()->isShown());
    EXPECT_EQ(Active(), "ModeSelect2");
    Key(SDLK_ESCAPE);
    EXPECT_TRUE(UntilScene("Home"));
}

TEST_F(ModeSelectTest, TheListIsForStoryModeAndTheStoriesOwnProgress) {
    // Leaves the session as an event would. With the prefix "halloween-" the progress key is
    // "halloween-current-week-unlock", holding 0, while the story's own key holds 2. Week 2 at the
    // end therefore shows that the list dropped the prefix before reading.
    session->gameMode = GameMode::EventMode;
    session->eventId = "halloween-";
    engine::Prefs::SetInt("halloween-current-week-unlock", 0);
    EnterModes(2);
    EXPECT_EQ(session->gameMode, GameMode::StoryMode);
    EXPECT_TRUE(session->eventId.empty());
    Click("StoryMode");
    EXPECT_EQ(session->currentWeek, 2);
}

class PackWeekTest : public ModeSelectTest {
protected:
    void SetUp() override {
        ModeSelectTest::SetUp();
        // Runs after the base SetUp, which is what fills in the session pointer.
        for (auto& song : session->listSong)
            if (song->week == 2) {
                song->isIncludeInBuild = false;
                song->weekId = "week2-pack";
            }
    }
    // Without week 2 the folder stays empty, so the installer has no pack to find and the install
    // fails.
    void UsePacks(bool withWeek2, size_t bytesPerFrame) {
        if (withWeek2) {
            // 24 KiB at the 1024 bytes a frame used by the progress test takes about 24 frames,
            // enough for several different progress texts to be seen.
            std::string big(24 * 1024, 'x');
            testing_support::WriteFile(packs.File("week2-pack/pack.json"), R"({"files": ["maps/w2-a.json", "extra.bin"]})");
            testing_support::WriteFile(packs.File("week2-pack/maps/w2-a.json"), "{}");
            testing_support::WriteFile(packs.File("week2-pack/extra.bin"), big);
        }
        engine::PackInstaller::Settings settings;
        settings.packFolder = packs.path();
        settings.bytesPerFrame = bytesPerFrame;
        engine::AssetPackDelivery::Set(std::make_unique<engine::PackInstaller>(settings));
    }
    testing_support::TempDir packs;
};

TEST_F(PackWeekTest, AWeekFromAPackInstallsWithItsProgressOnTheLoadingScreen) {
    UsePacks(true, 1024);
    EnterModes(2);
    Click("StoryMode");
    ASSERT_EQ(session->currentWeek, 2);
    Click("StartGame");
    std::set<std::string> texts;
    ASSERT_TRUE(StepUntil([&] {
        // The loading screen is not there on every frame, hence the null check. The set keeps a
        // text that stays up for several frames just once, so the count below is of distinct
        // progress steps.
        if (SceneLoading* loading = SceneLoading::Current()) texts.insert(loading->shownText());
        return Active() == "Game";
    }, 900));
    std::vector<std::string> progress;
    for (const auto& t : texts)
        if (t.rfind("Downloading data...", 0) == 0) progress.push_back(t);
    EXPECT_GE(progress.size(), 3u);
    EXPECT_TRUE(engine::AssetPackDelivery::Get().IsInstalled("week2-pack"));
    EXPECT_EQ(IdOf(session->GetCurrentSong()), "w2-a");
}

TEST_F(PackWeekTest, AWeekWhosePackFailsShowsTheToastAndLeavesTheListUsable) {
    UsePacks(false, 4 * 1024 * 1024);
    EnterModes(2);
    Click("StoryMode");
    Click("StartGame");
    // The list comes back, built afresh, with the message on it.
    ASSERT_TRUE(StepUntil([] { return Modes() && !Modes()->isStarting; }, 900));
    ASSERT_TRUE(UntilLoaded());
    Step(5);
    EXPECT_EQ(ToastManager::Instance()->lastToast(), "Load asset fail, please try again!");
    EXPECT_EQ(Active(), "ModeSelect2");
    Click("FreePlay");
    EXPECT_TRUE(UntilScene("LevelSelect2"));
}

TEST_F(ModeSelectTest, TheKeyboardAloneMovesThroughTheListAndTheWeeks) {
    EnterModes(1);
    Key(SDLK_RETURN);  // the story card has the focus
    ASSERT_TRUE(WeekSelect::ins && WeekSelect::ins->object()->activeInHierarchy());
    // With 1 unlocked the weeks open on week 1, so one step left gives 0.
    Key(SDLK_LEFT);
    EXPECT_EQ(session->currentWeek, 0);
    Key(SDLK_ESCAPE);
    // Escape has returned the focus to the story card, and the two steps down are counted from
    // there.
    Key(SDLK_DOWN);
    Key(SDLK_DOWN);
    Key(SDLK_RETURN);  // free play, two cards down
    EXPECT_TRUE(UntilScene("LevelSelect2"));
}
