// The duel through the game binary, headless: each half's autoplay wins it for
// that half's player, and the match line names both players' figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "tests/app/game_binary.h"

namespace {

using app_testing::GameRun;
using app_testing::RunGameCaptured;

engine::Json LineOf(const GameRun& run, const std::string& key) {
    for (const std::string& line : run.lines)
        if (line.rfind("{\"" + key + "\":", 0) == 0) return engine::Json::parse(line)[key];
    return {};
}

}  // namespace

TEST(TwoPlayerBinary, EachHalfsAutoplayWinsForItsPlayer) {
    struct Case {
        const char* autoplay;
        const char* result;
        bool player1Plays, player2Plays;
    } cases[] = {
        {"--autoplay=p1", "FirstPlayerWin", true, false},
        {"--autoplay=p2", "SecondPlayerWin", false, true},
        {"--autoplay", "Draw", true, true},
        {"--autoplay=none", "Draw", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.autoplay);
        const GameRun run = RunGameCaptured({"--headless", "--mode", "two-player", c.autoplay, "--song", "tutorial"});
        ASSERT_EQ(run.code, 0) << run.log;
        ASSERT_EQ(run.lines.size(), 2u) << "the play record and the match";
        const engine::Json record = LineOf(run, "play_record");
        const engine::Json match = LineOf(run, "match");
        ASSERT_TRUE(record.is_object());
        ASSERT_TRUE(match.is_object());
        EXPECT_EQ(record["Mode"], "TwoDravik");
        EXPECT_EQ(match["Result"], c.result);
        const engine::Json& p1 = match["Player 1"];
        const engine::Json& p2 = match["Player 2"];
        ASSERT_TRUE(p1.is_object() && p2.is_object()) << match.dump();
        EXPECT_EQ(p1["ShortName"], "P1");
        EXPECT_EQ(p2["ShortName"], "P2");
        // The tutorial's two sides are the same size; each half's notes are its own.
        EXPECT_GT(p1["TotalNotes"].get<int>(), 0);
        EXPECT_EQ(p1["NoteCount"], p2["NoteCount"]);
        for (const auto& [player, plays] : {std::pair{&p1, c.player1Plays}, std::pair{&p2, c.player2Plays}}) {
            const engine::Json& p = *player;
            // Held through, a long note earns all its units: a perfect half is 100 % accurate.
            EXPECT_DOUBLE_EQ(p["Accuracy"].get<double>(), plays ? 100.0 : 0.0);
            EXPECT_DOUBLE_EQ(p["PerfectPercent"].get<double>(), plays ? 100.0 : 0.0);
            EXPECT_EQ(p["PerfectCount"], plays ? p["NoteCount"] : engine::Json(0));
            EXPECT_EQ(p["Hit"], plays ? p["TotalNotes"] : engine::Json(0));
            // Notes that pass untouched are no misses, and autoplay never taps beside a note.
            EXPECT_EQ(p["MissCount"], 0);
            EXPECT_EQ(p["Score"], plays ? 3 * p["NoteCount"].get<int>() : 0);
        }
        const double share = p1["HealthShare"].get<double>();
        EXPECT_DOUBLE_EQ(share + p2["HealthShare"].get<double>(), 1.0);
        EXPECT_DOUBLE_EQ(share, c.player1Plays == c.player2Plays ? 0.5 : (c.player1Plays ? 1.0 : 0.0));
        // The record tells the match as both played it, not a perfect game of nobody's.
        const int perfect = (c.player1Plays ? p1["PerfectCount"].get<int>() : 0) +
                            (c.player2Plays ? p2["PerfectCount"].get<int>() : 0);
        EXPECT_EQ(record["PerfectCount"], perfect);
        EXPECT_EQ(record["MissCount"], 0);
        EXPECT_TRUE(record["IsWin"].get<bool>());
    }
}

TEST(TwoPlayerBinary, WrongFlagsExitWithTheUsage) {
    const std::vector<std::vector<std::string>> wrong = {
        {"--headless", "--mode", "duel", "--song", "tutorial"},
        {"--headless", "--mode"},
        {"--headless", "--mode", "two-player"},
        {"--headless", "--mode", "two-player", "--week", "1"},
        {"--headless", "--autoplay=p1", "--song", "tutorial"},
        {"--headless", "--autoplay=p3", "--mode", "two-player", "--song", "tutorial"},
    };
    for (const auto& args : wrong) {
        std::string joined;
        for (const std::string& a : args) joined += a + " ";
        EXPECT_EQ(RunGameCaptured(args).code, 2) << joined;
    }
}
