// A level played from the keyboard and the mouse, headless in the real Game
// scene: Escape pauses at every step of the start and resumes; a click on the
// pause button during the "GO!" pauses; Space on the pause panel resumes
// without hitting a lane; after a loss Escape gives up the revival and leaves
// the game over for the menus; Enter presses the result's focused button; the
// words on the pause panel and in the tutorial name the keys as they are
// bound; the frame counter shows only when asked; and the banner ad in play
// follows the in-game rule and stays clear of the lanes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/input/lane_keys.h"
#include "engine/input/simulated_input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/house_ad_network.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "foundation/game_constants.h"
#include "foundation/player_counters.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "music/music_controller.h"
#include "play/auto_play.h"
#include "play/box_base.h"
#include "play/fps_counter.h"
#include "play/game_controller.h"
#include "play/game_ui.h"
#include "play/record/game_play_record.h"
#include "play/tutorial_controller.h"
#include "play/vorn_game_result.h"
#include "scenes/level_start.h"
#include "services/banner_area.h"
#include "services/banner_safe_camera.h"
#include "tests/support_game/ads_helper.h"
#include "tests/support_game/game_scene_test.h"
#include "ui/kit/dialog.h"
#include "ui/kit/key_hints.h"
#include "ui/kit/setting_controller.h"

namespace {

class LevelKeysTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // Ads that never fill: no interstitial stands between a resume and play.
        engine::HouseAdNetwork::Settings s;
        s.loadDelaySeconds = 0.1f;
        s.fillRate = 0;
        engine::AdNetwork::Set(std::make_unique<engine::HouseAdNetwork>(s));
        // Week 1's opening talk moves on by itself, as in a headless run.
        Dialog::advanceByItself = true;
    }
    void TearDown() override {
        Dialog::advanceByItself = false;
        engine::LaneKeys::ResetDefaults();
        GameSceneTest::TearDown();
    }

    void StartSong(const std::string& id) {
        std::string error;
        ASSERT_TRUE(scenes::StartFreePlay(id, DifficultMode::normal, error)) << error;
        Step();
        ASSERT_NE(Level(), nullptr);
    }
    static GameController* Level() { return GameController::THIS.get(); }
    static GameUI* Ui() { return Level()->gameUI.get(); }
    static engine::Object* PausePanel() { return engine::World::FindObject("PausePanel"); }
    static bool Showing(const engine::Handle<engine::Object>& o) { return o && o->activeInHierarchy(); }
    static bool GoShown() { return Showing(Ui()->listCountDown[0]); }
    static std::string Focused() {
        engine::Selectable* s = engine::EventSystem::selected();
        return s ? s->name() : std::string();
    }
    void Key(SDL_Keycode key) {
        engine::SimulatedInput::KeyPress(key);
        Step(2);
    }
    void ClickOn(engine::Object* o) {
        ASSERT_NE(o, nullptr);
        const engine::Rect r = engine::RectTransform::Of(o)->screenRect();
        engine::SimulatedInput::Click({r.x + r.w / 2, r.y + r.h / 2});
        Step(2);
    }
    bool UntilPlaying(int frames = 60 * 10) {
        return StepUntil([] { return Level() && Level()->isPlaying(); }, frames);
    }
    float SongTime() { return Level()->musicController->GetCurrentTimePlay(); }
};

}  // namespace

