// The level's screen layer: the info line, the display switches, the
// countdown, the scripted-animation switch-off, the revival offers and the
// rewarded revival, the pause handlers, the end screens and their buttons,
// the song time bar and the frame counter.
#include "play/game_ui.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/game_constants.h"

#include "engine/prefs/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "play/fps_counter.h"
#include "play/health_bar.h"
#include "play/music_time_bar.h"
#include "tests/play/hud_fixture.h"
#include "tests/support_game/ads_helper.h"
#include "ui/kit/alpha_loading.h"
#include "ui/kit/common_popup.h"
#include "ui/kit/setting_controller.h"

// Drives the level's screen layer frame by frame: the fixture joins a session of two songs, fake
// level, music and player objects, and a HUD from the layout builder. The tests call the UI's
// handlers or change what it reads, step frames, and check which objects are active, what the
// texts say and which calls the fake level has recorded. A sound request is kept with its name and
// frame number instead of being played, so order and timing can be checked. Tests about ads
// install their own local network first.
void ListeningGameUI::PlaySfx(std::string_view name) {
    sounds.emplace_back(std::string(name), engine::Time::frameCount());
}

void HudTest::SetUp() {
    // The base fixture comes first, since the session and the HUD are built on top of what it
    // prepares. The single step at the end lets the new HUD run one frame before the test body.
    SessionTest::SetUp();
    BuildLevelAndHud();
    Step();
}

void HudTest::BuildLevelAndHud() {
    // The flag is static and outlives a fixture, so it is cleared before the HUD is built and
    // again in TearDown. Otherwise the revival offer seen in one test could change the choice in
    // the next.
    PlayerCounters::replayScreenShown = false;
    // Index 0 is the tutorial in week 0 and index 1 is the song under test in week 1. The
    // session's currentSongId is an index into this list, so 1 below selects "porch".
    auto catalogue = Catalogue({{"tutorial", 0, "Maestro"}, {"porch", 1, "Otto"}});
    for (auto& s : catalogue->listSong) s->songName = s->id == "tutorial" ? "First Steps" : "Porch Lights";
    session = MakeSession(catalogue);
    session->listSong = catalogue->listSong;
    session->currentSongId = 1;
    session->gameMode = startMode;
    song = catalogue->listSong[1];
    prefs = MakePrefsLayer(catalogue);
    {
        // The batch covers the whole wiring of the level object and ends with this block, before
        // the HUD is built.
        engine::AwakeBatch batch;
        engine::Object* levelObject = engine::Object::Create("Level");
        level = levelObject->AddComponent<FakeLevel>();
        music = levelObject->AddComponent<FakeMusic>();
        player = levelObject->AddComponent<FakePlayer>();
        music->musicPlayer = player;
        music->currentSong = song;
        level->musicController = music;
        level->tTapArea = engine::Object::Create("TapArea", levelObject);
        // This is the tap area's resting height. The animation test expects the slide to end at
        // the same -2.9, so the two numbers must change together.
        level->tTapArea->transform().SetLocalPosition({0, -2.9f, 0});
        prefs->gameController = level;
    }
    // The factory lets the layout builder put the listening UI on its canvas in place of the usual
    // one. It also keeps the pointer with its full type, which the tests need to reach the
    // recorded sounds.
    hud = GameUILayout::Build([this](engine::Object* canvas) -> GameUI* {
        ui = canvas->AddComponent<ListeningGameUI>();
        return ui;
    });
    // The level can be pointed at the UI and the health bar only now, because neither exists until
    // the layout has been built.
    level->gameUI = ui;
    level->healthBar = hud.healthBar;
}

void HudTest::TearDown() {
    PlayerCounters::replayScreenShown = false;
    SessionTest::TearDown();
}

// Installs a fresh ad network and returns it for the test to steer. A fill rate of 1 gives every
// request an ad and 0 gives none. With closesItself false the ad stays until the test closes it.
// The reference is good only while this network is the installed one, so a second call makes the
// earlier reference unusable.
engine::HouseAdNetwork& HudTest::UseAds(float fillRate, bool closesItself) {
    engine::HouseAdNetwork::Settings s;
    s.loadDelaySeconds = 0.1f;
    s.adSeconds = 1;
    s.fillRate = fillRate;
    s.closesItself = closesItself;
    auto net = std::make_unique<engine::HouseAdNetwork>(s);
    // The reference is taken before the move, because the unique pointer is empty once the ad
    // layer owns the network.
    engine::HouseAdNetwork& ref = *net;
    engine::AdNetwork::Set(std::move(net));
    return ref;
}

