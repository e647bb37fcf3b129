// A road-map challenge played through the game binary, headless: the start
// challenge's no-miss goal passed by the autoplayer and kept as got over in the
// data folder, the same goal broken live by a player who touches nothing (the
// run ends well before the song does), a goal chosen by name, and the flags it
// refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "tests/app/game_binary.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_fixture.h"

namespace {

using app_testing::GameRun;
using app_testing::RunGameCaptured;

// One finished run together with its parsed play_record and challenge lines, each list in printing
// order.
struct ChallengeRun {
    GameRun run;
    std::vector<engine::Json> records;
    std::vector<engine::Json> outcomes;
};

ChallengeRun Play(const std::vector<std::string>& args, const std::string& data) {
    ChallengeRun out;
    out.run = RunGameCaptured(args, data);
    for (const std::string& line : out.run.lines) {
        // The outer key only marks the kind of line; indexing by it keeps the inner object, so
        // tests read fields such as MissCount directly.
        if (line.rfind("{\"play_record\":", 0) == 0) out.records.push_back(engine::Json::parse(line)["play_record"]);
        if (line.rfind("{\"challenge\":", 0) == 0) out.outcomes.push_back(engine::Json::parse(line)["challenge"]);
    }
    return out;
}

// Opens the run's preferences through the test process's own store and closes them again, so the
// next call can open another folder. Call it after the game has exited. A result of 0 means the
// key is absent or holds 0. The check is EXPECT because a fatal assertion cannot be used in a
// function that returns a value.
int StoredIn(const std::string& data, const std::string& key) {
    EXPECT_TRUE(engine::Prefs::Open(data + "/prefs.sqlite"));
    const int value = engine::Prefs::GetInt(key, 0);
    engine::Prefs::Close();
    return value;
}

int CountOf(const std::string& text, const std::string& part) {
    int n = 0;
    // Stepping by one character counts overlapping matches too: "aa" is found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(ChallengeBinary, TheAutoplayerPassesTheFirstNoMissGoalAndItIsKept) {
    testing_support::TempDir dir;
    const std::string data = dir.File("data");
    const ChallengeRun c = Play({"--headless", "--autoplay", "--challenge", "first"}, data);
    ASSERT_EQ(c.run.code, 0) << c.run.log;
    // The sizes are fatal assertions because the code below indexes element 0, which is undefined
    // on an empty vector.
    ASSERT_EQ(c.records.size(), 1u);
    ASSERT_EQ(c.outcomes.size(), 1u);
    const engine::Json& record = c.records[0];
    const engine::Json& outcome = c.outcomes[0];
    EXPECT_EQ(record["Mode"], "Challenge");
    EXPECT_EQ(record["SongId"], "week1-porch-lights");
    EXPECT_EQ(record["Difficulty"], "easy") << "the goal's own difficulty";
    EXPECT_EQ(record["MissCount"], 0);
    // The flag said "first", yet the outcome carries the id first-light, which the stored keys and
    // analytics events below also use.
    EXPECT_EQ(outcome["id"], "first-light");
    EXPECT_EQ(outcome["goal"], "clean");
    EXPECT_EQ(outcome["result"], "passed");
    EXPECT_EQ(outcome["brokenLive"], false);
    // Allows a little slack at the end: for a song length of 60 the time must be above 58.
    EXPECT_GT(outcome["time"].get<double>(), outcome["songLength"].get<double>() - 2) << "played to the end";
    EXPECT_EQ(StoredIn(data, "ChallengeStorage_GetOver_first-light_clean"), 1);
    EXPECT_EQ(StoredIn(data, "ChallengeStorage_GetOverByAds_first-light_clean"), 0);
    const std::string analytics = testing_support::ReadFile(data + "/analytics.jsonl");
    // The pattern includes the closing quote, so an event that goes on after "clean", such as one
    // ending in ":playing", is not counted.
    EXPECT_EQ(CountOf(analytics, "IChallengeEvent:OnStartedChallenge:first-light:clean\""), 1);
    EXPECT_EQ(CountOf(analytics, "IChallengeEvent:OnChallengeCollected:first-light:clean\""), 1);
}

// The counterpart of the passed run: same challenge and goal, but with no input the goal must
// break during play and leave no get-over mark.
TEST(ChallengeBinary, NoTouchesBreakTheNoMissGoalLiveLongBeforeTheSongEnds) {
    testing_support::TempDir dir;
    const std::string data = dir.File("data");
    const ChallengeRun c = Play({"--headless", "--autoplay=none", "--challenge", "first"}, data);
    ASSERT_EQ(c.run.code, 0) << c.run.log;
    ASSERT_EQ(c.records.size(), 1u);
    ASSERT_EQ(c.outcomes.size(), 1u);
    const engine::Json& record = c.records[0];
    const engine::Json& outcome = c.outcomes[0];
    EXPECT_EQ(outcome["goal"], "clean");
    EXPECT_EQ(outcome["result"], "broken");
    EXPECT_EQ(outcome["brokenLive"], true);
    // Frozen at the first misses: the record stops there and so does the song.
    EXPECT_GE(record["MissCount"].get<int>(), 1);
    // The goal breaks at the first miss; the upper bound leaves room for one more and still fails
    // if the song plays on.
    EXPECT_LE(record["MissCount"].get<int>(), 2);
    EXPECT_EQ(record["PerfectCount"], 0);
    EXPECT_LT(outcome["time"].get<double>(), outcome["songLength"].get<double>() / 2);
    EXPECT_EQ(StoredIn(data, "ChallengeStorage_GetOver_first-light_clean"), 0);
    const std::string analytics = testing_support::ReadFile(data + "/analytics.jsonl");
    EXPECT_GE(CountOf(analytics, "IChallengeEvent:OnBrokeChallenge:first-light:clean:playing"), 1);
    // The break has to be reported from play alone, so no event may carry the end-of-game suffix.
    EXPECT_EQ(CountOf(analytics, ":endGame"), 0);
}

TEST(ChallengeBinary, AGoalChosenByNameBreaksAtItsOwnLimit) {
    // "steady": fewer than four misses; the fourth breaks it.
    const ChallengeRun c = Play({"--headless", "--autoplay=none", "--challenge", "first-light", "--goal", "steady"}, "");
    ASSERT_EQ(c.run.code, 0) << c.run.log;
    ASSERT_EQ(c.outcomes.size(), 1u);
    EXPECT_EQ(c.outcomes[0]["goal"], "steady");
    EXPECT_EQ(c.outcomes[0]["result"], "broken");
    ASSERT_EQ(c.records.size(), 1u);
    // Four misses are needed to break this goal, against one for "clean", so the range moves up to
    // 4 or 5.
    EXPECT_GE(c.records[0]["MissCount"].get<int>(), 4);
    EXPECT_LE(c.records[0]["MissCount"].get<int>(), 5);
}

TEST(ChallengeBinary, WrongChallengeFlagsExitWithTheUsageLine) {
    // Covers unknown names, a goal without a challenge, a song or difficulty given beside a
    // challenge, and a flag lacking its value.
    const std::vector<std::vector<std::string>> cases = {
        {"--challenge", "no-such-challenge"},
        {"--challenge", "first", "--goal", "no-such-goal"},
        {"--goal", "clean"},
        {"--challenge", "first", "--song", "tutorial"},
        {"--challenge", "first", "--difficulty", "hard"},
        {"--challenge"},
    };
    for (const auto& flags : cases) {
        const app_testing::RecordRun run = app_testing::RunForRecord(flags);
        // Usage mistakes exit with 2. The last argument differs in each case, so it tells which
        // one failed.
        EXPECT_EQ(run.code, 2) << flags.back();
        EXPECT_NE(run.err.find("usage: beatduel"), std::string::npos) << flags.back();
    }
}
