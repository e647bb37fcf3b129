// The challenge road map: the nodes' state from the store, successors with
// empty slots, the goal being played and what a finished play does to it, and
// our own road map file.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/services/analytics_sink.h"
#include "play/game_play_record_message.h"
#include "progress/activity/song_play_activity.h"
#include "progress/challenge.h"
#include "tests/foundation/session_fixture.h"
#include "tests/support_game/recording_analytics.h"

namespace {

// Tests the road map as plain data, with no scene or panel: maps are parsed from JSON, goals are
// got over directly or by matching a finished play, and the nodes are asked for their state. This
// small map, with its deliberate faults, serves the parsing, locking and matching tests, while the
// last test loads the game's own file and walks it from the start. The goal being played lives in
// statics of BaseChallenge, which SetPlaying must fill before Match is tried.
constexpr const char* kSmallMap = R"({"start": "a", "challenges": [
  {"id": "a", "goals": [{"kind": "challenge", "id": "clean", "title": "Clean", "song": {"songId": "porch"},
                         "filters": [{"kind": "miss", "totalMiss": 0, "compare": "equals"}]}],
   "next": ["b", "ghost", "c"]},
  {"id": "b", "kind": "empty", "goals": [{"kind": "challenge", "id": "any", "title": "Any", "song": {"songId": "porch"}}]},
  {"id": "c"},
  {"id": "c"},
  {"id": "d", "kind": "secret"}]})";

class ChallengeTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        engine::AnalyticsSink::Set(std::make_unique<testing_support::RecordingAnalytics>(&designEvents));
        // Statics outlive a test, so they are cleared at both ends: here against what an earlier
        // test left, and in TearDown for the next one.
        BaseChallenge::PlayingChallenge = nullptr;
        BaseChallenge::PlayingChallengeAchievement = nullptr;
    }
    void TearDown() override {
        BaseChallenge::PlayingChallenge = nullptr;
        BaseChallenge::PlayingChallengeAchievement = nullptr;
        engine::AnalyticsSink::Set(nullptr);
        SessionTest::TearDown();
    }
    std::shared_ptr<ChallengeRoadMap> Small() {
        errors.clear();
        return ChallengeRoadMap::FromJson(engine::Json::parse(kSmallMap), errors);
    }
    // The song is the one the goals in kSmallMap ask for, so for goal clean the outcome depends on
    // the misses: 0 passes, 1 or more does not.
    static std::shared_ptr<GamePlayRecord> Finished(int misses) {
        auto record = std::make_shared<GamePlayRecord>("porch", 1, "week1", DifficultMode::normal);
        record->MissCount = misses;
        return record;
    }
    std::vector<std::string> errors;
    std::vector<std::string> designEvents;
};

TEST_F(ChallengeTest, TheMapKeepsOrderAndSaysWhatItLeftOut) {
    const auto map = Small();
    // Five entries go in and three come out: a, b and one c. The repeated c and d, whose kind is
    // unknown, are dropped with an error each.
    ASSERT_EQ(map->challenges.size(), 3u);
    EXPECT_EQ(map->StartChallenge(), map->Find("a").get());
    EXPECT_EQ(errors.size(), 3u) << "the repeated id, the unknown kind and the missing successor";
    BaseChallenge& a = *map->Find("a");
    ASSERT_EQ(a.nextChallenges.size(), 3u) << "the empty slot is kept";
    EXPECT_EQ(a.nextChallenges[1], nullptr);
    // The raw list is b, null, c, because ghost names no challenge; NextChallenges skips the null
    // and gives b, c. Code that reads nextChallenges directly has to expect null slots.
    const std::vector<BaseChallenge*> next = a.NextChallenges();
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[0]->Id(), "b");
    EXPECT_EQ(next[1]->Id(), "c");
    EXPECT_TRUE(a.HasNextChallenge());
    EXPECT_FALSE(map->Find("c")->HasNextChallenge());
    EXPECT_NE(dynamic_cast<EmptyChallenge*>(map->Find("b").get()), nullptr);

    std::vector<std::string> broken;
    // A root that is not an object still yields a map, only one with no start challenge, so the
    // result can be used without a null check.
    EXPECT_EQ(ChallengeRoadMap::FromJson(engine::Json::parse("[1]"), broken)->StartChallenge(), nullptr);
    EXPECT_FALSE(broken.empty());
}

