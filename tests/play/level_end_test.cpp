// How a level closes: the banner comes up with the stage's ending and losing
// animations and on the result and game-over screens, with the in-game banner
// rule on or off; a revival fills a stage's second health counter too; the old
// skip ends whichever sequence runs at once; and the stars by how far the song got.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/services/house_ad_network.h"
#include "music/in_game_animation_control.h"
#include "play/player_health2.h"
#include "services/ads/ads_manager.h"
#include "tests/play/play_field_fixture.h"
#include "tests/support_game/ads_helper.h"

namespace {

// Picks which call Close makes: End goes through EndSong, Lose through PreGameOver.
enum class Ending { End, Lose };

// BuildEndingLevel refills the ad network, stage and object list for each case, so one test can
// run several levels in turn. The pointers are borrowed from the world and the ad service; a test
// that clears the world has to empty `objects` as well before it builds again.
class LevelEndTest : public PlayFieldTest {
protected:
    // A short level on the session's second song (a loss on the first ends nothing), with a stage
    // whose sequences hold `animations` objects of three seconds each; house ads with their banner loaded.
    void BuildEndingLevel(int animations, bool startAnimations = false) {
        engine::HouseAdNetwork::Settings ads;
        ads.loadDelaySeconds = 0.05f;
        ads.adSeconds = 1;
        net = &testing_support::StartHouseAds(ads);
        // Two notes in lanes 0 and 1, in a song of 8 seconds.
        BuildLevel(ChartText({{3.0f, 0}, {3.5f, 1}}), 8);
        auto first = std::make_shared<Song>("before", "", "Before", "", true, false, true, true);
        // Inserted at the front, so the song just built moves one place back. The list is
        // refreshed before StartGame looks up kSongId in it.
        session->songData->listSong.insert(session->songData->listSong.begin(), first);
        session->UpdateListSong();
        session->StartGame(GameMode::FreePlay, kSongId, false);
        // The song's end reports at once, with no interstitial between it and its screen.
        session->gameMode = GameMode::StoryMode;
        engine::Object* skip = engine::Object::Create("Skip");
        skip->SetActive(false);
        level->gameUI->gButtonSkip = skip;
        stage = engine::Object::Create("Stage")->AddComponent<MapData>();
        level->mapData = stage;
        // With 0 animations the lists stay empty and the closing has nothing to play. The opening
        // list is filled only on request, so the other tests go to the countdown without one.
        for (int i = 0; i < animations; ++i) {
            stage->listEndAnimation.emplace_back(Animation("end" + std::to_string(i)));
            stage->listLoseAnimation.emplace_back(Animation("lose" + std::to_string(i)));
            if (startAnimations) stage->listStartAnimation.emplace_back(Animation("start" + std::to_string(i)));
        }
    }

    engine::Object* Animation(const std::string& name) {
        // Built on the first call and shared by every object after that. Three frames at 1 fps
        // give each object its three seconds.
        static const auto controller = [] {
            std::string error;
            return engine::AnimatorController::FromJson(
                {{"parameters", engine::Json::array()},
                 {"defaultState", "show"},
                 {"states", engine::Json::array({{{"name", "show"},
                                                  {"clip", {{"frames", engine::Json::array({"enginetest/spinner.png",
                                                                                            "enginetest/spinner.png",
                                                                                            "enginetest/spinner.png"})},
                                                            {"fps", 1}}}}})},
                 {"transitions", engine::Json::array()}},
                &error);
        }();
        // Parented to the stage, so `stage` must be set before this is called.
        engine::Object* o = engine::Object::Create(name, stage->object());
        o->AddComponent<engine::SpriteRenderer>();
        o->AddComponent<engine::Animator>()->SetController(controller);
        // Hidden until a sequence shows it; AnyObjectShown relies on this to tell that one is
        // playing.
        o->SetActive(false);
        objects.push_back(o);
        return o;
    }

    // The level ends its song, or runs out of health.
    void Close(Ending how) {
        if (how == Ending::End) level->EndSong();
        else level->PreGameOver();
    }

    // Either setting alone can let the banner stay in play, so both move together: 1 and 0 open
    // both ways, 0 and 20 close both while fewer than 20 songs are counted.
    static void InGameBanners(bool allowed) {
        GameConstants::IS_BANNER_IN_GAME = allowed ? 1 : 0;
        GameConstants::NUMBER_LEVELS_SHOW_BANNER_IN_GAME = allowed ? 0 : 20;
    }
    // The manager's own flag and the network's view must agree, so a flag set without a visible
    // banner does not count.
    bool BannerUp() const { return AdsManager::Instance()->isShowBanner && net->bannerVisible(); }
    bool AnyObjectShown() const {
        for (engine::Object* o : objects)
            if (o->activeSelf()) return true;
        return false;
    }