// Requests one format and steps until it is ready; with the load delay of 0.1 s that is about 6
// frames, well within the limit of 30. A failed assertion here leaves only this helper, so the
// calling test would still run on.
void HudTest::Preload(engine::HouseAdNetwork& net, engine::AdFormat format) {
    net.Load(format);
    ASSERT_TRUE(StepUntil([&] { return net.IsReady(format); }, 30));
}

TEST(GameUIInfo, TheInfoLineReadsSingerSongSpeedScoreMissesAndAccuracy) {
    struct Case {
        float speed;
        double score;
        int misses;
        float accuracy;
        const char* expected;
    };
    // The speed is rounded to one decimal with a tie going up, so 1.25 reads 1.3, while 1.04 reads
    // 1 with no trailing zero. The score gets thousands separators, and the accuracy keeps up to
    // two decimals, as in 0.5 and 71.42.
    const Case cases[] = {
        {1.0f, 1234, 3, 71.42f, "Otto | Porch Lights | Speed:x1\n Score:1,234 | Misses:3 | Accuracy:71.42%"},
        {1.25f, 0, 0, 100, "Otto | Porch Lights | Speed:x1.3\n Score:0 | Misses:0 | Accuracy:100%"},
        {2.5f, 1234567, 12, 0.5f, "Otto | Porch Lights | Speed:x2.5\n Score:1,234,567 | Misses:12 | Accuracy:0.5%"},
        {0.8f, 999, 1, 99.99f, "Otto | Porch Lights | Speed:x0.8\n Score:999 | Misses:1 | Accuracy:99.99%"},
        {1.04f, 1000, 0, 50, "Otto | Porch Lights | Speed:x1\n Score:1,000 | Misses:0 | Accuracy:50%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameUI::FormatInfo("Otto", "Porch Lights", c.speed, c.score, c.misses, c.accuracy), c.expected);
}

// The level itself has 234 points in each row, so the expected text shows which session total was
// added. In the first row that is the week's 1,000 and not the 1,500 of currentScore. In the
// second the stored week is 0, not the song's week 1, so nothing is added and 234 is left.
TEST_F(HudTest, TheInfoLineAddsTheSessionsScoreToTheLevels) {
    // The level's song is in week 1.
    struct Case {
        const char* what;
        GameMode mode;
        int currentScore, weekScore, weekScoreWeek;
        bool kept;  // the level's score is in the session's already
        const char* score;
    };
    const Case cases[] = {
        {"story: the week's songs so far", GameMode::StoryMode, 1500, 1000, 1, false, "1,234"},
        {"story: a new week starts at 0", GameMode::StoryMode, 1000, 1000, 0, false, "234"},
        {"story: the result kept the level", GameMode::StoryMode, 1000, 1000, 1, true, "1,234"},
        {"event weeks the same", GameMode::EventMode, 5000, 1000, 1, false, "1,234"},
        {"free play: every song since the start", GameMode::FreePlay, 1000, 0, 0, false, "1,234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a fresh fixture. SetUp has already run for the first row, so the old state
        // must be torn down before it is built again, and the framework tears down the last one.
        // The session, level and ui pointers are new after this, so none may be kept from one row
        // to the next.
        TearDown();
        SetUp();
        session->gameMode = c.mode;
        session->currentScore = c.currentScore;
        session->weekScore = c.weekScore;
        session->weekScoreWeek = c.weekScoreWeek;
        level->scoreKeeper.score = 234;
        level->scoreKeeper.missCount = 3;
        level->accuracy = 71.42f;
        // The line shows speed relative to the base of 6.25 units, so 6.25 x 1.25 must read as
        // x1.3 and not as 7.8.
        level->boxSpeed = 6.25f * 1.25f;
        // Showing the result moves the level's points into the session. The line drawn afterwards
        // must still say 1,234, not 1,468, which would count the 234 twice.
        if (c.kept) ui->ShowResultScreen();
        ui->UpdateScoreInfo();
        EXPECT_EQ(ui->textInfo->text,
                  std::string("Otto | Porch Lights | Speed:x1.3\n Score:") + c.score + " | Misses:3 | Accuracy:71.42%");
    }
}

// Each row sets all three switches and the two-player flag, because the settings stay as the row
// before left them. ApplySetting is then called once and has to bring hidden parts back as well as
// take them away.
TEST_F(HudTest, TheDisplaySwitchesHideTheirPartsOfTheHud) {
    struct Case {
        bool hud, songLength, fps, twoPlayer;
        bool timeBar, healthBar, info, fpsText;
    };
    const Case cases[] = {
        {true, true, true, false, true, true, true, true},
        {false, true, true, false, false, false, false, false},  // the HUD switch takes all four
        {true, false, true, false, false, true, true, true},     // only the time bar goes
        {true, true, false, false, true, true, true, false},
        {true, true, true, true, true, true, false, true},  // two players: never the info line
    };
    for (const Case& c : cases) {
        SettingController::Set(SettingSwitch::ShowHUD, c.hud);
        SettingController::Set(SettingSwitch::ShowSongLength, c.songLength);
        SettingController::Set(SettingSwitch::ShowFPS, c.fps);
        level->isTwoDravikMode = c.twoPlayer;
        ui->ApplySetting();
        EXPECT_EQ(hud.timeBar->object()->activeSelf(), c.timeBar) << c.hud << c.songLength << c.fps << c.twoPlayer;
        EXPECT_EQ(hud.healthBar->object()->activeSelf(), c.healthBar) << c.hud << c.songLength << c.fps << c.twoPlayer;
        EXPECT_EQ(ui->textInfo->object()->activeSelf(), c.info) << c.hud << c.songLength << c.fps << c.twoPlayer;
        // The check is on the counter's text object, not on the counter component's own object.
        EXPECT_EQ(hud.fps->_fpsText->object()->activeSelf(), c.fpsText) << c.hud << c.songLength << c.fps;
        EXPECT_TRUE(hud.pauseButton->activeSelf()) << "no switch hides the pause button";
    }
}

// Samples the panel once a frame and compares the moments at which the picture changes. The sounds
// are one more than the images: sounds 1 to 4 come with images 3, 2, 1 and 0 at frames 30 to 120,
// and the fifth comes at frame 150 as the panel closes.
TEST_F(HudTest, TheCountdownShowsThreeTwoOneGoWithItsFiveSoundsOverTwoAndAHalfSeconds) {
    const int64_t start = engine::Time::frameCount();
    ui->StartGameCount();
    EXPECT_TRUE(Shown(ui->gStartGameCountDown));
    std::vector<std::pair<int64_t, int>> shownAt;  // frame, image shown (-1 none)
    // Starts at a value that no sample can have, so the empty panel of frame 0 is recorded as a
    // change too.
    int last = -2;
    // The sample is taken before the step, so the first one shows the state straight after the
    // start. The loop ends when the panel hides, which is why the expected list stops at image 0
    // and has no closing "none" entry. The 200 frames only keep a countdown that never ends from
    // hanging the test.
    for (int f = 0; f < 200 && Shown(ui->gStartGameCountDown); ++f) {
        int showing = -1;
        for (int i = 0; i < 4; ++i)
            if (ui->listCountDown[i]->activeSelf()) showing = i;
        if (showing != last) shownAt.emplace_back(engine::Time::frameCount() - start, showing);
        last = showing;
        Step();
    }
    const int64_t end = engine::Time::frameCount() - start;
    // The images change every 30 frames from frame 30: 3, 2, 1, go, and none as the panel goes.
    const std::vector<std::pair<int64_t, int>> expected{{0, -1}, {30, 3}, {60, 2}, {90, 1}, {120, 0}};
    EXPECT_EQ(shownAt, expected);
    EXPECT_EQ(end, 150) << "the panel lives 2.5 s";
    ASSERT_EQ(ui->sounds.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ui->sounds[i].first, "intro" + std::to_string(i + 1));
        EXPECT_EQ(ui->sounds[i].second - start, 30 * (i + 1)) << "sound " << i + 1 << " comes with its image";
    }
    for (const auto& image : ui->listCountDown) EXPECT_FALSE(image->activeSelf());
}

// After 70 frames the first run has played intro1 and intro2. If it were still alive after the
// restart, its intro3 would come 20 frames later, between the new run's sounds, and the list of
// names would show it.
TEST_F(HudTest, ACountdownStartedAgainReplacesTheRunningOne) {
    ui->StartGameCount();
    Step(70);  // into the second image
    ui->StartGameCount();
    // A full run takes 150 frames, so 160 see the second one through to its end.
    Step(160);
    std::vector<std::string> names;
    for (const auto& [name, frame] : ui->sounds) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"intro1", "intro2", "intro1", "intro2", "intro3", "intro4", "intro5"}));
    EXPECT_FALSE(Shown(ui->gStartGameCountDown));
    EXPECT_FALSE(ui->isCountingDown());

    ui->StartGameCount();
    // Forty frames are enough for intro1 at frame 30 but not for the next sound, which takes the
    // total from 7 to 8.
    Step(40);
    ui->StopGameCount();  // a pause during the countdown
    EXPECT_FALSE(Shown(ui->gStartGameCountDown));
    for (const auto& image : ui->listCountDown) EXPECT_FALSE(image->activeSelf());
    Step(200);
    EXPECT_EQ(ui->sounds.size(), 8u) << "a stopped countdown plays nothing more";
}