TEST_F(LevelKeysTest, EscapePausesAtEveryStepOfTheStartAndInPlayAndEscapeResumes) {
    struct Case {
        const char* when;
        std::function<bool()> reached;
    } cases[] = {
        {"the countdown's 3", [] { return Showing(Ui()->listCountDown[3]); }},
        {"the GO!", [] { return GoShown(); }},
        {"play, the music on", [this] { return Level()->isPlaying() && SongTime() > 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        StartSong("tutorial");
        ASSERT_TRUE(StepUntil(c.reached, 60 * 10));
        Key(SDLK_ESCAPE);
        EXPECT_EQ(Level()->gameState, GameState::PAUSE);
        ASSERT_NE(PausePanel(), nullptr) << "the pause panel is up";
        EXPECT_EQ(Focused(), "Resume");
        EXPECT_TRUE(engine::EventSystem::focusShown());
        const float paused = SongTime();
        Step(90);
        EXPECT_EQ(Level()->gameState, GameState::PAUSE);
        EXPECT_FLOAT_EQ(SongTime(), paused) << "the song waits";
        Key(SDLK_ESCAPE);
        EXPECT_EQ(PausePanel(), nullptr);
        EXPECT_NE(Level()->gameState, GameState::PAUSE);
        ASSERT_TRUE(UntilPlaying());
        Step(120);
        EXPECT_GT(SongTime(), paused) << "and goes on after the countdown";
        // A second Escape in play pauses again: the keys are the level's once more.
        Key(SDLK_ESCAPE);
        EXPECT_EQ(Level()->gameState, GameState::PAUSE);
    }
}

TEST_F(LevelKeysTest, AClickOnThePauseButtonDuringTheGoPauses) {
    StartSong("tutorial");
    ASSERT_TRUE(StepUntil([] { return GoShown(); }, 60 * 10));
    ClickOn(engine::World::FindObject("PauseButton"));
    EXPECT_EQ(Level()->gameState, GameState::PAUSE);
    EXPECT_NE(PausePanel(), nullptr);
    EXPECT_FALSE(GoShown()) << "the countdown stops with the pause";
    Step(200);
    EXPECT_EQ(Level()->gameState, GameState::PAUSE) << "and nothing restarts it";
}

TEST_F(LevelKeysTest, SpaceOnThePausePanelResumesWithoutHittingALane) {
    // Even with Space bound to a lane, the Space that presses Resume plays nothing.
    engine::LaneKeys::Bind(1, {SDLK_SPACE, SDLK_DOWN});
    StartSong("tutorial");
    ASSERT_TRUE(StepUntil([this] { return Level()->isPlaying() && SongTime() > 2; }, 60 * 10));
    int touched = 0, wrong = 0;
    Level()->onTouchBox.AddListener([&](BoxBase*) { ++touched; });
    Level()->onMissOrWrongTapBox.AddListener([&](BoxBase* b) {
        if (b == nullptr) ++wrong;
    });
    const int pressedBefore = Level()->PlayRecord()->GetPressedLaneCount();
    Key(SDLK_ESCAPE);
    ASSERT_EQ(Level()->gameState, GameState::PAUSE);
    Key(SDLK_SPACE);
    EXPECT_EQ(PausePanel(), nullptr) << "Space pressed the focused Resume";
    ASSERT_TRUE(UntilPlaying());
    Step(2);
    EXPECT_EQ(touched, 0);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(Level()->PlayRecord()->GetPressedLaneCount(), pressedBefore);
}

TEST_F(LevelKeysTest, AfterALossEscapeGivesUpTheRevivalAndLeavesTheGameOverForTheList) {
    GameStatic::setSongStatus("week1-porch-lights", 1);  // open: its game over offers a plain retry
    StartSong("week1-porch-lights");
    ASSERT_TRUE(StepUntil([] { return Showing(Ui()->gReplayScreen) || Showing(Ui()->gReplayAutoScreen); }, 60 * 120))
        << "an untouched song is lost";
    Step(2);
    const std::string offer = Focused();
    EXPECT_TRUE(offer == "FreeRevival" || offer == "Revival" || offer == "NoThanks") << offer;
    Key(SDLK_ESCAPE);
    ASSERT_TRUE(StepUntil([] { return Showing(Ui()->gGameOver); }, 60));
    Step(2);
    EXPECT_EQ(Focused(), "Retry");
    Key(SDLK_ESCAPE);
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::ActiveSceneName() == "LevelSelect2"; }, 60 * 5))
        << "home from a free-play game over is the song list";
}

TEST_F(LevelKeysTest, EnterOnTheResultPressesItsFocusedNextButton) {
    GameStatic::setSongStatus("week1-porch-lights", 1);  // the song after it is open: the way on is Next
    StartSong("tutorial");
    engine::Object::Create("AutoPlay")->AddComponent<AutoPlay>();
    ASSERT_TRUE(StepUntil([] { return Level()->isLevelFinished() && Showing(Ui()->gGameResult); }, 60 * 90));
    Step(2);
    EXPECT_EQ(Focused(), "Next");
    EXPECT_TRUE(engine::EventSystem::focusShown());
    const int song = LevelController::ins->currentSongId;
    Key(SDLK_RETURN);
    ASSERT_TRUE(StepUntil([&] { return LevelController::ins->currentSongId == song + 1; }, 60 * 3))
        << "on to the next song";
}

TEST_F(LevelKeysTest, ThePausePanelAndTheTutorialNameTheKeysAsTheyAreBound) {
    engine::LaneKeys::Bind(1, {SDLK_s, SDLK_DOWN});
    StartSong("tutorial");
    ASSERT_TRUE(UntilPlaying());
    Key(SDLK_ESCAPE);
    engine::Object* keys = PausePanel() ? PausePanel()->Find("Card/Keys") : nullptr;
    ASSERT_NE(keys, nullptr);
    const std::string words = keys->GetComponent<engine::Text>()->text;
    EXPECT_NE(words.find("Lanes: D S J K or \u2190 \u2193 \u2191 \u2192"), std::string::npos) << words;
    EXPECT_NE(words.find("Note delay is in SETTINGS on the title screen"), std::string::npos) << words;

    // The tutorial's first hold names the key of the held note's lane.
    engine::LaneKeys::ResetDefaults();
    std::string error;
    ASSERT_TRUE(scenes::StartStoryWeek(0, DifficultMode::normal, error)) << error;
    Step();
    ASSERT_TRUE(StepUntil([] { return Level() && Level()->gameState == GameState::PAUSE_TUTORIAL; }, 60 * 30));
    auto* tutorial = Level()->object()->GetComponent<TutorialController>();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->keysCaption);
    EXPECT_TRUE(tutorial->keysCaption->object()->activeInHierarchy());
    BoxBase* held = nullptr;
    Level()->ForEachUsedBox([&](BoxBase* b, bool) {
        if (!b->isOpponent && !b->isTouched && (!held || b->boxID < held->boxID)) held = b;
    });
    ASSERT_NE(held, nullptr);
    const std::string caption = tutorial->keysCaption->text;
    EXPECT_NE(caption.find(KeyHints::LaneKey(held->lane)), std::string::npos) << caption;
    EXPECT_NE(caption.find("Lanes: D F J K or \u2190 \u2193 \u2191 \u2192"), std::string::npos) << caption;
    EXPECT_NE(caption.find("SETTINGS \u203a Note delay"), std::string::npos) << "and where the note delay is";
    constexpr SDL_Keycode lanes[] = {SDLK_d, SDLK_f, SDLK_j, SDLK_k};
    engine::SimulatedInput::KeyPress(lanes[held->lane], engine::SimulatedInput::kNow, 0.05);
    Step(3);
    EXPECT_FALSE(tutorial->keysCaption->object()->activeInHierarchy()) << "it goes with the hold";
}

