// Loading a level and starting it: what fails to load ends the loading with a
// message and a way back (never a hang), the chosen stage, characters and
// note skin from the preferences, the countdown before the music, and a pause
// during the boxes' first travel.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/prefs/prefs.h"
#include "music/character.h"
#include "music/map_data_loader.h"
#include "tests/play/play_field_fixture.h"
#include "ui/kit/common_popup.h"
#include "ui/kit/dialog.h"
#include "ui/kit/scene_loading.h"
#include "ui/kit/toast_manager.h"

namespace {

// Builds a level from a short chart text or a real song id, steps frames until a state flag turns,
// then checks the state, the log and the messages. What the load should meet, such as preferences,
// a stage source or a player that fails, is put in place before those frames are stepped. Tests
// that go through several cases clear the world after each one, so that no level starts beside the
// one before.
class LevelLoadingTest : public PlayFieldTest {
protected:
    // The flag is static and would make the next test's dialogs move on by themselves, so it is
    // put back here, which runs even when an ASSERT ended the test early.
    void TearDown() override {
        Dialog::advanceByItself = false;
        PlayFieldTest::TearDown();
    }
    // Where the line settles on the test camera (540 x 960: half-height 3.2 / 0.5625).
    static float RestingLineY() { return GameConstants::LINE_POS_Y * (3.2f / 0.5625f) / 5.0f; }
};

TEST_F(LevelLoadingTest, WhatFailsToLoadEndsTheLoadingWithAMessageAndAWayBack) {
    struct Case {
        const char* what;
        std::string chart;
        Options options;
        bool musicFails;
        const char* logged;
        bool stageThrows = false;  // a reader gives up with an exception halfway through the load
    } cases[] = {
        {"a level that is not JSON", "this is not a level", Options(), false, "could not be read"},
        {"a level that is nowhere", "", Options{"nosuchlevel", false, 6.5f}, false, "could not be read"},
        {"music that cannot be loaded", ChartText({{3, 0}}), Options(), true, "could not be loaded"},
        {"a stage that is not there", ChartText({{3, 0}}), Options{kSongId, true, 6.5f}, false, "No stage map"},
        {"a load step that throws", ChartText({{3, 0}}), Options{kSongId, true, 6.5f}, false, "stopped loading: bad number",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        // Installed before BuildLevel so that the load meets it. The text of the exception has to
        // come back in the log, as the end of the message in the last case.
        if (c.stageThrows)
            MapDataLoader::SetSource([](const std::string&) -> engine::Object* { throw std::out_of_range("bad number"); });
        BuildLevel(c.chart, 30, c.options);
        player->failLoad = c.musicFails;
        int failures = 0;
        // Counts the reports as well as comparing them, so that a failure announced again during
        // the extra frames below is caught.
        level->onLoadFailed.AddListener([&](const std::string& message) {
            ++failures;
            EXPECT_EQ(message, GameController::kLoadFailMessage);
        });
        // At 60 frames a second this allows three seconds; a load that hangs fails here instead of
        // blocking the run.
        ASSERT_TRUE(StepUntil([&] { return level->isLoadFailed(); }, 60 * 3));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        EXPECT_EQ(ToastManager::Instance()->lastToast(), GameController::kLoadFailMessage);
        // Back towards the menus; with no menu scene here it says so and leaves nothing on screen.
        Step(90);
        EXPECT_EQ(failures, 1);
        EXPECT_FALSE(level->isPlaying());
        EXPECT_FALSE(level->isStarted);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "to go back to"));
        SceneLoading* overlay = SceneLoading::Current();
        // An overlay that was never made and one that has finished are both accepted; what must
        // not remain is one still loading.
        EXPECT_TRUE(!overlay || !overlay->isLoading());
        MapDataLoader::SetSource(nullptr);
        engine::World::Clear();
    }
}

TEST_F(LevelLoadingTest, WithAPopupTheFailureShowsThereAndItsButtonLeadsHome) {
    BuildLevel("not a level");
    // Made before the first step, so that it is there when the load fails.
    CommonPopup* popup = CommonPopup::CreateFromTemplate();
    ASSERT_TRUE(StepUntil([&] { return level->isLoadFailed(); }, 60));
    EXPECT_TRUE(popup->object()->activeInHierarchy());
    EXPECT_EQ(popup->titleText->text, "ERROR");
    EXPECT_EQ(popup->messageText->text, "Load assets fail, please back to home and try again!");
    EXPECT_EQ(popup->button1Text->text, "Home");
    EXPECT_FALSE(SceneLoading::Current() && SceneLoading::Current()->isLoading()) << "nothing behind the popup";
    popup->OnClickButton1();
    ASSERT_NE(SceneLoading::Current(), nullptr);
    EXPECT_TRUE(SceneLoading::Current()->isLoading()) << "on the way home";
}

