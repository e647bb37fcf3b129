// The screens after a level: the result text typed in line by line with its
// counters, the result's ways on and their ad unlocks, the week-clear screen,
// the revival offers and their outcomes, and the game-over screen with its
// boost offers on the way back in.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/prefs/prefs.h"
#include "engine/services/analytics_sink.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/game_constants.h"
#include "foundation/number_running.h"
#include "foundation/time_count_down.h"
#include "music/map_data.h"
#include "play/game_over_controller.h"
#include "play/replay_game.h"
#include "play/vorn_game_result.h"
#include "play/vorn_week_clear.h"
#include "services/banner_ads.h"
#include "tests/play/hud_fixture.h"
#include "tests/support/prefs_on_disk.h"
#include "tests/support_game/ads_helper.h"
#include "tests/support_game/recording_analytics.h"
#include "ui/kit/toast_holder.h"
#include "ui/kit/toast_manager.h"

namespace {

using testing_support::RecordingAnalytics;

// A play as the level holds it when its screen comes up.
struct Play {
    // Rows fill this by position, so the order matters: {1234, 10, 5, 2, 1, 3, 21, 71.42f} is 10
    // perfect, 5 good, 2 cool, 1 bad, 3 missed and 21 passed.
    int score, perfect, good, cool, bad, miss, passed;
    float accuracy;
};

// Common ground for the end screen tests: a test sets up the level and session, raises a screen
// through the HUD, steps frames, then reads the screen's text or level->calls, the list of what
// the screen asked of the level. Several tests call TearDown and SetUp by hand between rows to get
// fresh panels.
class EndScreensTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        ToastHolder::Create();
        // The recorder writes into designs through a plain pointer, so it must not outlive the
        // fixture; TearDown takes it out of the sink before the rest comes down.
        engine::AnalyticsSink::Set(std::make_unique<RecordingAnalytics>(&designs));
    }
    void TearDown() override {
        engine::AnalyticsSink::Set(nullptr);
        HudTest::TearDown();
    }
    void Give(const Play& p) {
        level->scoreKeeper.score = p.score;
        level->scoreKeeper.perfectCount = p.perfect;
        level->scoreKeeper.goodCount = p.good;
        level->scoreKeeper.coolCount = p.cool;
        level->scoreKeeper.badCount = p.bad;
        level->scoreKeeper.missCount = p.miss;
        level->playerBoxPassCount = p.passed;
        level->accuracy = p.accuracy;
    }
    // A story session over two weeks after the tutorial: a1 a2 | b1 b2.
    void StoryWeeks() {
        auto make = [](const char* id, int week, const char* singer, const char* name) {
            auto s = std::make_shared<Song>(id, "", name, singer, false, false, true, true);
            s->week = week;
            return s;
        };
        // List order is what currentSongId indexes: 1 is a2, the last song of week 1, and the two
        // after it make up week 2.
        session->listSong = {song, make("a2", 1, "Otto", "Lantern Walk"), make("b1", 2, "Pepper", "Night Market"),
                             make("b2", 2, "Pepper", "Spice Run")};
        session->gameMode = GameMode::StoryMode;
    }
    // Looked up afresh on each call, so it still finds the right panel after a test has rebuilt
    // the HUD with TearDown and SetUp.
    VornGameResult* Result() { return ui->gGameResult->GetComponent<VornGameResult>(); }
    VornWeekClear* WeekClear() { return ui->gWeekClear->GetComponent<VornWeekClear>(); }
    GameOverController* Over() { return ui->gGameOver->GetComponent<GameOverController>(); }
    std::string ResultText() { return Result()->txtResult->text; }
    std::vector<std::string> designs;
};

// The five counts add up to the boxes passed: 10 + 5 + 2 + 1 + 3 = 21.
const Play kGoodPlay{1234, 10, 5, 2, 1, 3, 21, 71.42f};

}  // namespace