    engine::HouseAdNetwork* net = nullptr;
    MapData* stage = nullptr;
    // Every sequence object of the current level, whether from the opening, ending or losing list.
    std::vector<engine::Object*> objects;
};

TEST_F(LevelEndTest, TheClosingScreensBringTheBannerUpWhateverTheInGameRule) {
    struct Case {
        const char* what;
        Ending how;
        int animations;
        bool revivalsLeft;
        bool skip;  // the skip button pressed in the sequence
    } cases[] = {
        {"the song ends with an ending", Ending::End, 1, false, false},
        {"the song ends with nothing to play", Ending::End, 0, false, false},
        {"the ending is skipped", Ending::End, 2, false, true},
        {"lost with a losing animation, a revival offered", Ending::Lose, 1, true, false},
        {"lost for good at once", Ending::Lose, 0, false, false},
        {"lost for good after the animation", Ending::Lose, 1, false, false},
    };
    for (bool rule : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (rule ? ", in-game banners allowed" : ", no in-game banners"));
            InGameBanners(rule);
            BuildEndingLevel(c.animations);
            // With the revivals used up, a loss is final. The song-end cases take this path too,
            // and no revival is expected of them.
            if (!c.revivalsLeft) session->numRevival = GameConstants::MAX_REVIVAL;
            ASSERT_TRUE(StartPlay());
            // Hidden but still loaded: a banner seen after Close was then brought up by the
            // closing, not left over or waiting for a load.
            AdsManager::Instance()->hideBannerView(true);
            ASSERT_TRUE(AdsManager::Instance()->hasBannerView());
            ASSERT_FALSE(BannerUp());
            // Capture starts after the hide above, so only a hide made by the level itself can be
            // found in the log.
            engine::LogCapture log;
            Close(c.how);
            // No frame is stepped in between, so the banner has to come up within the closing
            // call.
            EXPECT_TRUE(BannerUp()) << "up as the closing begins";
            if (c.skip) {
                // Just over a second at 60 frames a second, while the first three-second object is
                // still playing.
                Step(70);
                // Objects a skip may pass over: the skip ends the ending at once.
                for (engine::Object* o : objects) {
                    auto* marker = o->GetComponent<InGameAnimationControl>();
                    if (!marker) marker = o->AddComponent<InGameAnimationControl>();
                    marker->canIgnore = true;
                }
                level->SkipAnimation();
                Step();
                // The skip gives the play screen back for a moment; only the rule keeps the banner there.
                EXPECT_EQ(log.Contains("Hide banner view"), !rule);
            }
            // A loss with revivals left stops at the offer; the other cases run on to a finished
            // level.
            ASSERT_TRUE(StepUntil([&] { return level->isLevelFinished() || level->isRevivalOffered(); }, 60 * 20));
            EXPECT_EQ(level->isRevivalOffered(), c.revivalsLeft);
            EXPECT_TRUE(BannerUp()) << "up on the screen that follows";
            engine::World::Clear();
            // Clearing the world destroys these objects, and stale pointers would be read by the
            // next case's loops.
            objects.clear();
        }
    }
}

TEST_F(LevelEndTest, ARevivalFillsTheSecondHealthCounterWhateverHalfTheBarGets) {
    for (bool half : {true, false}) {
        SCOPED_TRACE(half ? "half health" : "full health");
        BuildEndingLevel(0);
        PlayerHealth2* second = engine::Object::Create("PlayerHealth2")->AddComponent<PlayerHealth2>();
        ASSERT_TRUE(StartPlay());
        ASSERT_EQ(PlayerHealth2::ins.get(), second);
        // Lowered first, so that a full counter afterwards can only come from the revival.
        second->SetHP(3);
        ASSERT_EQ(second->currentHealth, 3);
        // The losing list is empty, so the offer is expected at once, with no frames stepped.
        level->PreGameOver();
        ASSERT_TRUE(level->isRevivalOffered());
        level->Revival(half);
        // `half` applies to the main bar alone: it gets MAX_HEALTH * 0.5 or all of it, while this
        // counter is full both times.
        EXPECT_EQ(second->currentHealth, second->maxHealth);
        EXPECT_FLOAT_EQ(health->currentHealth, half ? health->MAX_HEALTH * 0.5f : health->MAX_HEALTH);
        ASSERT_TRUE(StepUntil([&] { return level->isPlaying(); }, 60 * 10)) << "back into the song";
        engine::World::Clear();
        objects.clear();
    }
}

