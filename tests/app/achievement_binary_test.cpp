// Achievements through the game binary: real plays collect them, each is
// printed once as {"achievement":"<id>"}, and the next run on the same data
// folder remembers them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "tests/app/game_binary.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/prefs_on_disk.h"

namespace {

using app_testing::GameRun;
using app_testing::RunGameCaptured;
using Ids = std::vector<std::string>;

// The achievement lines in order, and where each came among all printed lines.
Ids AchievementsOf(const GameRun& run) {
    Ids ids;
    // Only lines that open with the achievement key are parsed, so other printed lines, which need
    // not be JSON, do not reach a parser that throws on bad text.
    for (const std::string& line : run.lines)
        if (line.rfind("{\"achievement\":", 0) == 0) ids.push_back(engine::Json::parse(line)["achievement"]);
    return ids;
}

bool Has(const Ids& ids, const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The place of the first line that starts with prefix and holds text, or -1.
int LineOf(const GameRun& run, const std::string& prefix, const std::string& text) {
    // rfind from position 0 can match only at the start, so prefix must open the line while text
    // may stand anywhere in it.
    for (size_t i = 0; i < run.lines.size(); ++i)
        if (run.lines[i].rfind(prefix, 0) == 0 && run.lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

}  // namespace

// Three runs share one data folder, and each relies on what the one before stored, so their order
// cannot be changed.
TEST(AchievementBinary, AClearedWeekIsCollectedOnceAndRememberedByTheNextRun) {
    testing_support::TempDir dir;
    const std::string data = dir.File("data");
    const std::string prefs = data + "/prefs.sqlite";

    const GameRun first = RunGameCaptured({"--headless", "--autoplay", "--week", "1"}, data);
    ASSERT_EQ(first.code, 0);
    const Ids collected = AchievementsOf(first);
    EXPECT_TRUE(Has(collected, "clear_week_1"));
    EXPECT_TRUE(Has(collected, "clean_week_1")) << "autoplay misses nothing";
    EXPECT_FALSE(Has(collected, "NodeUpModeAchievement")) << "that one needs week 2";
    // Line indexes stand for printing order: the achievement has to come after the play record of
    // the song named here.
    EXPECT_GT(LineOf(first, "{\"achievement\":", "clear_week_1"), LineOf(first, "{\"play_record\":", "week1-night-drive"))
        << "the week counts when its last song clears it";
    // Has shows only that an id is present; the count catches one printed twice in the same run.
    EXPECT_EQ(std::count(collected.begin(), collected.end(), "clear_week_1"), 1);
    EXPECT_EQ(testing_support::OnDisk(prefs, "AchievementStorage_Collected_clear_week_1"), 1);
    // One pass through the week leaves this counter at 3, and the second pass below brings it to
    // 6.
    EXPECT_EQ(testing_support::OnDisk(prefs, "AchievementCounterKey_story_songs_10"), 3);
    EXPECT_NE(testing_support::ReadFile(data + "/log.txt").find(" read from Achievements/achievements.json"),
              std::string::npos);

    // The same arguments and folder as the first run, so any difference in the output comes from
    // the stored state.
    const GameRun again = RunGameCaptured({"--headless", "--autoplay", "--week", "1"}, data);
    ASSERT_EQ(again.code, 0);
    const Ids second = AchievementsOf(again);
    EXPECT_FALSE(Has(second, "clear_week_1")) << "collected once and for good";
    EXPECT_FALSE(Has(second, "clean_week_1"));
    EXPECT_EQ(testing_support::OnDisk(prefs, "AchievementStorage_Collected_clear_week_1"), 1);
    EXPECT_EQ(testing_support::OnDisk(prefs, "AchievementCounterKey_story_songs_10"), 6)
        << "the kept counter goes on from the last run";

    // The note-up unlock is told with the week that opens the mode's lock, not before.
    EXPECT_EQ(testing_support::OnDisk(prefs, "current-week-unlock"), 2);
    // Starts from the stored unlock value 2 checked just above and moves it to 3; the achievement
    // that was absent from the first run is expected here.
    const GameRun week2 = RunGameCaptured({"--headless", "--autoplay", "--week", "2"}, data);
    ASSERT_EQ(week2.code, 0);
    EXPECT_TRUE(Has(AchievementsOf(week2), "NodeUpModeAchievement"));
    EXPECT_EQ(testing_support::OnDisk(prefs, "current-week-unlock"), 3) << "the note-up lock opens at week 3";
}

// A win and then a loss on one song in the same folder. The printed lines and the stored counter
// are read after each process has ended, so a play counted too late to be saved or printed would
// fail here.
TEST(AchievementBinary, ASingleSongRunCountsItsPlayBeforeItQuitsAndALossCountsToo) {
    testing_support::TempDir dir;
    const std::string data = dir.File("data");
    const GameRun won = RunGameCaptured({"--headless", "--autoplay", "--song", "week1-porch-lights"}, data);
    ASSERT_EQ(won.code, 0);
    const Ids collected = AchievementsOf(won);
    EXPECT_TRUE(Has(collected, "spotless_free_play"));
    EXPECT_TRUE(Has(collected, "top_1_free_play"));
    EXPECT_FALSE(Has(collected, "clear_week_1")) << "free play is no story week";

    const GameRun lost = RunGameCaptured(
        {"--headless", "--autoplay=none", "--song", "week1-porch-lights", "--difficulty", "easy"}, data);
    ASSERT_EQ(lost.code, 0);
    // The whole list is compared, so this also shows that nothing collected by the won run is
    // printed again.
    EXPECT_EQ(AchievementsOf(lost), Ids{"first_loss"});
    // One win and one loss on the song leave the loss counter at 1.
    EXPECT_EQ(testing_support::OnDisk(data + "/prefs.sqlite", "AchievementCounterKey_porch_lights_losses_3"), 1);
}