TEST_F(EndScreensTest, TheResultTextTellsThePlayLineByLine) {
    struct Case {
        const char* what;
        Play play;
        int storedHigh;
        DifficultMode difficulty;
        const char* expected;
    };
    // The labels are not the counters' names: coolCount is printed as Bad and badCount as Shit, so
    // kGoodPlay's 2 and 1 come out as "Bad:2" and "Shit:1". The high score is the larger of the
    // stored one and this play's: 1,234 against 5,000 shows 5,000, while 9,000 shows itself.
    // Accuracy drops trailing zeros (100%, 12.5%), and the last row has no rank line at all.
    const Case cases[] = {
        {"a win under the best", kGoodPlay, 5000, DifficultMode::normal,
         "Otto - Porch Lights - normal"
         "\nScore:1,234 - <color=#FBEF73>High score: 5,000</color>"
         "\n<color=#43FFED>Sick:10</color> - <color=#44FF46>Good:5</color> - Bad:2 - <color=#B3B3B3>Shit:1</color>"
         " - <color=#FF5F5F>Misses:3</color> - Accuracy:71.42%"
         "\n<color=#4BCEFF>Top 33% player</color>"},
        {"a new best", {9000, 20, 0, 0, 0, 0, 20, 100}, 5000, DifficultMode::hard,
         "Otto - Porch Lights - hard"
         "\nScore:9,000 - <color=#FBEF73>High score: 9,000</color>"
         "\n<color=#43FFED>Sick:20</color> - <color=#44FF46>Good:0</color> - Bad:0 - <color=#B3B3B3>Shit:0</color>"
         " - <color=#FF5F5F>Misses:0</color> - Accuracy:100%"
         "\n<color=#4BCEFF>Top 1% player</color>"},
        {"a scrape, too far down to tell its rank", {80, 0, 0, 4, 6, 10, 20, 12.5f}, 0, DifficultMode::easy,
         "Otto - Porch Lights - easy"
         "\nScore:80 - <color=#FBEF73>High score: 80</color>"
         "\n<color=#43FFED>Sick:0</color> - <color=#44FF46>Good:0</color> - Bad:4 - <color=#B3B3B3>Shit:6</color>"
         " - <color=#FF5F5F>Misses:10</color> - Accuracy:12.5%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameStatic::saveHighScore(song->id, c.storedHigh);
        session->gameDifficultMode = c.difficulty;
        Give(c.play);
        ui->ShowResultScreen();
        // At 60 frames a second, 50 frames stop just short of the first line.
        Step(50);
        EXPECT_EQ(ResultText(), "") << "a second of quiet first";
        ASSERT_TRUE(StepUntil([&] { return Result()->isInfoShown; }, 400));
        EXPECT_EQ(ResultText(), c.expected);
        // Shown again, the finished text stays as it is.
        ui->gGameResult->SetActive(false);
        // isInfoShown is still set here, so coming up again must neither clear the text nor type
        // it a second time.
        ui->gGameResult->SetActive(true);
        Step();
        EXPECT_EQ(ResultText(), c.expected);
        ui->gGameResult->SetActive(false);
        // The rows share one panel; with the flag left set, the next row would keep this row's
        // text instead of typing its own.
        Result()->isInfoShown = false;
        // No best score may reach the next row: the last one expects its own 80 as the high score.
        engine::Prefs::DeleteAll();
    }
}

TEST_F(EndScreensTest, TheResultLinesComeOneASecondAndTheCountersRunToTheirValues) {
    Give(kGoodPlay);
    ui->ShowResultScreen();
    // Counts line breaks, so the result is one less than the lines on screen: the title alone
    // gives 0.
    auto lines = [&] {
        const std::string text = ResultText();
        return std::count(text.begin(), text.end(), '\n');
    };
    // Two frames over a second, so the steps below land just after a line has come in: frames 62,
    // 122, 182 and then 252.
    Step(62);
    EXPECT_EQ(ResultText(), "Otto - Porch Lights - normal");
    Step(60);
    EXPECT_EQ(lines(), 1);
    NumberRunning* score = Result()->scoreCounter.get();
    ASSERT_NE(score, nullptr);
    EXPECT_TRUE(score->isRunning()) << "the score counts up as its line comes in";
    Step(60);
    EXPECT_EQ(lines(), 2);
    // The counter started with its line around frame 120, so by frame 182 it has had about a
    // second to reach its final value.
    EXPECT_EQ(score->text->text, "1,234");
    // Ten frames longer than the steps before, which leaves the accuracy counter, started with the
    // third line, time to finish as well.
    Step(70);
    EXPECT_EQ(lines(), 3);
    EXPECT_EQ(Result()->accuracyCounter->text->text, "71.42%");
}

TEST_F(EndScreensTest, TheResultOffersOnlyNextOutsideFreePlayAndTheUnlocksInIt) {
    auto make = [](const char* id) { return std::make_shared<Song>(id, "", id, "Otto", false, false, true, true); };
    struct Case {
        GameMode mode;
        bool currentOpen;
        int next;  // 0 none, 1 open, 2 locked
        const char* shown;
    };
    // Outside free play the locks make no difference and next stands alone. In free play the
    // current song's lock picks replay or unlock-replay, and the following song's lock picks next
    // or unlock-next. With no following song the plain next stays. LumboFreePlay follows the free
    // play rules.
    const Case cases[] = {
        {GameMode::StoryMode, false, 2, "next"},
        {GameMode::EventMode, true, 1, "next"},
        {GameMode::FreePlay, true, 0, "home replay next"},
        {GameMode::FreePlay, true, 1, "home replay next"},
        {GameMode::FreePlay, true, 2, "home replay unlock-next"},
        {GameMode::FreePlay, false, 0, "home unlock-replay next"},
        {GameMode::FreePlay, false, 1, "home unlock-replay next"},
        {GameMode::FreePlay, false, 2, "home unlock-replay unlock-next"},
        {GameMode::LumboFreePlay, true, 2, "home replay unlock-next"},
    };
    for (const Case& c : cases) {
        // Unlock states live in the prefs, so a song opened by one row would otherwise still be
        // open in the next.
        engine::Prefs::DeleteAll();
        session->gameMode = c.mode;
        session->listSong = {song};
        if (c.next) session->listSong.push_back(make("next-song"));
        session->currentSongId = 0;
        if (c.currentOpen) GameStatic::setSongStatus(session->GetSongIdKey(song->id), 1);
        if (c.next == 1) GameStatic::setSongStatus(session->GetSongIdKey("next-song"), 1);
        // Called directly, without raising the screen, so the buttons are judged from the session
        // and prefs alone.
        Result()->UpdateButtons();
        std::string shown;
        // Joins the names of the visible buttons with spaces in the fixed order of the calls
        // below, giving "home replay next" for an open song with an open one after it.
        auto note = [&](const engine::Handle<engine::Object>& b, const char* name) {
            if (b->activeSelf()) shown += (shown.empty() ? "" : " ") + std::string(name);
        };
        VornGameResult* r = Result();
        note(r->btnHome, "home");
        note(r->btnReplay, "replay");
        note(r->btnUnlockAndReplay, "unlock-replay");
        note(r->btnNext, "next");
        note(r->btnUnlockAndNext, "unlock-next");
        EXPECT_EQ(shown, c.shown) << static_cast<int>(c.mode) << " " << c.currentOpen << " " << c.next;
    }
    // The unlock buttons say what is left to watch.
    GameStatic::setSongStatus(session->GetSongIdKey(song->id), 0);
    // With nothing unlocked yet the song costs one ad; one already counted leaves 1 - 1 = 0.
    GameStatic::setNumberAdsOfSong(session->GetSongIdKey(song->id), 1);
    Result()->UpdateButtons();
    EXPECT_EQ(Result()->txtNumAdsRemainCurrentSong->text, "x0");
}

// BannerId is static and needs no HUD, so this is a plain TEST.
TEST(ResultBanner, TheSlotIsNamedAfterTheSingerInLettersDigitsAndDashes) {
    struct Case {
        const char* singer;
        const char* id;
    };
    // Letters are lowered, digits kept, and any other byte becomes one dash. In "../maps/x" the
    // two dots and the slash give three dashes after the one in "result-", hence four in a row.
    // The é takes two bytes in UTF-8, hence two dashes.
    const Case cases[] = {{"Otto", "result-otto"}, {"DJ Vesper 2", "result-dj-vesper-2"},
                          {"../maps/x", "result----maps-x"}, {"Bé", "result-b--"}};
    for (const Case& c : cases) EXPECT_EQ(VornGameResult::BannerId(c.singer), c.id) << c.singer;
}

TEST_F(EndScreensTest, TheResultShowsItsBannerSlotNamedAfterTheWeeksSinger) {
    session->listSong = {song};
    session->currentSongId = 0;
    ui->ShowResultScreen();
    ASSERT_TRUE(Result()->banner);
    // Checked in the hierarchy, since a banner under a hidden parent would be active in itself and
    // still not be seen.
    EXPECT_TRUE(Result()->banner->object()->activeInHierarchy());
    EXPECT_EQ(Result()->banner->id, "result-otto");
}

TEST_F(EndScreensTest, AdsStillToWatchCountFromTheSongsPrice) {
    struct Case {
        bool freeFromStart, online;
        int costAds, counted, totalUnlocked, expected;
    };
    // A song free from the start needs none. An online song has its own price: 5 - 2 = 3.
    // Otherwise the price grows with the songs unlocked so far: with none unlocked it is 1, and
    // with 7 unlocked and one ad counted 2 are left, so the price there is 3.
    const Case cases[] = {
        {true, false, 0, 0, 0, 0},
        {false, true, 5, 2, 0, 3},
        {false, false, 0, 0, 0, 1},
        {false, false, 0, 1, 7, 2},
    };
    for (const Case& c : cases) {
        engine::Prefs::DeleteAll();
        Song s("priced", "", "Priced", "Otto", c.freeFromStart, c.online, true, true);
        s.costAds = c.costAds;
        GameStatic::setNumberAdsOfSong("priced", c.counted);
        GameStatic::setTotalNumberSongUnlock(c.totalUnlocked);
        EXPECT_EQ(VornGameResult::remainingAds(s), c.expected) << c.online << " " << c.counted;
    }
}

TEST_F(EndScreensTest, TheResultButtonsLeaveOnceEach) {
    struct Case {
        void (VornGameResult::*press)();
        int frames;
        std::vector<std::string> calls;
    };
    // Replay makes two calls, the second about a second after the first, so its row steps 62
    // frames where the others need one.
    const Case cases[] = {
        {&VornGameResult::OnClickBtnNext, 1, {"OnBtnNextClick"}},
        {&VornGameResult::OnClickBtnHome, 1, {"GoToHome"}},
        {&VornGameResult::OnClickBtnReplay, 62, {"StartLoadNextLevel", "ReplayLevel"}},
    };
    for (const Case& c : cases) {
        // Leaving works once per screen, so each row needs a new one. SetUp comes last, which
        // leaves a whole fixture for GoogleTest's own TearDown at the end.
        TearDown();
        SetUp();
        ui->ShowResultScreen();
        (Result()->*c.press)();
        (Result()->*c.press)();
        // Another button after the press must be ignored too: on the replay row an extra
        // OnBtnNextClick in the calls would fail the comparison.
        Result()->OnClickBtnNext();
        Step(c.frames);
        EXPECT_EQ(level->calls, c.calls);
    }
}

TEST_F(EndScreensTest, TheLastNeededAdOnUnlockAndNextUnlocksTheSongAndStartsIt) {
    engine::HouseAdNetwork& net = UseAds(1);
    // The ad is loaded beforehand, so the press below finds one ready to show.
    Preload(net, engine::AdFormat::Rewarded);
    auto next = std::make_shared<Song>("b1", "", "Night Market", "Pepper", false, false, true, true);
    session->listSong = {song, next};
    session->currentSongId = 0;
    session->gameMode = GameMode::FreePlay;
    // The current song is open, which leaves the next song's lock as the one thing the ad can
    // lift.
    GameStatic::setSongStatus(song->id, 1);
    GameStatic::setNumberAdsOfSong("b1", 0);  // the first song to unlock costs one ad
    ui->ShowResultScreen();
    ASSERT_TRUE(Result()->btnUnlockAndNext->activeSelf());
    EXPECT_EQ(Result()->txtNumAdsRemainNextSong->text, "x1");
    Result()->OnClickBtnUnlockAndNext();
    ASSERT_TRUE(StepUntil([&] { return !level->calls.empty(); }, 400));
    EXPECT_EQ(level->calls, std::vector<std::string>{"NextLevel"});
    EXPECT_TRUE(GameStatic::isSongUnlock("b1"));
    // This total feeds the price of later songs, so an unlock has to count exactly once.
    EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), 1);
    // The ad events are filtered out first, leaving what the screen itself reports.
    EXPECT_EQ(testing_support::WithoutAdEvents(designs), std::vector<std::string>{"FreePlay:WatchAds:b1"});
}