// The tap area is hidden along with the HUD. At the end of the animation it is placed at -10,
// below its resting place, and then slides up. The first height is read before any frame passes,
// the second after 32 frames, when the slide must be over.
TEST_F(HudTest, AScriptedAnimationTakesTheHudAwayAndItsEndSlidesTheTapAreaBackIn) {
    ui->StartAnimation();
    EXPECT_TRUE(Shown(ui->gButtonSkip));
    for (const auto& o : ui->listStartGame) EXPECT_FALSE(o->activeSelf()) << o->name();
    EXPECT_FALSE(level->tTapArea->activeSelf());

    ui->EndAnimation();
    EXPECT_FALSE(Shown(ui->gButtonSkip));
    for (const auto& o : ui->listStartGame) EXPECT_TRUE(o->activeSelf()) << o->name();
    EXPECT_TRUE(level->tTapArea->activeSelf());
    EXPECT_FLOAT_EQ(level->tTapArea->transform().localPosition().y, -10);
    Step(32);
    EXPECT_NEAR(level->tTapArea->transform().localPosition().y, -2.9f, 1e-4);

    // A tap area already on screen stays where it is.
    ui->EndAnimation();
    EXPECT_NEAR(level->tTapArea->transform().localPosition().y, -2.9f, 1e-4);
}