TEST_F(LevelEndTest, TheOldSkipEndsWhicheverSequenceRunsAtOnceAndOnlyOnce) {
    struct Case {
        const char* what;
        bool opening;
        Ending how;
    } cases[] = {
        {"the opening", true, Ending::End},
        {"the ending", false, Ending::End},
        {"the losing", false, Ending::Lose},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildEndingLevel(2, c.opening);
        int finished = 0;
        level->onLevelFinished.AddListener([&] { ++finished; });
        if (c.opening) {
            // The opening starts by itself, so this case waits for its task and never calls Close;
            // its `how` only fills the field.
            ASSERT_TRUE(StepUntil([&] { return level->animationTask.IsRunning(); }, 60 * 5));
            EXPECT_FALSE(level->isStarted);
        } else {
            ASSERT_TRUE(StartPlay());
            Close(c.how);
        }
        Step(70);
        ASSERT_TRUE(AnyObjectShown()) << "the first object plays";
        ASSERT_TRUE(level->gameUI->gButtonSkip->activeSelf());
        // Taken down by hand so that the check after the skip proves the result screen has its
        // banner.
        AdsManager::Instance()->hideBannerView(true);

        level->SkipAnimationOld();
        EXPECT_FALSE(level->animationTask.IsRunning());
        EXPECT_FALSE(AnyObjectShown()) << "every object of every list is put away";
        EXPECT_FALSE(level->gameUI->gButtonSkip->activeSelf());
        EXPECT_TRUE(level->canStartPlay);
        if (c.opening) {
            EXPECT_TRUE(level->isStarted) << "the countdown begins at once";
            ASSERT_TRUE(StepUntil([&] { return level->isPlaying(); }, 60 * 5));
        } else if (c.how == Ending::End) {
            EXPECT_EQ(finished, 1) << "the result comes up at once";
            EXPECT_TRUE(BannerUp()) << "and keeps its banner";
        } else {
            EXPECT_TRUE(level->isRevivalOffered());
        }
        // A second press, or the sequence's own time running out, ends nothing again.
        level->SkipAnimationOld();
        // Seven seconds outlast the two three-second objects, so a sequence still running
        // underneath would finish and be counted. They also fall short of the 8-second song that
        // the opening case is now playing.
        Step(60 * 7);
        // Only the skipped ending finishes the level. The opening leads into play, and the loss
        // waits at its revival offer.
        EXPECT_EQ(finished, c.opening || c.how == Ending::Lose ? 0 : 1);
        EXPECT_FALSE(AnyObjectShown());
        engine::World::Clear();
        objects.clear();
    }
}

TEST_F(LevelEndTest, StarsByHowFarTheSongGotAreTheMusicControllers) {
    BuildLevel(ChartText({{3.0f, 0}}), 100);
    ASSERT_TRUE(StartPlay());
    // Level and player are both halted, so the time set by hand below is the only thing that moves
    // the song.
    level->gameState = GameState::PAUSE;
    player->playing = false;
    // At a length of 100, seconds read directly as percent.
    ASSERT_FLOAT_EQ(music->songLength, 100);
    // Past 30, 60 and 99 percent of the song, counting one second ahead.
    const struct {
        // The limits are strict: 29 + 1 is exactly 30 and earns nothing, while 29.1 + 1 = 30.1
        // earns the first star. Likewise 98 gives 99 and stays at two, and 98.1 gives the third.
        float t;
        int stars;
    } cases[] = {{28.9f, 0}, {29, 0}, {29.1f, 1}, {59, 1}, {59.1f, 2}, {98, 2}, {98.1f, 3}, {100, 3}};
    for (const auto& c : cases) {
        player->time = c.t;
        // The argument stays 7 in every row, so the stars change with the time alone.
        EXPECT_EQ(level->GetGameStarByNotePass(7), c.stars) << c.t;
        EXPECT_EQ(level->GetGameStarByNotePass(7), music->GetGameStarByNotePass(7)) << c.t;
    }
    // The time still stands at 100, worth three stars a moment ago, so the 0 comes from the
    // missing controller.
    level->musicController.reset();
    EXPECT_EQ(level->GetGameStarByNotePass(7), 0) << "no music, no stars";
}

}  // namespace
