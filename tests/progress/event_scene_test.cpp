// The game's own limited event in its scene, headless: the rows by progress,
// Next handing over waiting rewards before it plays the week at the week's
// difficulty, a claimable reward row, the start over after the last week, the
// way out, a scene without its event, and the mode list's card into it.
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/services/analytics_sink.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "music/song.h"
#include "progress/event_controller.h"
#include "progress/week_event_item.h"
#include "scenes/event_scene.h"
#include "tests/support_game/recording_analytics.h"
#include "tests/ui/scene_flow_fixture.h"
#include "ui/character_select.h"
#include "ui/character_select_cell.h"

namespace {

// One string serves as scene name, event id and prefix of the stored keys. Some checks below spell
// those keys out in full and must change with it.
constexpr const char* kEvent = "neon-nights";

}  // namespace

// Tests put the player's progress into the prefs, enter the scene, and then read the outcome in
// three places: the rows, the session that carries mode, week and difficulty into the next scene,
// and the analytics lines kept in designs.
class EventSceneTest : public SceneFlowTest {
protected:
    void SetUp() override {
        SceneFlowTest::SetUp();
        session = MakeStorySession();
        engine::AnalyticsSink::Set(std::make_unique<testing_support::RecordingAnalytics>(&designs));
    }
    void TearDown() override {
        // The sink writes into designs through a plain pointer, so it is taken away while the
        // vector still exists.
        engine::AnalyticsSink::Set(nullptr);
        SceneFlowTest::TearDown();
    }
    // The event scene with the event's stored week and the weeks whose rewards were received.
    void EnterEvent(int unlocked, std::initializer_list<int> received = {}) {
        // The two keys are joined differently: neon-nightscurrent-week-unlock has no separator,
        // neon-nights_reward_1 has one. Both must be stored before Enter, since the scene works
        // out its rows from them.
        engine::Prefs::SetInt(std::string(kEvent) + "current-week-unlock", unlocked);
        for (int week : received) engine::Prefs::SetInt(std::string(kEvent) + "_reward_" + std::to_string(week), 1);
        Enter(kEvent);
        ASSERT_TRUE(UntilLoaded());
        Step(2);
        ASSERT_NE(Controller(), nullptr);
    }
    static EventController* Controller() { return engine::World::FindObjectOfType<EventController>(); }
    // Each row as its kind (W or R) and its marks: glow, finished, next, claimable.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const auto& handle : Controller()->Rows()) {
            const WeekEventItem* row = handle.get();
            auto on = [](const engine::Handle<engine::Object>& o) { return o && o->activeSelf(); };
            std::string r = row->type == WeekEventItemType::week ? "W" : "R";
            r += on(row->gGlow) ? "g" : "-";
            r += on(row->gFinished) ? "f" : "-";
            r += on(row->gNext) ? "n" : "-";
            r += row->IsClaimable() ? "c" : "-";
            rows.push_back(r);
        }
        return rows;
    }
    static bool PopupShown() {
        const WeekEventItem* popup = Controller() ? Controller()->gRewardReceive.get() : nullptr;
        return popup && popup->object()->activeInHierarchy();
    }

    LevelController* session = nullptr;
    std::vector<std::string> designs;
};

