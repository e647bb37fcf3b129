// --custom-song through the binary: one of our instrumentals is analysed and
// played to a won record; files that are no song end the run with their
// message; the flag's wrong companions get the usage line.
#include <gtest/gtest.h>

#include "tests/app/game_binary.h"
#include "tests/engine/audio/audio_test_clips.h"

using namespace app_testing;

TEST(CustomSongBinary, AutoplayPlaysAnAnalysedInstrumentalToAWin) {
    const RecordRun run =
        RunForRecord({"--autoplay", "--custom-song", testing_support::AssetsDir() + "/MusicData/tutorial_Inst.mp3"});
    ASSERT_EQ(run.code, 0) << run.err;
    ASSERT_TRUE(run.record.is_object()) << run.err;
    EXPECT_EQ(run.record["Mode"], "FreePlay");
    EXPECT_EQ(run.record["IsWin"], true);
    // A note for each onset the analysis found in the song, every one touched on time.
    EXPECT_GT(run.record["PerfectCount"].get<int>(), 20);
    EXPECT_EQ(run.record["MissCount"], 0);
}

TEST(CustomSongBinary, AFileThatIsNoSongEndsTheRunWithItsMessage) {
    testing_support::TempDir dir;
    testing_support::WriteFile(dir.File("letter.mp3"), "Dear player, this is not a song.\n");
    testing_support::WriteFile(dir.File("silence.wav"), audio_test::Wav16(std::vector<int16_t>(44100 * 4), 1, 44100));
    const struct {
        std::string file;
        const char* message;
    } cases[] = {
        {dir.File("letter.mp3"), "cannot be read as audio"},
        {dir.File("missing.ogg"), "cannot be read as audio"},
        {dir.File("silence.wav"), "holds no beats"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const RecordRun run = RunForRecord({"--autoplay", "--custom-song", c.file});
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(run.record.is_null());
        EXPECT_NE(run.err.find("beatduel: '" + c.file + "' " + c.message), std::string::npos) << run.err;
    }
}

TEST(CustomSongBinary, ItsFlagsWrongCompanionsGetTheUsageLine) {
    const std::string song = testing_support::AssetsDir() + "/MusicData/tutorial_Inst.mp3";
    const std::vector<std::vector<std::string>> cases = {
        {"--custom-song"},
        {"--custom-song", song, "--song", "tutorial"},
        {"--custom-song", song, "--week", "1"},
        {"--custom-song", song, "--difficulty", "hard"},
        {"--custom-song", song, "--mode", "note-up"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        const RecordRun run = RunForRecord(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find("usage: "), std::string::npos) << run.err;
    }
}