TEST_F(LevelKeysTest, TheFrameCounterShowsOnlyWhenItsSettingAsks) {
    struct Case {
        int stored;  // -1: never set
        bool shown;
    } cases[] = {{-1, SettingController::kFrameCounterByDefault}, {1, true}, {0, false}};
    for (const Case& c : cases) {
        if (c.stored < 0) engine::Prefs::DeleteKey("is_show_fps");
        else engine::Prefs::SetInt("is_show_fps", c.stored);
        StartSong("tutorial");
        ASSERT_TRUE(UntilPlaying());
        FpsCounter* fps = FpsCounter::ins.get();
        ASSERT_NE(fps, nullptr);
        EXPECT_EQ(fps->_fpsText->object()->activeInHierarchy(), c.shown) << c.stored;
    }
#ifdef NDEBUG
    EXPECT_FALSE(SettingController::kFrameCounterByDefault) << "players do not see it unless they ask";
#endif
}

TEST_F(LevelKeysTest, TheBannerInPlayFollowsTheInGameRuleAndStaysClearOfTheLanes) {
    struct Case {
        int bannerInGame;  // the remote switch
        int songsPlayed;
        bool inPlay;  // the menus' banner stays into play
    } cases[] = {
        {0, 0, false},
        {0, 25, true},   // played past the count: the banner is no longer taken away
        {1, 0, true},    // the switch keeps it too
        {1, 25, true},   // and with both, the manager shows it in play on its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bannerInGame) + " / " + std::to_string(c.songsPlayed));
        GameConstants::IS_BANNER_IN_GAME = c.bannerInGame;
        engine::Prefs::SetInt(PlayerCounters::kSongPlayCountKey, c.songsPlayed);
        engine::HouseAdNetwork::Settings s;
        s.loadDelaySeconds = 0.05f;
        s.fillRate = 0;
        engine::HouseAdNetwork& ads = testing_support::StartHouseAds(s);
        // The menus show the banner; then the level.
        AdsManager::Instance()->showBannerView(false);
        Step(2);
        ASSERT_TRUE(ads.bannerVisible());
        StartSong("week1-porch-lights");
        Step(3);
        EXPECT_EQ(ads.bannerVisible(), c.inPlay) << "from the level's first frame";
        ASSERT_TRUE(UntilPlaying(60 * 40));  // after its opening talk
        Step(30);
        EXPECT_EQ(ads.bannerVisible(), c.inPlay) << "in play";
        // Wherever it is up, the lanes stand above it.
        Key(SDLK_ESCAPE);
        Step(2);
        ASSERT_TRUE(ads.bannerVisible()) << "a pause shows the banner";
        for (bool paused : {true, false}) {
            engine::Camera* camera = Level()->mainCamera.get();
            const float bannerTop = 960 - BannerSafeCamera::BannerPixels() + BannerArea::kMargin;
            const engine::Rect field = camera->pixelRect();
            EXPECT_LE(field.y + field.h, bannerTop) << "the play field is drawn above the banner, none of it under";
            for (engine::SpriteRenderer* r : Level()->tTapArea->GetComponentsInChildren<engine::SpriteRenderer>()) {
                const engine::Bounds b = r->bounds();
                if (b.empty) continue;
                EXPECT_LT(camera->WorldToScreenPoint(b.min).y, bannerTop) << r->name() << (paused ? " paused" : " in play");
            }
            if (!paused) break;
            Key(SDLK_ESCAPE);
            ASSERT_TRUE(UntilPlaying());
            Step(5);
            EXPECT_EQ(ads.bannerVisible(), c.inPlay) << "the resume takes it away again where the rule says";
            if (!ads.bannerVisible()) {
                EXPECT_FLOAT_EQ(camera->rect.h, 1) << "without a banner the play field has the whole screen";
                break;
            }
        }
    }
    GameConstants::ResetToDefaults();
}