// The three screens are opened one after another on the same HUD, so this also checks that a later
// screen takes over: the info line that game over left up is not kept by the result, and week
// clear closes the result panel.
TEST_F(HudTest, TheEndScreensTakeTheHudAwayButGameOverKeepsTheInfoLine) {
    ui->ShowGameOverScreen(nullptr);
    EXPECT_TRUE(Shown(ui->gGameOver));
    EXPECT_TRUE(ui->textInfo->object()->activeSelf()) << "the info line stays up";
    EXPECT_FALSE(hud.healthBar->object()->activeSelf());
    EXPECT_FALSE(hud.timeBar->object()->activeSelf());
    EXPECT_FALSE(hud.pauseButton->activeSelf());

    ui->ShowResultScreen();
    EXPECT_TRUE(Shown(ui->gGameResult));
    for (const auto& o : ui->listStartGame) EXPECT_FALSE(o->activeSelf()) << o->name();
    EXPECT_FALSE(level->tTapArea->activeSelf());

    ui->ShowWeekClearScreen();
    EXPECT_TRUE(Shown(ui->gWeekClear));
    EXPECT_FALSE(Shown(ui->gGameResult));
}

// The rules apply in order. A first offer within three launches, or a loss at 10 s or earlier,
// gives the plain panel and sets the flag. After that the automatic panel needs dialog type 0 and
// a ready rewarded interstitial; without either the panel is plain and the flag keeps its value.
TEST_F(HudTest, TheRevivalOfferIsPlainForNewPlayersAndEarlyLossesElseTheAdOfferWhenAllowed) {
    struct Case {
        bool shownBefore;
        int launches;
        float musicTime;
        bool interstitialReady;
        int dialogType;
        bool plain, automatic, flagAfter;
    };
    const Case cases[] = {
        {false, 3, 60, true, 0, true, false, true},    // at most three launches: plain, the first time
        {true, 3, 60, true, 0, false, true, true},     // shown before: the launch rule no longer counts
        {true, 3, 10, true, 0, true, false, true},     // within the first 10 s: plain again
        {false, 4, 10, true, 0, true, false, true},
        {false, 4, 10.5f, true, 0, false, true, false},
        {false, 4, 60, false, 0, true, false, false},  // no ad ready: plain, flag untouched
        {false, 4, 60, true, 1, true, false, false},   // the dialog type asks for the plain offer
    };
    for (const Case& c : cases) {
        // A new network for each row means that an ad loaded for an earlier row cannot count as
        // ready in this one.
        engine::HouseAdNetwork& net = UseAds(1);
        if (c.interstitialReady) Preload(net, engine::AdFormat::RewardedInterstitial);
        PlayerCounters::replayScreenShown = c.shownBefore;
        engine::Prefs::SetInt(PlayerCounters::kLaunchCountKey, c.launches);
        music->now = c.musicTime;
        GameConstants::REPLAY_DIALOG_TYPE = c.dialogType;
        // The fixture is not rebuilt between rows, so the panel opened by the row before has to be
        // hidden first or both could read as shown.
        ui->gReplayScreen->SetActive(false);
        ui->gReplayAutoScreen->SetActive(false);
        ui->ShowReplayScreen();
        EXPECT_EQ(Shown(ui->gReplayScreen), c.plain) << c.shownBefore << " " << c.launches << " " << c.musicTime;
        EXPECT_EQ(Shown(ui->gReplayAutoScreen), c.automatic) << c.shownBefore << " " << c.launches;
        EXPECT_EQ(PlayerCounters::replayScreenShown, c.flagAfter) << c.shownBefore << " " << c.launches;
    }
}

