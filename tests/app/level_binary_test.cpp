// The game binary playing a level from the command line, headless, as
// ./scripts/play does on a machine without a display: the play record comes
// out as one JSON line and the binary exits.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_fixture.h"

namespace {

struct GameRun {
    int code = -1;
    std::vector<std::string> lines;
    std::string log;  // the run's log file
};

GameRun RunGame(const std::vector<std::string>& args) {
    testing_support::TempDir dir;
    std::vector<std::string> all{BEATDUEL_BINARY, "--data-dir", dir.File("data"), "--assets",
                                 testing_support::AssetsDir()};
    all.insert(all.end(), args.begin(), args.end());
    GameRun run;
    run.code = testing_support::RunProcessToFile(all, dir.File("out.txt"));
    std::ifstream in(dir.File("out.txt"));
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    if (std::ifstream log(dir.File("data/log.txt")); log) {
        std::ostringstream text;
        text << log.rdbuf();
        run.log = text.str();
    }
    return run;
}

engine::Json RecordOf(const GameRun& run) {
    for (const std::string& line : run.lines)
        if (line.rfind("{\"play_record\":", 0) == 0) return engine::Json::parse(line)["play_record"];
    return {};
}

TEST(LevelBinary, AutoplayPlaysTheTutorialPerfectlyAndPrintsItsRecord) {
    const GameRun run = RunGame({"--headless", "--autoplay", "--song", "tutorial"});
    ASSERT_EQ(run.code, 0);
    ASSERT_EQ(run.lines.size(), 1u) << "one line on stdout";
    const engine::Json record = RecordOf(run);
    ASSERT_TRUE(record.is_object());
    for (const char* key : {"SongId", "Week", "Difficulty", "Mode", "Score", "PerfectCount", "GoodCount", "CoolCount",
                            "MissCount", "Accuracy", "TopPercent", "IsWin"})
        EXPECT_TRUE(record.contains(key)) << key;
    EXPECT_EQ(record["SongId"], "tutorial");
    EXPECT_EQ(record["Mode"], "FreePlay");
    EXPECT_EQ(record["Difficulty"], "normal");
    EXPECT_EQ(record["PerfectCount"], 21);
    EXPECT_EQ(record["MissCount"], 0);
    EXPECT_EQ(record["TopPercent"], 1);
    EXPECT_EQ(record["IsWin"], true);
}

TEST(LevelBinary, NoTouchesMissEveryNoteAndALostSongEndsTheRunToo) {
    GameRun run = RunGame({"--headless", "--autoplay=none", "--song", "tutorial"});
    ASSERT_EQ(run.code, 0);
    engine::Json record = RecordOf(run);
    EXPECT_EQ(record["MissCount"], 21);
    EXPECT_EQ(record["PerfectCount"], 0);

    // A song after the first can be lost: empty health ends the level (nobody takes the revival).
    run = RunGame({"--headless", "--autoplay=none", "--song", "week1-porch-lights", "--difficulty", "easy"});
    ASSERT_EQ(run.code, 0);
    EXPECT_NE(run.log.find("Dialogue from maps/week1-porch-lightsDialogue"), std::string::npos)
        << "its story moved on by itself: a headless run waits for nobody";
    record = RecordOf(run);
    EXPECT_EQ(record["Difficulty"], "easy");
    EXPECT_EQ(record["IsWin"], false);
    EXPECT_GT(record["MissCount"].get<int>(), 0);
}

TEST(LevelBinary, AutoplayThroughAStoryWeekPrintsOneRecordPerSongAndExitsAfterTheWeekClear) {
    const GameRun run = RunGame({"--headless", "--autoplay", "--week", "1"});
    ASSERT_EQ(run.code, 0);
    std::vector<std::string> songs;
    for (const std::string& line : run.lines) {
        ASSERT_EQ(line.rfind("{\"play_record\":", 0), 0u) << line;
        const engine::Json record = engine::Json::parse(line)["play_record"];
        songs.push_back(record["SongId"].get<std::string>());
        EXPECT_EQ(record["Mode"], "StoryMode");
        EXPECT_EQ(record["IsWin"], true);
        EXPECT_EQ(record["MissCount"], 0);
    }
    EXPECT_EQ(songs, (std::vector<std::string>{"week1-porch-lights", "week1-paper-boats", "week1-night-drive"}));
    // The singers talked before the week and after its last song, and nobody had to press a key.
    EXPECT_NE(run.log.find("Dialogue from maps/week1-porch-lightsDialogue: 5 lines"), std::string::npos);
    EXPECT_NE(run.log.find("Dialogue from maps/week1-night-driveEndingDialogue: 4 lines"), std::string::npos);
}

TEST(LevelBinary, BadLevelFlagsEndWithAMessage) {
    EXPECT_EQ(RunGame({"--headless", "--song"}).code, 2);
    EXPECT_EQ(RunGame({"--headless", "--song", "tutorial", "--difficulty", "insane"}).code, 2);
    EXPECT_EQ(RunGame({"--headless", "--difficulty", "hard"}).code, 2);
    EXPECT_EQ(RunGame({"--headless", "--song", "no-such-song"}).code, 1);
    EXPECT_EQ(RunGame({"--headless", "--week", "x"}).code, 2);
    EXPECT_EQ(RunGame({"--headless", "--week", "1", "--song", "tutorial"}).code, 2);
    EXPECT_EQ(RunGame({"--headless", "--week", "99"}).code, 1);
}

}  // namespace
