// The game binary playing a level from the command line, headless, as
// ./scripts/play does on a machine without a display: the play record comes
// out as one JSON line and the binary exits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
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

// In a data folder of its own unless one is given.
GameRun RunGame(const std::vector<std::string>& args, const std::string& dataDir = {}) {
    // Unlike app_testing::RunGame, which returns just an exit code, this gives the whole GameRun.
    // Its log is filled only when no dataDir is given, because RunGameCaptured reads log.txt from
    // its own temporary folder.
    return RunGameCaptured(args, dataDir);
}

// Gives the first record printed, or a null value when there is none, which is why a caller checks
// is_object() before reading members.
engine::Json RecordOf(const GameRun& run) {
    for (const std::string& line : run.lines)
        if (line.rfind("{\"play_record\":", 0) == 0) return engine::Json::parse(line)["play_record"];
    return {};
}

// Every play record the run printed.
std::vector<engine::Json> RecordsOf(const GameRun& run) {
    // The records stay in the order they were printed, so an index matches the position of the
    // song in the run.
    std::vector<engine::Json> records;
    for (const std::string& line : run.lines)
        if (line.rfind("{\"play_record\":", 0) == 0) records.push_back(engine::Json::parse(line)["play_record"]);
    return records;
}

TEST(LevelBinary, AutoplayPlaysTheTutorialPerfectlyAndPrintsItsRecord) {
    const GameRun run = RunGame({"--headless", "--autoplay", "--song", "tutorial"});
    ASSERT_EQ(run.code, 0);
    // The count covers every line, so an achievement line would fail this too.
    ASSERT_EQ(run.lines.size(), 1u) << "one line on stdout";
    const engine::Json record = RecordOf(run);
    ASSERT_TRUE(record.is_object());
    for (const char* key : {"SongId", "Week", "Difficulty", "Mode", "Score", "PerfectCount", "GoodCount", "CoolCount",
                            "MissCount", "Accuracy", "TopPercent", "IsWin"})
        EXPECT_TRUE(record.contains(key)) << key;
    EXPECT_EQ(record["SongId"], "tutorial");
    EXPECT_EQ(record["Mode"], "FreePlay");
    // No --difficulty was passed, so this is the default.
    EXPECT_EQ(record["Difficulty"], "normal");
    // The tutorial has 21 notes at this difficulty: all 21 are perfect here, and all 21 are missed
    // in the next test, where nothing is touched.
    EXPECT_EQ(record["PerfectCount"], 21);
    EXPECT_EQ(record["MissCount"], 0);
    EXPECT_EQ(record["TopPercent"], 1);
    EXPECT_EQ(record["IsWin"], true);
}

TEST(LevelBinary, NoTouchesMissEveryNoteAndALostSongEndsTheRunToo) {
    GameRun run = RunGame({"--headless", "--autoplay=none", "--song", "tutorial"});
    // Missing every note is a result and not an error, so the exit code is still 0. The same holds
    // for the lost song below.
    ASSERT_EQ(run.code, 0);
    engine::Json record = RecordOf(run);
    EXPECT_EQ(record["MissCount"], 21);
    EXPECT_EQ(record["PerfectCount"], 0);

    // A song after the first can be lost: empty health ends the level (nobody takes the revival).
    run = RunGame({"--headless", "--autoplay=none", "--song", "week1-porch-lights", "--difficulty", "easy"});
    ASSERT_EQ(run.code, 0);
    // The log is available because this run was given no data folder. The line shows that the
    // dialogue was opened, and the record further down that the song was reached after it.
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
        if (line.rfind("{\"achievement\":", 0) == 0) continue;  // what the week collected
        // The assertion comes before the parse so that an unexpected line stops the test with its
        // text shown.
        ASSERT_EQ(line.rfind("{\"play_record\":", 0), 0u) << line;
        const engine::Json record = engine::Json::parse(line)["play_record"];
        songs.push_back(record["SongId"].get<std::string>());
        EXPECT_EQ(record["Mode"], "StoryMode");
        EXPECT_EQ(record["IsWin"], true);
        EXPECT_EQ(record["MissCount"], 0);
    }
    // Comparing the whole list checks the number of songs and their order together.
    EXPECT_EQ(songs, (std::vector<std::string>{"week1-porch-lights", "week1-paper-boats", "week1-night-drive"}));
    // The singers talked before the week and after its last song, and nobody had to press a key.
    EXPECT_NE(run.log.find("Dialogue from maps/week1-porch-lightsDialogue: 5 lines"), std::string::npos);
    // The ending dialogue belongs to the last song of the week and has its own name, so finding it
    // shows that the run went on past the last result.
    EXPECT_NE(run.log.find("Dialogue from maps/week1-night-driveEndingDialogue: 4 lines"), std::string::npos);
}

