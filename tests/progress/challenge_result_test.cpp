// The challenge result panels as the level opens them: which buttons the
// win/lose and broken panels show by the play's outcome and what the store
// held before, the button the keys land on, and getting a goal over by a
// rewarded advertisement (both marks stored, the road map told, the next
// challenge open) or, with none to show, a toast and nothing stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/services/analytics_sink.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "foundation/session/challenge_storage.h"
#include "play/game_play_record_message.h"
#include "progress/challenge.h"
#include "progress/challenge_play.h"
#include "progress/challenge_result.h"
#include "tests/support_game/ads_helper.h"
#include "tests/support_game/game_scene_test.h"
#include "tests/support_game/recording_analytics.h"
#include "ui/kit/toast_manager.h"

namespace {

// Opens the two result panels directly with hand-made play records, without playing a song, and
// checks their texts, buttons, focus and effect on the store. A test first puts the goal in the
// wanted state with Store, then passes a record from Record to a panel's Show; the order matters
// because the buttons are chosen when the panel is shown. The ad tests go on to invoke the unlock
// button's click and judge the outcome by the stored marks, the rebuildRoadMap callback and the
// captured events.
enum class Before { Never, ByPlay, ByAds };

// One play outcome and store state, with what the end panel must then show. The misses decide
// between next and replay, while before alone decides unlock: it is offered just when the goal was
// never got over, whether the play was won or lost.
struct PanelCase {
    const char* name;
    int misses;  // on the start challenge's no-miss goal
    Before before;
    const char* title;
    bool next, replay, unlock;
    const char* focused;
};

// In the second row 0 misses win the play, yet unlock is still expected: these cases call Show
// alone, so nothing has stored the win beforehand.
const PanelCase kEndCases[] = {
    {"WinOnAGoalAlreadyStored", 0, Before::ByPlay, ChallengeGameResult::kWin, true, false, false, "Next"},
    {"WinOnAGoalNotYetStored", 0, Before::Never, ChallengeGameResult::kWin, true, false, true, "Next"},
    {"LossOnAGoalNeverGotOver", 3, Before::Never, ChallengeGameResult::kLose, false, true, true, "Replay"},
    {"LossOnAGoalGotOverByPlay", 3, Before::ByPlay, ChallengeGameResult::kLose, false, true, false, "Replay"},
    {"LossOnAGoalGotOverByAds", 1, Before::ByAds, ChallengeGameResult::kLose, false, true, false, "Replay"},
};

// An empty handle counts as not shown, and so does a button that is active itself but sits under a
// hidden parent.
bool Shown(const engine::Handle<engine::Object>& o) { return o && o->activeInHierarchy(); }

class ChallengeResultTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        engine::AnalyticsSink::Set(std::make_unique<testing_support::RecordingAnalytics>(&designEvents));
        map = ChallengeRoadMap::Shared();
        // A failed assertion leaves SetUp before the map is dereferenced, and googletest then
        // skips the test body but still runs TearDown.
        ASSERT_TRUE(map && map->start);
        challenge = map->start;
        goal = challenge->ChallengeAchievements().front();
        // The miss counts and event names in these tests are written for this goal, so a reordered
        // road map file fails here first.
        ASSERT_EQ(goal->id, "clean");
        panels = ChallengeResultPanels::Build(nullptr);
    }
    void TearDown() override {
        engine::AnalyticsSink::Set(nullptr);
        GameSceneTest::TearDown();
    }

    // Goes through the goal's own methods, so the marks land under the same keys the game uses.
    // Never writes nothing and relies on the store having no mark yet.
    void Store(Before before) const {
        if (before == Before::ByPlay) goal->GetOver(challenge->Id());
        if (before == Before::ByAds) goal->GetOverByAds(challenge->Id());
    }
    // The song and difficulty come from the goal itself, which leaves the miss count as the one
    // value that varies between records.
    std::shared_ptr<GamePlayRecord> Record(int misses) const {
        auto record = std::make_shared<GamePlayRecord>(goal->SongId(), 1, "week1", goal->GetDifficultMode());
        record->MissCount = misses;
        return record;
    }
    // A key that was never written reads as 0, the same as a mark that is not set.
    static int Stored(const char* prefix, const std::string& c, const std::string& g) {
        return engine::Prefs::GetInt(ChallengeStorage::Key(prefix, c, g), 0);
    }
    // With nothing selected this gives an empty name, so a test fails on a readable comparison
    // instead of a null pointer.
    static std::string Focused() {
        engine::Selectable* s = engine::EventSystem::selected();
        return s ? s->name() : "";
    }
    int Count(const std::string& id) const { return static_cast<int>(std::count(designEvents.begin(), designEvents.end(), id)); }

    std::shared_ptr<ChallengeRoadMap> map;
    std::shared_ptr<BaseChallenge> challenge;
    BaseChallenge::GoalPtr goal;
    ChallengeResultPanels panels;
    std::vector<std::string> designEvents;
};

class ChallengeEndPanelTest : public ChallengeResultTest, public ::testing::WithParamInterface<PanelCase> {};

}  // namespace