TEST_F(LevelLoadingTest, TheChosenStageCharactersAndSkinFromThePreferences) {
    // The song is the tutorial, so finding this name on the stage shows that the preference was
    // followed.
    engine::Prefs::SetString("MAP-InUseCharacter", "week1-porch-lights");
    Dialog::advanceByItself = true;  // the chosen stage's story comes first
    // Of the three choices that follow, two have nothing behind them and one is real, so falling
    // back and choosing are both checked in one load.
    engine::Prefs::SetString("InUseCharacter", "nobody-made-this");
    engine::Prefs::SetString("OP-InUseCharacter", "otto");
    engine::Prefs::SetString("NOTE-InUseCharacter", "no-such-skin");
    engine::LogCapture log;
    BuildLevel("", 45, Options{"tutorial", true, 6.5f});
    // After the chosen stage's story.
    ASSERT_TRUE(StepUntil([&] { return level->isPlaying(); }, 60 * 40)) << "the level plays on what it found";
    MapData* stage = level->mapData.get();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->object()->name(), "week1-porch-lights") << "the chosen stage";
    EXPECT_TRUE(stage->musicInst) << "with the song's own music";
    ASSERT_TRUE(stage->myPlayer);
    EXPECT_EQ(stage->myPlayer->object()->name(), "nova") << "a character that does not exist keeps the stage's";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Resources/chars"));
    ASSERT_TRUE(stage->opPlayer);
    EXPECT_NE(stage->opPlayer->object()->name().find("otto"), std::string::npos);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Resources/notes"));
    ASSERT_TRUE(level->tTapArea) << "a missing skin leaves the stage's tap area";
    // Used once: the stage and the opponent go back to the song's own next time; the player's choice stays.
    EXPECT_FALSE(engine::Prefs::HasKey("MAP-InUseCharacter"));
    EXPECT_FALSE(engine::Prefs::HasKey("OP-InUseCharacter"));
    EXPECT_TRUE(engine::Prefs::HasKey("InUseCharacter"));
}

// The expected delay is a countdown of |3 - travel| followed by the travel itself: 1.5 + 1.5 = 3,
// 0 + 3 = 3 and 2 + 5 = 7 seconds.
TEST_F(LevelLoadingTest, TheCountdownLeavesTheBoxesTheirTravelBeforeTheMusic) {
    struct Case {
        float travel;  // seconds from the spawn row to the line
        float musicAfter;
    } cases[] = {{1.5f, 3}, {3, 3}, {5, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "travel " << c.travel);
        // The spawn row is placed from the wanted travel: boxes cover 6.25 units a second, so 1.5
        // seconds puts it 9.375 units above the line.
        BuildLevel(ChartText({{9, 0}}), 20, Options{kSongId, false, RestingLineY() + 6.25f * c.travel});
        // Ten frames of music loading outlast the three steps below, so startGame is called while
        // the music is still missing.
        player->loadFrames = 10;
        Step(3);
        ASSERT_TRUE(level->canStartPlay);
        level->startGame(1);
        EXPECT_FALSE(level->isStarted) << "the music is not loaded yet: nothing starts";
        // startGame is not called again: the early request is kept, and the countdown begins once
        // the music is there.
        ASSERT_TRUE(StepUntil([&] { return level->gameUI->isCountingDown(); }, 60));
        EXPECT_NEAR(level->timeMoving, c.travel, 1e-3f);
        const int64_t counted = engine::Time::frameCount();
        ASSERT_TRUE(StepUntil([&] { return player->playing; }, 60 * 10));
        EXPECT_NEAR(static_cast<float>(engine::Time::frameCount() - counted) / 60.0f, c.musicAfter, 2.5f / 60);
        engine::World::Clear();
    }
}

TEST_F(LevelLoadingTest, APauseOnTheFirstTravelStillBringsBoxesAndMusicTogether) {
    // The boxes lie on either side of the second pause, at 1 and 5 seconds with the pause at 2, so
    // each pause has a box that comes after it.
    BuildLevel(ChartText({{1.0f, 0}, {5.0f, 1}}), 12);
    ASSERT_TRUE(StartPlay());
    std::vector<float> offsets;
    level->onTouchBox.AddListener([&](BoxBase* b) {
        if (b) offsets.push_back(level->lastHitOffsetMs);
    });
    Autoplay();
    Step(30);
    ASSERT_FALSE(player->playing) << "still travelling";
    const float travelled = level->generationTime;
    level->PauseGame();
    EXPECT_EQ(level->gameState, GameState::PAUSE);
    Step(30);
    EXPECT_FLOAT_EQ(level->generationTime, travelled) << "nothing moves while paused";
    level->ResumeGame();
    ASSERT_TRUE(StepUntil([&] { return player->playing; }, 60 * 8));
    // generationTime reaches the full travel just as the music starts, so the pause neither
    // restarted the travel nor cut it short.
    EXPECT_NEAR(level->generationTime, level->timeMoving, 1.5f / 60) << "only the rest of the travel before the music";

    // A pause once the music plays resumes with three seconds and then the music at once.
    ASSERT_TRUE(StepToMusic(2));
    level->PauseGame();
    EXPECT_FALSE(player->playing);
    level->ResumeGame();
    const int64_t resumed = engine::Time::frameCount();
    ASSERT_TRUE(StepUntil([&] { return player->playing; }, 60 * 8));
    EXPECT_NEAR(static_cast<float>(engine::Time::frameCount() - resumed) / 60.0f, 3, 2.5f / 60);

    ASSERT_TRUE(PlayToEnd());
    // Exactly two, so neither pause made a box go missing or be touched twice.
    ASSERT_EQ(offsets.size(), 2u);
    EXPECT_LE(std::fabs(offsets[0]), 1000.0f / 60) << "within a frame of its beat";
    // The second box is held to one millisecond, much tighter than the frame of about 16.7 ms
    // allowed to the first.
    EXPECT_LE(std::fabs(offsets[1]), 1.0f);
    EXPECT_EQ(level->scoreKeeper.perfectCount, 2);
}

TEST_F(LevelLoadingTest, AnEndedLevelIgnoresAPauseAndASecondStart) {
    BuildLevel(ChartText({}), 4);
    ASSERT_TRUE(StartPlay());
    ASSERT_TRUE(PlayToEnd());
    const GameState ended = level->gameState;
    level->PauseGame();
    EXPECT_EQ(level->gameState, ended);
    level->startGame(1);
    // Four seconds outlast a three-second countdown, so a second start that was merely delayed
    // would show by now.
    Step(60 * 4);
    EXPECT_EQ(level->gameState, ended);
    EXPECT_TRUE(level->isLevelFinished());
}

}  // namespace