// Each case seeds the unlock value, runs the game on that folder, then opens the same store to
// compare it with the printed records. Clearing the open week moves the value on by one (1 to 2,
// and 10 to 11 for the pack week), while free play and a lost song leave it alone.
TEST(LevelBinary, ARunKeepsInItsDataFolderWhatItWonAndNothingItLost) {
    constexpr const char* kUnlockKey = "current-week-unlock";
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int unlockedBefore;
        std::vector<std::string> won;     // each song's best is its printed score
        int week;                         // the week whose best is the won songs' sum (-1: none)
        std::vector<std::string> absent;  // best-score keys that are not there
        int unlockedAfter;
    };
    const std::vector<std::string> week1 = {"week1-porch-lights", "week1-paper-boats", "week1-night-drive"};
    const Case cases[] = {
        {"a story week played to its clear", {"--autoplay", "--week", "1"}, 1, week1, 1, {}, 2},
        {"free play quitting on the result", {"--autoplay", "--song", week1[0]}, 0, {week1[0]}, -1, {}, 0},
        {"a free-play song lost", {"--autoplay=none", "--song", week1[0], "--difficulty", "easy"}, 0, {}, -1,
         {week1[0], "mode-story", "week-1"}, 0},
        {"a story week's first song lost", {"--autoplay=none", "--week", "1"}, 1, {}, -1,
         {week1[0], "mode-story", "week-1"}, 1},
        {"the pack week played to its clear", {"--autoplay", "--week", "10"}, 10, {"week10-thin-ice", "week10-aurora"},
         10, {}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        const std::string data = dir.File("data");
        std::filesystem::create_directories(data);
        // The store is written before the game has ever run, so the folder is created first. It is
        // closed again before the run, which works on the same file from another process.
        ASSERT_TRUE(engine::Prefs::Open(data + "/prefs.sqlite"));
        engine::Prefs::SetInt(kUnlockKey, c.unlockedBefore);
        engine::Prefs::Close();
        std::vector<std::string> args{"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const GameRun run = RunGame(args, data);
        ASSERT_EQ(run.code, 0);
        const std::vector<engine::Json> records = RecordsOf(run);
        // A lost run wins nothing but still prints one record, hence the minimum of 1: the first
        // case expects 3 records and the lost ones 1. Stopping here also keeps records[i] in range
        // below.
        ASSERT_EQ(records.size(), std::max<size_t>(1, c.won.size()));

        ASSERT_TRUE(engine::Prefs::Open(data + "/prefs.sqlite"));
        int weekScore = 0;
        for (size_t i = 0; i < c.won.size(); ++i) {
            EXPECT_EQ(records[i]["SongId"], c.won[i]);
            EXPECT_EQ(records[i]["IsWin"], true);
            const int score = records[i]["Score"].get<int>();
            // The fallback of -1 makes an absent key fail the comparison, even if the printed
            // score were 0.
            EXPECT_EQ(engine::Prefs::GetInt("high_score_" + c.won[i], -1), score) << c.won[i];
            weekScore += score;
        }
        // The best of the week must equal the sum of the scores its songs printed. Cases with week
        // -1 skip this, and the lost ones list week-1 among the absent keys instead.
        if (c.week >= 0) {
            EXPECT_EQ(engine::Prefs::GetInt("high_score_week-" + std::to_string(c.week), -1), weekScore);
        }
        // HasKey is used because a lost song must leave no entry at all, and reading a value with
        // a fallback could not tell that from a stored one.
        for (const std::string& key : c.absent) EXPECT_FALSE(engine::Prefs::HasKey("high_score_" + key)) << key;
        EXPECT_EQ(engine::Prefs::GetInt(kUnlockKey, -1), c.unlockedAfter);
        // Closed at the end of each case, since the next one opens a store in a new folder.
        engine::Prefs::Close();
    }
}

TEST(LevelBinary, RemoteTuningInTheDataFolderReachesWhatTheCommandLineOpens) {
    // One data folder serves all the cases, so their order matters: the second and third read the
    // values that the first run kept.
    testing_support::TempDir dir;
    const std::string data = dir.File("data");
    struct Case {
        const char* what;
        std::vector<std::string> args;
        bool sourceFile;      // else only the values the run before kept
        const char* logLine;  // what the log tells of the speed in use
    };
    const Case cases[] = {
        {"a song, the values in the source file", {"--autoplay", "--song", "tutorial"}, true, "resetSpeed :: 7.5 "},
        {"a song, the values kept from the run before", {"--autoplay", "--song", "tutorial"}, false,
         "resetSpeed :: 7.5 "},
        {"a story week, the values kept", {"--autoplay", "--week", "0"}, false, "resetSpeed :: 7.5 "},
        {"the song list opened first, from the source file", {"--frames", "30", "--scene", "LevelSelect2"}, true,
         "DBSPEED = 7.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::create_directories(data);
        // The old log goes first, because the early cases expect the same line and one left by the
        // run before would satisfy the search.
        std::filesystem::remove(data + "/log.txt");
        // Removing the source file leaves the kept values as the only place the 7.5 can come from.
        // The value is written as a string, and the log must still show it in use as the speed.
        if (c.sourceFile) testing_support::WriteFile(data + "/remote_config.json", R"({"DBSPEED": "7.5"})");
        else std::filesystem::remove(data + "/remote_config.json");
        std::vector<std::string> args{"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const GameRun run = RunGame(args, data);
        ASSERT_EQ(run.code, 0);
        // The log is read from the file because run.log stays empty when a data folder is passed
        // in.
        const std::string log = testing_support::ReadFile(data + "/log.txt");
        // The space that ends the resetSpeed lines is part of the match, so 7.5 is not found in a
        // longer number such as 7.55.
        EXPECT_NE(log.find(c.logLine), std::string::npos) << log.substr(0, 2000);
        // Finding the tuned speed once is not enough: no reset in the run may have used 6.25
        // instead.
        EXPECT_EQ(log.find("resetSpeed :: 6.25 "), std::string::npos);
    }
}

TEST(LevelBinary, APackWeekWhosePackCannotBeInstalledEndsWithAMessage) {
    // The game's content without its packs.
    testing_support::TempDir dir;
    const std::filesystem::path assets = dir.File("assets");
    std::filesystem::create_directories(assets);
    // Linking the top-level entries is enough, since a linked folder brings all that is under it.
    // Skipping packs therefore leaves out every pack at once.
    for (const auto& entry : std::filesystem::directory_iterator(testing_support::AssetsDir()))
        if (entry.path().filename() != "packs")
            std::filesystem::create_symlink(entry.path(), assets / entry.path().filename());
    const std::vector<std::string> all{BEATDUEL_BINARY, "--headless", "--autoplay", "--week", "10", "--data-dir",
                                       dir.File("data"), "--assets", assets.string()};
    // The flags are well formed, so this ends with 1 for content that could not be had, not with
    // the 2 of a refused command line.
    EXPECT_EQ(testing_support::RunProcessToFile(all, dir.File("out.txt")), 1);
    EXPECT_EQ(testing_support::ReadFile(dir.File("out.txt")), "") << "no level was played";
    // The reason is looked for in the log, as standard output has to stay empty when no level is
    // played.
    EXPECT_NE(testing_support::ReadFile(dir.File("data/log.txt")).find("Couldn't load pack week10"), std::string::npos);
}

// The code tells two kinds of failure apart. A command line that makes no sense gives 2: a flag
// without its value, an unknown difficulty, a difficulty with nothing to play, a week that is not
// a number, or a week and a song together. A well-formed request for something that does not exist
// gives 1, so "--week x" ends with 2 and "--week 99" with 1.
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