TEST_P(ChallengeEndPanelTest, ShowsItsButtonsByOutcomeAndStore) {
    const PanelCase& c = GetParam();
    Store(c.before);
    ChallengeGameResult* panel = panels.result;
    const auto record = Record(c.misses);
    panel->Show(challenge, goal, GamePlayRecordMessage(record));
    Step(2);
    ASSERT_TRUE(panel->object()->activeInHierarchy());
    EXPECT_EQ(panel->txtGameResult->text, c.title);
    EXPECT_EQ(panel->txtResult->text, goal->EndUpdate(PlayRecordCondition(record)));
    EXPECT_TRUE(Shown(panel->btnHome));
    EXPECT_EQ(Shown(panel->btnNext), c.next);
    EXPECT_EQ(Shown(panel->btnReplay), c.replay);
    EXPECT_EQ(Shown(panel->btnUnlockAndNext), c.unlock);
    EXPECT_EQ(Focused(), c.focused) << "Enter and Space press it";
    // Showing reads the store; it never writes it.
    EXPECT_EQ(Stored(ChallengeStorage::kGetOverPrefix, challenge->Id(), goal->id), c.before != Before::Never);
}

// The name of each row becomes the end of its test's name, so googletest needs it to be unique and
// made of plain letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Outcomes, ChallengeEndPanelTest, ::testing::ValuesIn(kEndCases),
                         [](const ::testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

TEST_F(ChallengeResultTest, TheBrokenPanelOffersTheAdOnlyWhileTheGoalIsNotGotOver) {
    const auto record = Record(1);
    // Never has to come first: ByAds writes to the store and nothing clears it between the passes.
    for (Before before : {Before::Never, Before::ByAds}) {
        SCOPED_TRACE(before == Before::Never ? "never got over" : "got over by an ad");
        Store(before);
        ChallengeBrokenGameResult* panel = panels.broken;
        panel->Show(challenge, goal, std::make_shared<ChallengePlayRecordCondition>(record, challenge));
        Step(2);
        ASSERT_TRUE(panel->object()->activeInHierarchy());
        EXPECT_EQ(panel->txtContent->text, goal->LiveUpdate(*record));
        EXPECT_EQ(Shown(panel->btnUnlockWithAds), before == Before::Never);
        EXPECT_TRUE(Shown(panel->btnReplay));
        EXPECT_TRUE(Shown(panel->btnHome));
        EXPECT_EQ(Focused(), "Replay");
        // Both passes use the same panel, so it is hidden for a frame and the second Show has to
        // open it again.
        panel->object()->SetActive(false);
        Step();
    }
}

TEST_F(ChallengeResultTest, AWatchedAdGetsTheGoalOverAndOpensTheNextChallenge) {
    engine::HouseAdNetwork::Settings ads;
    // A short ad that closes by itself lets the test run through to the reward with no further
    // input.
    ads.adSeconds = 1;
    ads.closesItself = true;
    testing_support::StartHouseAds(ads);
    int rebuilt = 0;
    ChallengeBrokenGameResult* panel = panels.broken;
    panel->rebuildRoadMap = [&rebuilt] { ++rebuilt; };
    panel->Show(challenge, goal, std::make_shared<ChallengePlayRecordCondition>(Record(1), challenge));
    ASSERT_FALSE(challenge->IsGotOver());
    panel->btnUnlockWithAds->GetComponent<engine::Button>()->onClick.Invoke();
    // The callback is the sign that the reward was handled. The marks are read right after it
    // without another step, so they must be stored by the end of that same frame.
    ASSERT_TRUE(StepUntil([&] { return rebuilt > 0; }, 10 * 60));
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(Stored(ChallengeStorage::kGetOverPrefix, challenge->Id(), goal->id), 1);
    EXPECT_EQ(Stored(ChallengeStorage::kGetOverByAdsPrefix, challenge->Id(), goal->id), 1);
    EXPECT_EQ(Count("IChallengeEvent:OnWatchAdsToGetOver:first-light:clean"), 1);
    // Got over, the start challenge no longer holds back the ones after it.
    EXPECT_TRUE(challenge->IsGotOver());
    // Stops the test before front() is called on an empty list.
    ASSERT_TRUE(challenge->HasNextChallenge());
    EXPECT_FALSE(challenge->NextChallenges().front()->IsGotOver());
    // The panel keeps its buttons until it is shown again.
    EXPECT_TRUE(Shown(panel->btnUnlockWithAds));
}

TEST_F(ChallengeResultTest, WithNoAdToShowAToastSaysSoAndNothingIsStored) {
    engine::HouseAdNetwork::Settings ads;
    ads.fillRate = 0;
    testing_support::StartHouseAds(ads);
    int rebuilt = 0;
    ChallengeGameResult* panel = panels.result;
    panel->rebuildRoadMap = [&rebuilt] { ++rebuilt; };
    // Two misses lose the goal and nothing is stored, the state in which this panel offers its
    // unlock button.
    panel->Show(challenge, goal, GamePlayRecordMessage(Record(2)));
    panel->btnUnlockAndNext->GetComponent<engine::Button>()->onClick.Invoke();
    // The checks below are mostly for things that must not happen, so time is allowed for a late
    // callback or store write to appear.
    Step(120);
    EXPECT_EQ(ToastManager::Instance()->lastToast(), VornGameResult::kNoAdsToast);
    EXPECT_EQ(rebuilt, 0);
    EXPECT_EQ(Stored(ChallengeStorage::kGetOverPrefix, challenge->Id(), goal->id), 0);
    EXPECT_EQ(Stored(ChallengeStorage::kGetOverByAdsPrefix, challenge->Id(), goal->id), 0);
    EXPECT_EQ(Count("IChallengeEvent:OnWatchAdsToGetOver:first-light:clean"), 0);
}