TEST_F(EndScreensTest, NoAdForAnUnlockLeavesTheScreenAsItWas) {
    // A fill of 0 means no ad ever loads.
    UseAds(0);
    session->gameMode = GameMode::FreePlay;
    session->currentSongId = 1;
    ui->ShowResultScreen();
    engine::LogCapture log;
    Result()->OnClickBtnUnlockAndReplay();
    // The refusal comes some frames after the press, so the log is polled instead of read at once.
    EXPECT_TRUE(StepUntil([&] { return log.Contains("No ads avaiable now"); }, 300));
    EXPECT_TRUE(level->calls.empty());
    // An ad that was never shown must not bring the price down.
    EXPECT_EQ(GameStatic::getNumberAdsOfSong(song->id), 0);
    EXPECT_TRUE(testing_support::WithoutAdEvents(designs).empty());
}

TEST_F(EndScreensTest, TheWeekClearCountsTheLastSongAndNamesTheNextWeekOnlyWhenItOpens) {
    struct Case {
        const char* what;
        int weekScore, weekScoreWeek, levelScore, unlockedWeek;
        const char* text;
        bool nextWeekShown;
    };
    // The running week score counts only if weekScoreWeek is the week being cleared, here 1. The
    // first row gives 3,000 + 1,500 = 4,500; in the second the 9,000 belongs to week 0 and is
    // dropped, leaving 1,500. In the third, week 2 was open already, so the score is the same but
    // no new week is announced.
    const Case cases[] = {
        {"the week's songs so far and the last one", 3000, 1, 1500, 1,
         "OTTO - NORMAL\nScore:4,500 - <color=#FBEF73>High score: 4,500</color>", true},
        {"a score left from the week before", 9000, 0, 1500, 1,
         "OTTO - NORMAL\nScore:1,500 - <color=#FBEF73>High score: 1,500</color>", true},
        {"the next week already open", 3000, 1, 1500, 2,
         "OTTO - NORMAL\nScore:4,500 - <color=#FBEF73>High score: 4,500</color>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        engine::Prefs::DeleteAll();  // the case before kept its clear
        StoryWeeks();
        session->currentSongId = 1;  // a2, the last of week 1
        session->weekScore = c.weekScore;
        session->weekScoreWeek = c.weekScoreWeek;
        level->scoreKeeper.score = c.levelScore;
        // Has to be set before the screen comes up, because the screen raises it to 2 on its own
        // and compares with what it finds.
        LevelController::SetCurrentWeekUnlock("", c.unlockedWeek, NoteDirection::UP_TO_DOWN);
        ui->ShowWeekClearScreen();
        ASSERT_TRUE(StepUntil([&] { return WeekClear()->isInfoShown; }, 300));
        EXPECT_EQ(WeekClear()->txtResult->text, c.text);
        EXPECT_EQ(WeekClear()->gUnlockWeek->activeSelf(), c.nextWeekShown);
        if (c.nextWeekShown) {
            EXPECT_EQ(WeekClear()->txtResult2->text, "<color=#FBEF73>PEPPER</color>\nNight Market - Spice Run");
        }
        // Kept as the screen came up, before any button: the next week open, the week's best stored.
        EXPECT_EQ(LevelController::GetCurrentWeekUnlock("", NoteDirection::UP_TO_DOWN), 2);
        // The same rule as in the text: the earlier songs are added only when their score is
        // marked with week 1.
        EXPECT_EQ(GameStatic::getHighScore("week-1"), c.weekScoreWeek == 1 ? c.weekScore + c.levelScore : c.levelScore);
        EXPECT_EQ(GameStatic::getHighScore("a2"), c.levelScore);
        // Read from the file, not from memory, so the progress holds even if the game is closed on
        // this screen.
        EXPECT_EQ(testing_support::OnDisk(engine::Prefs::path(), "current-week-unlock"), 2);
        // Pressed twice: the level must hear of it once.
        WeekClear()->OnClickBtnContinue();
        WeekClear()->OnClickBtnContinue();
        EXPECT_EQ(level->calls, std::vector<std::string>{"OnBtnClearWeekClick"});
    }
}

TEST_F(EndScreensTest, ThePlainOfferShowsTheFreeButtonForNewPlayersAndEarlyLosses) {
    struct Case {
        bool shownBefore;
        int launches;
        float musicTime;
        bool free;
        const char* revival;  // what the free revival gives
    };
    // Two rules give the free button. The launch rule needs an offer not shown before and few
    // launches: 3 is enough, 5 is too many. The early rule looks at the song time alone and
    // includes 10 seconds, so 10 passes and 10.5 does not.
    const Case cases[] = {
        {false, 3, 40, true, "Revival(full)"},  // the launch rule, late in the song: full health
        {true, 3, 8, true, "Revival(half)"},    // the early rule: half health
        {true, 3, 40, false, nullptr},
        {false, 5, 10, true, "Revival(half)"},
        {false, 5, 10.5f, false, nullptr},
    };
    for (const Case& c : cases) {
        // All three inputs are set before the panel comes up, since it picks its button as it is
        // activated.
        PlayerCounters::replayScreenShown = c.shownBefore;
        engine::Prefs::SetInt(PlayerCounters::kLaunchCountKey, c.launches);
        music->now = c.musicTime;
        level->calls.clear();
        // Raised directly, because ShowReplayScreen would mark the offer as shown and so spoil the
        // row's own shownBefore.
        ui->gReplayScreen->SetActive(true);
        auto* offer = ui->gReplayScreen->GetComponent<ReplayGame>();
        EXPECT_EQ(offer->btnFreeRevival->activeSelf(), c.free) << c.shownBefore << " " << c.launches << " " << c.musicTime;
        EXPECT_EQ(offer->btnRevival->activeSelf(), !c.free);
        if (c.revival) {
            offer->FreeRevival();
            // The second press must not revive again.
            offer->FreeRevival();
            EXPECT_EQ(level->calls, std::vector<std::string>{c.revival});
            EXPECT_FALSE(ui->gReplayScreen->activeSelf());
        }
        // The rows without a free revival leave the panel up, and activating it again would then
        // do nothing.
        ui->gReplayScreen->SetActive(false);
    }
    // The HUD shows the offer, then marks it shown: the panel saw the launch rule.
    PlayerCounters::replayScreenShown = false;
    engine::Prefs::SetInt(PlayerCounters::kLaunchCountKey, 2);
    // Far past the 10 seconds of the early rule, so only the launch rule can make the button free.
    // If the HUD marked the offer as shown before raising the panel, the button would be missing.
    music->now = 50;
    ui->ShowReplayScreen();
    EXPECT_TRUE(ui->gReplayScreen->GetComponent<ReplayGame>()->btnFreeRevival->activeSelf());
    EXPECT_TRUE(PlayerCounters::replayScreenShown);
}

TEST_F(EndScreensTest, OnlyAWatchedAdRevivesFromTheAutomaticOffer) {
    using Outcome = engine::HouseAdNetwork::Outcome;
    struct Case {
        const char* what;
        float fill;
        bool preload;
        std::optional<Outcome> scripted;
        bool closeEarly;
        const char* result;
    };
    // Only the first row earns the revival. The others end the game in three ways: an ad closed
    // early, one that fails as it is shown, and none to be had.
    const Case cases[] = {
        {"watched", 1, true, std::nullopt, false, "Revival(full)"},
        {"skipped", 1, true, std::nullopt, true, "gameOver"},
        {"failed to show", 1, true, Outcome::FailToShow, false, "gameOver"},
        {"no fill", 0, false, std::nullopt, false, "gameOver"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // The second argument is false for the skipped row alone, where the test closes the ad by
        // hand.
        engine::HouseAdNetwork& net = UseAds(c.fill, !c.closeEarly);
        if (c.scripted) net.ScriptNext(*c.scripted);
        if (c.preload) Preload(net, engine::AdFormat::RewardedInterstitial);
        ui->gReplayAutoScreen->SetActive(true);
        auto* offer = ui->gReplayAutoScreen->GetComponent<ReplayGame>();
        offer->ShowAdsRewardToRevival();
        offer->Skip();  // a late press once the ad has begun changes nothing
        if (c.closeEarly) {
            // Ten frames let the ad come up, yet are far too few to watch it through.
            Step(10);
            net.Close();
        }
        ASSERT_TRUE(StepUntil([&] { return !level->calls.empty(); }, 400));
        // A few frames more, so that a second outcome arriving late would show up in the calls.
        Step(5);
        EXPECT_EQ(level->calls, std::vector<std::string>{c.result});
    }
}

TEST_F(EndScreensTest, TheAutomaticOfferPlaysTheAdWhenItsCountdownRunsOut) {
    engine::HouseAdNetwork& net = UseAds(1);
    Preload(net, engine::AdFormat::RewardedInterstitial);
    ui->gReplayAutoScreen->SetActive(true);
    auto* offer = ui->gReplayAutoScreen->GetComponent<ReplayGame>();
    engine::Text* label = offer->txtCountDown->text.get();
    EXPECT_EQ(label->text, "3");
    // Just over two seconds, which takes the label from 3 to 1.
    Step(121);
    EXPECT_EQ(label->text, "1");
    EXPECT_FALSE(net.isShowing());
    // 3, 2, 1, 0 and -1 a second each, then the ad.
    ASSERT_TRUE(StepUntil([&] { return net.isShowing(); }, 200));
    // The wait above allows 121 + 200 = 321 steps, enough for five seconds of 60 frames; this sets
    // the lower bound at 240.
    EXPECT_GE(engine::Time::frameCount(), 4 * 60);
    EXPECT_FALSE(ui->gReplayAutoScreen->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return !level->calls.empty(); }, 600));
    EXPECT_EQ(level->calls, std::vector<std::string>{"Revival(full)"});

    // Declined: the game ends and the countdown stops.
    level->calls.clear();
    // The same panel a second time: it must have forgotten that its ad was played, or Skip would
    // be ignored like the late press in the test above.
    ui->gReplayAutoScreen->SetActive(true);
    offer->Skip();
    EXPECT_FALSE(offer->txtCountDown->isRunning);
    // As long as the whole countdown, so one still running would reach its end and add to the
    // calls.
    Step(300);
    EXPECT_EQ(level->calls, std::vector<std::string>{"gameOver"});
}

