// The developers' flags of the game binary: --check-content over our assets
// and over a damaged copy of them, and --test-map played headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "tests/app/game_binary.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_fixture.h"

namespace {

// A character record of ours with some members changed (null removes one).
std::string ChangedCharacter(const std::string& id, const engine::Json& changes) {
    // The base is the real record under AssetsDir(), so the result differs from the shipped one
    // only in the members passed in changes.
    engine::Json record = engine::Json::parse(testing_support::ReadFile(testing_support::AssetsDir() + "/chars/" + id + ".json"));
    for (const auto& [key, value] : changes.items()) {
        // Because null means removal, this helper cannot store a JSON null in a record.
        if (value.is_null()) record.erase(key);
        else record[key] = value;
    }
    return record.dump();
}

// RunGameCaptured passes our own assets itself. The counts in the expected line are those of the
// shipped content, so adding a song or a character means changing them here and in the damaged run
// below.
TEST(DevToolsBinary, OurContentPassesItsChecksWithOneLine) {
    const app_testing::GameRun run = app_testing::RunGameCaptured({"--check-content"});
    EXPECT_EQ(run.code, 0);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0], "Content check: all well, 22 songs and 13 characters with their stages and levels");
}

TEST(DevToolsBinary, DamagedContentIsReportedPieceByPieceAndFailsTheRun) {
    testing_support::TempDir dir;
    // OverlayAssets links every asset into the temporary folder and removes a link before writing
    // its replacement, so the repository's files stay as they are. The first list replaces files,
    // the second leaves them out.
    app_testing::OverlayAssets(
        dir.File("assets"),
        {
            {"Level/week3-low-tide-hard.json", "{\"song\": "},  // not JSON
            {"Level/week4-overclock.json", ""},
            {"maps/week1-paper-boats.json", "{\"myPlayer\": "},
            {"chars/fern.json", ChangedCharacter("fern", {{"iconDie", nullptr}, {"animator", nullptr}})},
            {"chars/pepper.json", ChangedCharacter("pepper", {{"idleClip", "no-such-state"}, {"icon", "chars/pepper.xml#nothing"}})},
        },
        {"Events/neon-nights.json", "maps/week2-hot-plate.json", "chars/otto.json", "packs/week10/Level/week10-aurora-easy.json",
         "packs/week10/chars/frost.json"});
    // RunGameCaptured has already put --assets with the real folder on the command line. This
    // second one comes later, and the test relies on the later value being used.
    const app_testing::GameRun run = app_testing::RunGameCaptured({"--check-content", "--assets", dir.File("assets")});
    EXPECT_EQ(run.code, 1);
    // One catalogue, two maps, three levels and six character lines make the 12 of the summary. A
    // cut-off file is reported like a removed one (week1-paper-boats and week2-hot-plate), and a
    // level line names the song without the difficulty that is damaged.
    const std::vector<std::string> expected = {
        "No event catalogue for neon-nights at Events/neon-nights.json",
        "Thieu map trong build week1-paper-boats",
        "Thieu map trong build week2-hot-plate",
        "Thieu level trong build week3-low-tide",
        "Thieu level trong build week4-overclock",
        "Thieu level trong build week10-aurora",
        "fern :: Character thieu iconDie",
        "fern :: Character thieu animator",
        "frost :: thieu class Character",
        "otto :: thieu class Character",
        "pepper :: Character thieu idleClip",
        "pepper :: Character thieu icon",
        "Content check: 12 problems in 22 songs and 13 characters",
    };
    // The whole list is compared, so the order of the reports counts as well as their text.
    EXPECT_EQ(run.lines, expected);
}

TEST(DevToolsBinary, TheTestMapPlaysItsSongHeadless) {
    const app_testing::RecordRun run = app_testing::RunForRecord({"--autoplay", "--test-map", "tutorial", "--difficulty", "easy"});
    EXPECT_EQ(run.code, 0) << run.err;
    ASSERT_TRUE(run.record.is_object()) << run.err;
    EXPECT_EQ(run.record["SongId"], "tutorial");
    EXPECT_EQ(run.record["Mode"], "FreePlay");
    EXPECT_EQ(run.record["Difficulty"], "easy");
    EXPECT_EQ(run.record["MissCount"], 0);
    EXPECT_EQ(run.record["IsWin"], true);

    // A well-formed flag naming an unknown stage ends with 1 and a message that gives the path
    // looked for; a refused combination of flags ends with 2, as in the next test.
    const app_testing::RecordRun none = app_testing::RunForRecord({"--test-map", "no-such-stage"});
    EXPECT_EQ(none.code, 1);
    EXPECT_NE(none.err.find("beatduel: no stage 'no-such-stage' (maps/no-such-stage.json)"), std::string::npos) << none.err;
}

TEST(DevToolsBinary, TheDeveloperFlagsRefuseWhatTheyCannotTakeWithTheUsageLine) {
    const std::vector<std::vector<std::string>> cases = {
        {"--test-map"},
        {"--test-map", ""},
        {"--test-map", "tutorial", "--song", "tutorial"},
        {"--test-map", "tutorial", "--week", "1"},
        {"--test-map", "tutorial", "--mode", "note-up"},
        {"--check-content", "--test-map", "tutorial"},
        {"--check-content", "--difficulty", "hard"},
        {"--check-content", "--week", "1"},
    };
    for (const auto& args : cases) {
        std::string line;
        for (const auto& a : args) line += a + " ";
        // The trace holds the whole command, since the last argument alone would not tell the
        // cases apart: two of them end in "1".
        SCOPED_TRACE(line);
        const app_testing::RecordRun run = app_testing::RunForRecord(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find("usage: beatduel "), std::string::npos) << run.err;
        // RunForRecord fills the record only from a play_record line, so this shows that no song
        // was played before the refusal.
        EXPECT_FALSE(run.record.is_object());
    }
}

}  // namespace