// The stored number counts the cleared weeks, so it is also the index of the week to play: 1 means
// week 0 is done and week 1 glows. A waiting reward glows beside it, which makes two glowing rows
// in the second case. The last row has no next mark in any case.
TEST_F(EventSceneTest, TheRowsShowWhereThePlayerStands) {
    using Rows_ = std::vector<std::string>;
    struct Case {
        const char* what;
        int unlocked;
        std::initializer_list<int> received;
        Rows_ rows;  // week 0, its rewards, week 1, its rewards, week 2, its rewards
    } cases[] = {
        {"a new event", 0, {}, {"Wg-n-", "R--n-", "W--n-", "R--n-", "W--n-", "R----"}},
        {"week 0 cleared, its rewards waiting", 1, {}, {"W-fn-", "Rg-nc", "Wg-n-", "R--n-", "W--n-", "R----"}},
        {"week 0's rewards taken", 1, {0}, {"W-fn-", "R-fn-", "Wg-n-", "R--n-", "W--n-", "R----"}},
        {"every week cleared and taken", 3, {0, 1, 2}, {"W-fn-", "R-fn-", "W-fn-", "R-fn-", "W-fn-", "R-f--"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // EnterEvent only adds received marks, so without this a case would start with those of
        // the cases before it.
        engine::Prefs::DeleteAll();
        EnterEvent(c.unlocked, c.received);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(session->gameMode, GameMode::EventMode);
        EXPECT_EQ(session->eventId, kEvent);
        // Entering does not wrap the number: with all three weeks cleared the session holds 3, one
        // past the last index, until Next starts the event over.
        EXPECT_EQ(session->currentWeek, c.unlocked);
    }
    const auto* title = engine::World::FindObject("Title")->GetComponentInChildren<engine::Text>();
    EXPECT_EQ(title->text, "NEON NIGHTS");
}

TEST_F(EventSceneTest, NextHandsOverTheWaitingRewardsOnceThenPlaysTheWeek) {
    EnterEvent(2, {0});
    Click("Next");
    ASSERT_TRUE(PopupShown());
    // Mark and unlocks are stored while the popup is still up, not when it closes. Only week 0's
    // mark was set beforehand, never its unlocks, so marina and gizmo must both come from this one
    // press.
    EXPECT_EQ(engine::Prefs::GetInt("neon-nights_reward_1"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("GF-UnlockCharactermarina"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("OP-UnlockCharactergizmo"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("NOTE-UnlockCharacterpulse-note", 0), 0) << "week 2's is not won yet";
    // While the popup shows, nothing else starts.
    Controller()->OnClickNext();
    Controller()->ReceiveReward(Controller()->GetWeekReward(1), 1);
    // The two calls go straight to the controller, past the buttons, so its own guard has to stop
    // them. A single line here means that neither a second grant nor a start was reported.
    EXPECT_EQ(testing_support::WithoutAdEvents(designs), (std::vector<std::string>{"Event:neon-nights:receive_reward_week_1"}));
    // The scene comes again after the popup, the rewards now taken.
    const int frames = FramesUntilSceneChanges(400);
    // At 60 frames a second, 175 frames are just under three seconds, the shortest stay accepted
    // for the popup.
    EXPECT_GE(frames, 175);
    ASSERT_TRUE(UntilLoaded());
    Step(2);
    EXPECT_EQ(Active(), kEvent);
    // With two rows to a week, week 1's reward row is at 2 * 1 + 1 = 3.
    EXPECT_EQ(Rows()[3], "R-fn-");
    // A grant asked for again gives nothing and shows nothing.
    Controller()->ReceiveReward(Controller()->GetWeekReward(1), 1);
    EXPECT_FALSE(PopupShown());
    // Only now does Next play week 2, at its own difficulty.
    session->gameDifficultMode = DifficultMode::easy;
    Click("Next");
    ASSERT_TRUE(UntilScene("Game"));
    EXPECT_EQ(session->gameMode, GameMode::EventMode);
    // The session was set to easy just before the press, so hard can only have come from the week
    // itself.
    EXPECT_EQ(session->gameDifficultMode, DifficultMode::hard);
    EXPECT_EQ(session->currentWeek, 2);
    EXPECT_EQ(IdOf(session->GetCurrentSong()), "week4-spare-parts");
    EXPECT_EQ(testing_support::WithoutAdEvents(designs), (std::vector<std::string>{"Event:neon-nights:receive_reward_week_1", "Event:neon-nights:play_week_2"}));
}

TEST_F(EventSceneTest, AClaimableRewardRowHandsItsRewardsOver) {
    EnterEvent(3, {0, 1});
    // A taken row does nothing.
    Click("Reward0");
    EXPECT_FALSE(PopupShown());
    // The list has scrolled down to where the player stands.
    Step(static_cast<int>(EventController::kScrollSeconds * 60));
    Click("Reward2");
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(engine::Prefs::GetInt("NOTE-UnlockCharacterpulse-note"), 1);
    EXPECT_EQ(testing_support::WithoutAdEvents(designs), (std::vector<std::string>{"Event:neon-nights:receive_reward_week_2"}));
    // The popup shows the week's reward with its kind and no way on.
    const WeekEventItem* popup = Controller()->gRewardReceive.get();
    EXPECT_FALSE(popup->gNext->activeSelf());
    EXPECT_NE(engine::World::FindObject("Reward-pulse-note"), nullptr);
}

TEST_F(EventSceneTest, AfterTheLastWeekTheEventStartsOverAtWeekZero) {
    // Nothing waits to be handed over, so one press goes straight to the game and no popup comes
    // first.
    EnterEvent(3, {0, 1, 2});
    Click("Next");
    ASSERT_TRUE(UntilScene("Game"));
    EXPECT_EQ(session->currentWeek, 0);
    EXPECT_EQ(LevelController::GetCurrentWeekUnlock(kEvent, NoteDirection::UP_TO_DOWN), 0);
    EXPECT_EQ(session->gameDifficultMode, DifficultMode::easy);
    EXPECT_EQ(IdOf(session->GetCurrentSong()), "week2-sizzle-street");
    EXPECT_EQ(testing_support::WithoutAdEvents(designs), (std::vector<std::string>{"Event:neon-nights:play_week_0"}));
}

TEST_F(EventSceneTest, QuitLeavesTheEventForTheModeList) {
    EnterEvent(1, {0});
    Click("Quit");
    ASSERT_TRUE(UntilScene("ModeSelect2"));
    // The session outlives the scene, so mode and event id both have to be reset on the way out,
    // or whatever is chosen next would still carry the event.
    EXPECT_EQ(session->gameMode, GameMode::StoryMode);
    EXPECT_TRUE(session->eventId.empty());
    // The mode list's event card leads back in.
    ASSERT_TRUE(UntilLoaded());
    Click("Event");
    ASSERT_TRUE(UntilScene(kEvent));
    ASSERT_TRUE(UntilLoaded());
    Step(2);
    EXPECT_EQ(session->currentWeek, 1);
}

TEST_F(EventSceneTest, AnEventThatCannotBeLoadedLeadsBackToTheModes) {
    engine::SceneManager::Register("lost-event", [] { scenes::SetupEventScene("lost-event"); });
    engine::LogCapture log;
    Enter("lost-event");
    ASSERT_TRUE(UntilScene("ModeSelect2"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Event lost-event not loaded from Events/lost-event.json"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Event data null error"));
    EXPECT_EQ(session->gameMode, GameMode::StoryMode);
}

TEST_F(EventSceneTest, AnEventLookLeadsToTheEventIsWonThereAndIsThenWorn) {
    // Stored by hand and not through EnterEvent, because the test starts in the mode list. Week 0
    // is cleared without a reward mark, so its rewards, pepper among them, are waiting.
    engine::Prefs::SetInt(std::string(kEvent) + "current-week-unlock", 1);
    Enter("ModeSelect2");
    ASSERT_TRUE(UntilLoaded());
    Click("CharacterButton");
    // Finds the cell afresh each time: the mode list is left and entered again, which replaces its
    // cells.
    auto pepper = [] { return Find("Cell-pepper")->GetComponent<CharacterSelectCell>(); };
    auto chooser = [&] { return pepper()->BGSelect.get(); };
    ASSERT_TRUE(pepper()->isLock);
    chooser()->OnCellClick(pepper());
    ASSERT_TRUE(StepUntil([] { return Find("UnlockAds") != nullptr; }, 120));
    // Locked, it is not for an ad: its button leads to the event that gives it.
    Click("UnlockAds");
    ASSERT_TRUE(UntilScene(kEvent));
    ASSERT_TRUE(UntilLoaded());
    Click("Next");
    ASSERT_TRUE(PopupShown());
    ASSERT_GT(FramesUntilSceneChanges(400), 0);
    ASSERT_TRUE(UntilLoaded());
    Click("Quit");
    ASSERT_TRUE(UntilScene("ModeSelect2"));
    ASSERT_TRUE(UntilLoaded());
    Click("CharacterButton");
    EXPECT_FALSE(pepper()->isLock);
    chooser()->OnCellClick(pepper());
    ASSERT_TRUE(StepUntil([] { return Find("Use") != nullptr; }, 120));
    Click("Use");
    EXPECT_EQ(engine::Prefs::GetString("InUseCharacter"), "pepper");
}

TEST_F(EventSceneTest, AWeekWithoutRewardsHasNoRewardRowAndOneWeekStaysAtTheTop) {
    struct Case {
        const char* what;
        std::initializer_list<SongRow> songs;
        std::vector<std::string> rows;
    } cases[] = {
        {"one week with its reward", {{"a", 0}}, {"Wg-n-", "R----"}},
        {"a middle week without rewards", {{"a", 0}, {"b", 1}, {"c", 2}}, {"Wg-n-", "R--n-", "W--n-", "W--n-", "R----"}},
    };
    engine::SceneManager::Register("solo", [] { scenes::SetupEventScene("solo"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto event = Catalogue(c.songs);
        // Both cases share this reward list. Week 1 has no entry and so gets no reward row. With a
        // single song, the entry for week 2 has no week to belong to and adds no row either.
        event->eventData = EventData::FromJson(engine::Json{
            {"eventId", "solo"},
            {"listEventReward", engine::Json::array({{{"weekIndex", 0}, {"rewardType", 0}, {"rewardId", "pepper"}},
                                                     {{"weekIndex", 2}, {"rewardType", 3}, {"rewardId", "pulse-note"}}})}});
        // Set ahead of Enter, the session's own data serves the scene, so solo needs no event
        // file.
        session->eventSongData = event;
        Enter("solo");
        ASSERT_TRUE(UntilLoaded());
        Step(150);
        EXPECT_EQ(Rows(), c.rows);
        // No week is cleared, so the player stands at the first row. The list must still be at its
        // top, 0, after 150 frames in which it could have scrolled.
        EXPECT_EQ(Controller()->scrollbar->normalizedPosition().y, 0.0f);
    }
}
