// A limited event's week played through the game binary, headless: each
// level's record printed, the week's rewards taken in the event scene and kept
// in the data folder, never twice, and the flags it refuses.
#include <gtest/gtest.h>

#include <filesystem>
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

// Lines of other kinds, such as achievements, are passed over here, while app_testing::PlayRecords
// fails the test on a line it does not know. rfind with position 0 matches only at the start of
// the line.
std::vector<engine::Json> RecordsOf(const GameRun& run) {
    std::vector<engine::Json> records;
    for (const std::string& line : run.lines)
        if (line.rfind("{\"play_record\":", 0) == 0) records.push_back(engine::Json::parse(line)["play_record"]);
    return records;
}

// The stored values a run left, read after it.
struct Kept {
    // The defaults equal what KeptIn reads for an absent key, so a key never written and a stored
    // 0 look the same.
    int unlocked = 0;
    int received = 0;
    bool lookWon = false;
};

// Call this only after the run has ended, and with no other store open, since Prefs is one shared
// store. It closes the store again so that the next run or Open can use the file. The check is an
// EXPECT because an ASSERT cannot be used in a function that returns a value.
Kept KeptIn(const std::string& data) {
    Kept kept;
    EXPECT_TRUE(engine::Prefs::Open(data + "/prefs.sqlite"));
    kept.unlocked = engine::Prefs::GetInt("neon-nightscurrent-week-unlock", 0);
    kept.received = engine::Prefs::GetInt("neon-nights_reward_0", 0);
    kept.lookWon = engine::Prefs::GetInt("UnlockCharacterpepper", 0) == 1;
    engine::Prefs::Close();
    return kept;
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int CountOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(EventBinary, AWeekPlayedToItsEndGivesItsRewardOnce) {
    testing_support::TempDir dir;
    const std::string data = dir.File("data");
    // No --difficulty is given, because an event run refuses it; the records below must show the
    // difficulty of the week itself.
    const std::vector<std::string> args{"--headless", "--autoplay", "--event", "neon-nights", "--week", "0"};

    // The data folder is passed in so that it outlives the call and the second run starts from
    // what this one stored. Without it RunGameCaptured would use a temporary folder of its own.
    GameRun run = RunGameCaptured(args, data);
    ASSERT_EQ(run.code, 0);
    std::vector<engine::Json> records = RecordsOf(run);
    // This must stop the test on a wrong count, since the loop below indexes the two-element songs
    // array by record.
    ASSERT_EQ(records.size(), 2u);
    const char* songs[] = {"week2-sizzle-street", "week2-hot-plate"};
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i]["SongId"], songs[i]);
        EXPECT_EQ(records[i]["Mode"], "EventMode");
        EXPECT_EQ(records[i]["Difficulty"], "easy") << "the week's own difficulty";
        EXPECT_EQ(records[i]["IsWin"], true);
    }
    Kept kept = KeptIn(data);
    EXPECT_EQ(kept.unlocked, 1);
    EXPECT_EQ(kept.received, 1);
    EXPECT_TRUE(kept.lookWon);
    const std::string analytics = testing_support::ReadFile(data + "/analytics.jsonl");
    EXPECT_EQ(CountOf(analytics, "Event:neon-nights:receive_reward_week_0"), 1);

    // Cleared again, the week opens nothing more and gives nothing again (the look taken away stays away).
    ASSERT_TRUE(engine::Prefs::Open(data + "/prefs.sqlite"));
    // Only the look is taken away, while the mark that the reward was received stays. If the
    // second run gave the reward again, this key would come back.
    engine::Prefs::DeleteKey("UnlockCharacterpepper");
    engine::Prefs::Close();
    run = RunGameCaptured(args, data);
    ASSERT_EQ(run.code, 0);
    // Two records show that the second run really played the whole week, so the unchanged values
    // below are not those of a run that stopped early.
    EXPECT_EQ(RecordsOf(run).size(), 2u);
    kept = KeptIn(data);
    EXPECT_EQ(kept.unlocked, 1);
    // This is the check that tells a second grant from the first, as the received mark would read
    // 1 either way.
    EXPECT_FALSE(kept.lookWon);
    EXPECT_EQ(CountOf(testing_support::ReadFile(data + "/analytics.jsonl"), "receive_reward_week_0"), 1);
}

TEST(EventBinary, AWeekLeftAfterItsFirstSongOpensNothingAndGivesNothing) {
    // Without the autoplay nobody presses on after the first song's result.
    testing_support::TempDir dir;
    const std::string data = dir.File("data");
    // Leaving the week after one of its two songs still counts as a normal end, so the exit code
    // is 0 and just the first record is printed.
    const GameRun run = RunGameCaptured({"--headless", "--autoplay=none", "--event", "neon-nights", "--week", "0"}, data);
    ASSERT_EQ(run.code, 0);
    const std::vector<engine::Json> records = RecordsOf(run);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["SongId"], "week2-sizzle-street");
    const Kept kept = KeptIn(data);
    EXPECT_EQ(kept.unlocked, 0);
    EXPECT_EQ(kept.received, 0);
    EXPECT_FALSE(kept.lookWon);
}

// An unknown event and a week the event does not have are refused here with 2 and the usage line,
// unlike an unknown --song or --week in the level tests, which end with 1.
TEST(EventBinary, WrongEventFlagsExitWithTheUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {"--event", "neon-nights"},
        {"--event"},
        {"--event", "neon-nights", "--week", "0", "--difficulty", "hard"},
        {"--event", "neon-nights", "--week", "0", "--mode", "note-up"},
        {"--event", "neon-nights", "--song", "tutorial", "--week", "0"},
        {"--event", "no-such-event", "--week", "0"},
        {"--event", "neon-nights", "--week", "3"},
    };
    for (const auto& flags : cases) {
        testing_support::TempDir dir;
        // The command is put together by hand because RunGameCaptured keeps standard output alone,
        // and the usage line is looked for in standard error.
        std::vector<std::string> all{BEATDUEL_BINARY, "--headless", "--data-dir", dir.File("data"), "--assets",
                                     testing_support::AssetsDir()};
        all.insert(all.end(), flags.begin(), flags.end());
        const int code = testing_support::RunProcessToFiles(all, dir.File("out.txt"), dir.File("err.txt"));
        const std::string err = testing_support::ReadFile(dir.File("err.txt"));
        EXPECT_EQ(code, 2) << flags.back();
        EXPECT_NE(err.find("usage: beatduel"), std::string::npos) << flags.back();
    }
}