TEST_F(EndScreensTest, GameOverOffersTheUnlockForALockedFreePlaySongAndReplaysOnce) {
    session->gameMode = GameMode::FreePlay;
    GameStatic::setSongStatus(song->id, 0);
    ui->ShowGameOverScreen(nullptr);
    GameOverController* over = Over();
    EXPECT_FALSE(over->btnReplay->activeSelf());
    EXPECT_TRUE(over->btnUnlockAndReplay->activeSelf());
    EXPECT_EQ(over->txtNumAdsRemain->text, "x1");

    // Called directly although the button is hidden; the second call must not start another load.
    over->OnBtnReplayClick();
    over->OnBtnReplayClick();
    EXPECT_TRUE(over->isReplayPress);
    // ReplayLevel follows StartLoadNextLevel by about a second, so 62 frames cover both.
    Step(62);
    EXPECT_EQ(level->calls, (std::vector<std::string>{"StartLoadNextLevel", "ReplayLevel"}));
}

TEST_F(EndScreensTest, TheLastNeededAdOnGameOverUnlocksAndReplays) {
    engine::HouseAdNetwork& net = UseAds(1);
    Preload(net, engine::AdFormat::Rewarded);
    session->gameMode = GameMode::FreePlay;
    GameStatic::setSongStatus(song->id, 0);
    ui->ShowGameOverScreen(nullptr);
    ASSERT_TRUE(Over()->btnUnlockAndReplay->activeSelf());
    Over()->OnClickBtnUnlockAndReplay();
    // The flag goes up once the ad has paid for the unlock; from there the calls are the same as
    // for a plain replay.
    ASSERT_TRUE(StepUntil([&] { return Over()->isReplayPress; }, 400));
    EXPECT_TRUE(GameStatic::isSongUnlock(song->id));
    Step(62);
    EXPECT_EQ(level->calls, (std::vector<std::string>{"StartLoadNextLevel", "ReplayLevel"}));
}