// The ad is watched to its end, and the reward must lead to exactly one call on the level. Both
// offer panels close, and the 500 points stay with the level; adding them to the session here
// would count them again later.
TEST_F(HudTest, ARewardedRevivalRevivesAtFullHealthWithoutCountingTheScoreTwice) {
    engine::HouseAdNetwork& net = UseAds(1);
    Preload(net, engine::AdFormat::Rewarded);
    level->scoreKeeper.score = 500;
    ui->gReplayScreen->SetActive(true);
    ui->ShowAdsRewardToRevival();
    ASSERT_TRUE(StepUntil([&] { return !level->calls.empty(); }, 200));
    EXPECT_EQ(level->calls, std::vector<std::string>{"Revival(full)"});
    EXPECT_FALSE(Shown(ui->gReplayScreen));
    EXPECT_FALSE(Shown(ui->gReplayAutoScreen));
    EXPECT_EQ(session->currentScore, 0) << "the level's points reach the session when the level is left";
}

// Two ways to go without a reward have different results. When no ad can be had, the player sees a
// message and keeps the offer, so the level gets no call. When an ad was shown but closed before
// its end, the level is over.
TEST_F(HudTest, ARevivalAdThatFailsShowsTheErrorAndOneClosedEarlyEndsTheLevel) {
    CommonPopup* popup = CommonPopup::CreateFromTemplate();
    ASSERT_FALSE(popup->isShown());
    UseAds(0);  // nothing fills
    ui->gReplayScreen->SetActive(true);
    ui->ShowAdsRewardToRevival();
    ASSERT_TRUE(StepUntil([&] { return popup->isShown(); }, 60));
    EXPECT_EQ(popup->titleText->text, "ERROR");
    EXPECT_EQ(popup->messageText->text, "No ads found. Please check your network connection and try again!");
    EXPECT_EQ(popup->button1Text->text, "OK");
    EXPECT_TRUE(Shown(ui->gReplayScreen)) << "the offer stays behind the popup";
    EXPECT_TRUE(level->calls.empty());
    popup->OnClickButton1();
    EXPECT_FALSE(popup->isShown());

    // This ad does not close by itself. It would last one second, so closing it after 10 frames
    // falls well before the end that earns the reward.
    engine::HouseAdNetwork& net = UseAds(1, false);
    Preload(net, engine::AdFormat::Rewarded);
    ui->ShowAdsRewardToRevival();
    Step(10);
    net.Close();  // before its end
    ASSERT_TRUE(StepUntil([&] { return !level->calls.empty(); }, 60));
    EXPECT_EQ(level->calls, std::vector<std::string>{"gameOver"});
}