// A node is unlocked either by CanPlay or by being got over, and the two are independent: setting
// CanPlay opens a without marking it as got over.
TEST_F(ChallengeTest, ANodeIsGotOverByAnyGoalPlayableOnlyByTheBuildAndElseLocked) {
    const auto map = Small();
    BaseChallenge& a = *map->Find("a");
    BaseChallenge& c = *map->Find("c");
    EXPECT_TRUE(a.Locked());
    a.CanPlay = true;
    EXPECT_FALSE(a.Locked());
    EXPECT_FALSE(a.IsGotOver());
    EXPECT_TRUE(c.Locked()) << "no goals: never got over";
    c.CanPlay = true;
    EXPECT_FALSE(c.Locked());
    EXPECT_FALSE(c.IsGotOver());
    // By an advertisement it counts the same as by play.
    a.CanPlay = false;
    // CanPlay is false again at this point, so the unlocking checked below can come only from the
    // stored mark. The argument is the id of the challenge the mark is stored for.
    a.ChallengeAchievements()[0]->GetOverByAds("a");
    EXPECT_TRUE(a.IsGotOver());
    EXPECT_FALSE(a.Locked());
}

TEST_F(ChallengeTest, AFinishedPlayPassingThePlayingGoalGetsItOverForItsChallenge) {
    const auto map = Small();
    const std::shared_ptr<BaseChallenge> a = map->Find("a");
    a->SetPlaying(a, a->ChallengeAchievements()[0]);
    EXPECT_EQ(BaseChallenge::PlayingChallenge, a);

    // The record has 0 misses and would pass the goal, so it is the kind of activity that is
    // refused here, not the score.
    EXPECT_FALSE(a->Match(SongPlayActivity(Finished(0)))) << "a lost song is not a finished play";
    EXPECT_FALSE(a->IsGotOver());
    EXPECT_FALSE(a->Match(GamePlayRecordMessage(Finished(2))));
    // IsBroke only answers the question; the checks after it show that it neither stores a mark
    // nor logs an event.
    EXPECT_TRUE(a->IsBroke(*Finished(1)));
    EXPECT_FALSE(a->IsGotOver());
    EXPECT_TRUE(designEvents.empty());

    // The ad mark is set first so that the win below has something to clear: the goal stays got
    // over, but no longer by ads.
    a->ChallengeAchievements()[0]->GetOverByAds("a");
    EXPECT_TRUE(a->Match(GamePlayRecordMessage(Finished(0))));
    EXPECT_TRUE(a->IsGotOver());
    EXPECT_FALSE(a->ChallengeAchievements()[0]->IsGotOverByAds("a")) << "won by play now";
    EXPECT_FALSE(designEvents.empty()) << "the analytics hear of it";

    // A node no play completes, even when its goal would pass.
    const std::shared_ptr<BaseChallenge> b = map->Find("b");
    b->SetPlaying(b, b->ChallengeAchievements()[0]);
    EXPECT_FALSE(b->Match(GamePlayRecordMessage(Finished(0))));
    EXPECT_FALSE(b->IsGotOver());
}

TEST_F(ChallengeTest, OurRoadMapChainsAndForksOnOurOwnSongs) {
    std::vector<std::string> problems;
    const std::optional<std::string> text = engine::Resources::LoadText(ChallengeRoadMap::kFile);
    ASSERT_TRUE(text);
    const auto map = ChallengeRoadMap::FromJson(engine::Json::parse(*text), problems);
    // The streamed message is evaluated only when the check fails, and then problems has an entry,
    // so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_GE(map->challenges.size(), 12u);
    ASSERT_NE(map->StartChallenge(), nullptr);
    int forks = 0;
    for (const auto& c : map->challenges) {
        // The comparison adds 1 or 0, so a node with three successors still counts as one fork.
        forks += c->NextChallenges().size() >= 2;
        EXPECT_GE(c->ChallengeAchievements().size(), 1u) << c->Id();
        EXPECT_LE(c->ChallengeAchievements().size(), 3u) << c->Id();
        // A goal on song porch, for example, needs the file Level/porch.json to exist.
        for (const auto& g : c->ChallengeAchievements())
            EXPECT_TRUE(engine::Resources::AssetExists("Level/" + g->songFilter->songId + ".json")) << c->Id() << " " << g->id;
    }
    EXPECT_GE(forks, 2);
    // Every challenge is on a road from the start.
    std::set<const BaseChallenge*> seen;
    // A std::function is used because the lambda calls itself through the captured name.
    std::function<void(const BaseChallenge*)> walk = [&](const BaseChallenge* c) {
        // Roads can meet again after a fork, so a node already seen ends the walk; this would also
        // stop it on a loop.
        if (!seen.insert(c).second) return;
        for (const BaseChallenge* n : c->NextChallenges()) walk(n);
    };
    walk(map->StartChallenge());
    EXPECT_EQ(seen.size(), map->challenges.size());
    EXPECT_EQ(map->StartChallenge()->ChallengeAchievements()[0]->Description(), "No miss");
}

}  // namespace