TEST_F(EndScreensTest, AStageWithItsOwnGameOverHidesTheDefaultVisuals) {
    engine::Object* stageObject = engine::Object::Create("Stage");
    // A stage built by hand with just the one part this screen uses, its own lose animator.
    auto* stage = stageObject->AddComponent<MapData>();
    engine::Object* lose = engine::Object::Create("LoseAnimation", stageObject);
    stage->animCustomGameOver = lose->AddComponent<engine::Animator>();
    level->mapData = stage;
    // The other tests pass nullptr here and get the default visuals.
    ui->ShowGameOverScreen(stage->animCustomGameOver.get());
    for (const auto& o : Over()->listGameOverObject) EXPECT_FALSE(o->activeSelf()) << o->name();
    // The controller must run on the stage's animator, not on its own.
    EXPECT_EQ(Over()->animator.get(), stage->animCustomGameOver.get());
}

TEST_F(EndScreensTest, TheBoostOfferOnTheWayBackAlwaysLetsTheLevelIn) {
    struct Case {
        const char* what;
        BoostType type;
        bool adHeld;
        bool health, ghost;
    };
    // The boost is given only for a watched ad of a type that has an offer. The second and fourth
    // rows get nothing, and the level must still open for them.
    const Case cases[] = {
        {"health, watched", BoostType::Health, true, true, false},
        {"health, no ad held", BoostType::Health, false, false, false},
        {"ghost tapping, watched", BoostType::GhostTap, true, false, true},
        {"no offer for this boost", BoostType::SpeedUp, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        engine::HouseAdNetwork& net = UseAds(1);
        // The network would fill any request, so the second row turns on no ad being held at that
        // moment.
        if (c.adHeld) Preload(net, engine::AdFormat::RewardedInterstitial);
        level->sceneLoadOperation = std::make_shared<engine::AsyncOperation>();
        // Holds the loaded scene back; the offer has to set this to true when it is done, whatever
        // its outcome, or the player would stay on the loading screen.
        level->sceneLoadOperation->allowSceneActivation = false;
        ui->ShowGameOverScreen(nullptr);
        Over()->ShowBoostItemAutoUse(c.type);
        ASSERT_TRUE(StepUntil([&] { return level->sceneLoadOperation->allowSceneActivation; }, 900));
        // Both flags are checked on all rows, so a boost given in place of another is caught too.
        EXPECT_EQ(session->isBoostHealth, c.health);
        EXPECT_EQ(session->isGhostTapping, c.ghost);
    }
}