// With nothing to show, the resume happens inside the click itself: no frame is stepped between
// the click and the check.
TEST_F(HudTest, PauseShowsThePanelAndPlayResumesAtOnceWhenNoAdIsShown) {
    UseAds(0);
    ui->OnPauseButtonClick(hud.pausePanel);
    EXPECT_TRUE(hud.pausePanel->activeSelf());
    EXPECT_EQ(level->calls, std::vector<std::string>{"PauseGame"});
    ui->OnPauseScreenPlayButtonClick(hud.pausePanel);
    EXPECT_FALSE(hud.pausePanel->activeSelf());
    EXPECT_EQ(level->calls, (std::vector<std::string>{"PauseGame", "ResumeGame"}));

    session->isBoostHealth = true;
    ui->OnPauseScreenExitButtonClick();
    EXPECT_EQ(level->calls.back(), "GoToHome");
    EXPECT_FALSE(session->isBoostHealth) << "leaving drops the boosts";
}

// The click must not resume at once, or the song would run on behind the ad. The call list
// therefore still holds only the pause straight after the click, and gets its second entry once
// the ad of one second has ended.
TEST_F(HudTest, PlayAfterAnAdResumesOnlyWhenTheAdCloses) {
    testing_support::OpenAdPacing();
    engine::HouseAdNetwork& net = UseAds(1);
    Preload(net, engine::AdFormat::Interstitial);
    ui->OnPauseButtonClick(hud.pausePanel);
    ui->OnPauseScreenPlayButtonClick(hud.pausePanel);
    EXPECT_EQ(level->calls, std::vector<std::string>{"PauseGame"});
    ASSERT_TRUE(StepUntil([&] { return level->calls.size() == 2; }, 200));
    EXPECT_EQ(level->calls.back(), "ResumeGame");
}

// The first click wins: loading starts at once, the replay follows a second later, and the second
// replay click and the home click add nothing. At 60 frames a second, 58 frames are just short of
// the delay and 62 just past it.
TEST_F(HudTest, TheGameOverButtonsLeaveOnceAfterASecond) {
    ui->OnBtnReplayClick();
    ui->OnBtnReplayClick();
    ui->OnBtnHomeClick();
    EXPECT_EQ(level->calls, std::vector<std::string>{"StartLoadNextLevel"});
    ASSERT_FALSE(ui->sounds.empty());
    EXPECT_EQ(ui->sounds.back().first, "gameOverEnd");
    Step(58);
    EXPECT_EQ(level->calls.size(), 1u) << "not before a second";
    Step(4);
    EXPECT_EQ(level->calls, (std::vector<std::string>{"StartLoadNextLevel", "ReplayLevel"}));
}

TEST_F(HudTest, TheHomeButtonGoesHomeWithoutLoadingTheNextLevel) {
    ui->OnBtnHomeClick();
    Step(62);
    EXPECT_EQ(level->calls, std::vector<std::string>{"GoToHome"});
}

// The button needs both story mode and the tutorial as the current song. The mode and song are set
// before each HUD is built, and the button is read after that HUD's first frame.
TEST_F(HudTest, TheSkipTutorialButtonIsOnlyForTheTutorialInStoryMode) {
    struct Case {
        GameMode mode;
        int songIndex;
        bool shown;
    };
    const Case cases[] = {
        {GameMode::StoryMode, 0, true},
        {GameMode::FreePlay, 0, false},
        {GameMode::StoryMode, 1, false},
    };
    for (const Case& c : cases) {
        session->gameMode = c.mode;
        session->currentSongId = c.songIndex;
        GameUILayout::Built other = GameUILayout::Build();
        Step();
        EXPECT_EQ(other.ui->gButtonSkipTutorial->activeSelf(), c.shown) << static_cast<int>(c.mode) << c.songIndex;
    }
    // A reordered list that puts another song first shows no tutorial button.
    std::swap(session->listSong[0], session->listSong[1]);
    // Index 0 now holds "porch". A check of the index alone would still show the button, so the
    // song itself has to be recognised.
    session->gameMode = GameMode::StoryMode;
    session->currentSongId = 0;
    GameUILayout::Built other = GameUILayout::Build();
    Step();
    EXPECT_FALSE(other.ui->gButtonSkipTutorial->activeSelf());
}

// The tutorial's skip button belongs to play: the dimmed end screens do not show it through them.
TEST_F(HudTest, TheSkipTutorialButtonGoesWithTheEndScreens) {
    const std::pair<const char*, std::function<void(GameUI*)>> screens[] = {
        {"result", [](GameUI* u) { u->ShowResultScreen(); }},
        {"week clear", [](GameUI* u) { u->ShowWeekClearScreen(); }},
        {"game over", [](GameUI* u) { u->ShowGameOverScreen(nullptr); }},
    };
    session->gameMode = GameMode::StoryMode;
    session->currentSongId = 0;
    for (const auto& [name, show] : screens) {
        // Each screen gets its own HUD, so a button hidden by one screen cannot make the next one
        // pass.
        GameUILayout::Built other = GameUILayout::Build();
        Step();
        // The hierarchy check also counts hidden parents, so it holds whether a screen hides the
        // button or the group around it.
        ASSERT_TRUE(other.ui->gButtonSkipTutorial->activeInHierarchy()) << name;
        show(other.ui);
        Step();
        EXPECT_FALSE(other.ui->gButtonSkipTutorial->activeInHierarchy()) << name;
    }
}

// The slider is the time since the start divided by the window's length. For the window from 10 to
// 50 at 20 s that is 10 / 40 = 0.25, with 30 s left. Remaining time is rounded up to whole
// seconds, so 125.2 s reads 02:06, and both values are held within their limits.
TEST_F(HudTest, TheTimeBarMeasuresTheSongFromItsWindowOrItsClip) {
    struct Case {
        float start, end, clip, now;
        const char* left;
        float slider;
    };
    const Case cases[] = {
        {0, 0, 60, 15, "00:45", 0.25f},    // no end time: the clip's length; minutes always shown
        {0, 0, 60, 0, "01:00", 0},         // the same form at the start
        {10, 50, 60, 20, "00:30", 0.25f},  // a playing window within the audio
        {0, 0, 125.2f, 0, "02:06", 0},     // whole seconds up
        {0, 0, 3725, 0, "1:02:05", 0},     // hours in front
        {0, 0, 60, 70, "00:00", 1},        // past the end: nothing left, not a negative clock
        {0, 0, 0, 5, "00:00", 0},          // no clip length yet: nothing to divide by
        {30, 0, 20, 25, "00:00", 0},       // a start past the clip's end
    };
    MusicTimeBar* bar = hud.timeBar;
    engine::Slider* slider = bar->sliderTime.get();
    for (const Case& c : cases) {
        song->startTime = c.start;
        song->endTime = c.end;
        player->length = c.clip;
        music->now = c.now;
        level->gameState = GameState::PLAYING;
        Step();
        EXPECT_EQ(bar->txtTimeLeft->text, c.left) << c.start << " " << c.end << " " << c.clip << " " << c.now;
        EXPECT_NEAR(slider->value(), c.slider, 1e-4) << c.start << " " << c.end << " " << c.clip << " " << c.now;
    }
    // Only while playing.
    level->gameState = GameState::PAUSE;
    // Were the bar still running, 30 s into a clip of 60 would read 00:30. The 00:00 of the last
    // row has to stay.
    music->now = 30;
    song->startTime = song->endTime = 0;
    player->length = 60;
    Step();
    EXPECT_EQ(bar->txtTimeLeft->text, "00:00");
    EXPECT_FALSE(bar->buttonSkipTime->object()->activeSelf()) << "the skip is a developer's button";
    // The handler is called directly, as the button is hidden. The skip goes through the level and
    // not straight to the player, which keeps notes and music together.
    bar->OnBtnSkipTimeClick();
    EXPECT_EQ(level->calls, std::vector<std::string>{"SkipTime(10)"}) << "the song and its notes skip together";
}

TEST_F(HudTest, TheFrameCounterShowsTheRateOncePerSecond) {
    FpsCounter* fps = hud.fps;
    ASSERT_EQ(FpsCounter::ins.get(), fps);
    // Switched on: a player sees it only then.
    SettingController::Set(SettingSwitch::ShowFPS, true);
    ui->ApplySetting();
    Step();
    // The rate is worked out from frame times, so a small rounding error may turn 60 into 59.
    const std::string first = fps->_fpsText->text;
    EXPECT_TRUE(first == "FPS: 60" || first == "FPS: 59") << first;
    // The text is emptied so that the next write can be seen even if the rate is the same. Nothing
    // may appear in the first 30 frames, and after 61, just over a second, it must be filled
    // again.
    fps->_fpsText->text = "";
    Step(30);
    EXPECT_EQ(fps->_fpsText->text, "") << "not again within the second";
    Step(31);
    EXPECT_FALSE(fps->_fpsText->text.empty());
}
