/*
 * Follows a song on its way to level JSON: Compose makes a score from a description, BuildChart
 * turns the score into rows for one difficulty, and WriteLevel prints them under a header.
 * Hand-made scores are checked against literal text or a parsed document, shipped songs against
 * their charts and the files in assets/. Since the committed files are compared byte for byte,
 * number format, quoting, file names and repeatable output have tests of their own. Event charts
 * leave the same score by a separate path, WriteEventChart.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "tests/support/engine_fixture.h"
#include "tests/tools/test_songs.h"
#include "tools/song_generator/chart_writer.h"
#include "tools/song_generator/composer.h"
#include "tools/song_generator/listen_check.h"
#include "tools/song_generator/song_builder.h"

using namespace songgen;
using songgen_test::HandScore;

TEST(ChartWriterTest, NumbersArePlainDecimalsThatReadBackExactly) {
    struct Case {
        double value;
        // An upper limit, not a fixed width: 12.3456789 rounds to 12.345679 at 6, while 6.25 at 4
        // keeps its two digits. As a double, 0.1 + 0.2 lies slightly above 0.3, and the rounding
        // hides that.
        int decimals;
        const char* text;
    } cases[] = {
        {0, 6, "0"},
        {1.5, 6, "1.5"},
        {2, 6, "2"},
        {12.3456789, 6, "12.345679"},
        {0.1 + 0.2, 6, "0.3"},
        {-0.0000001, 6, "0"},  // no "-0"
        {-2.25, 3, "-2.25"},
        {1e-7, 6, "0"},  // never an exponent: readers that expand short keys would turn the "e1" of 1e12 into "num_note"
        {1e21, 2, "1000000000000000000000"},
        {6.25, 4, "6.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatNumber(c.value, c.decimals), c.text);
    }
}

TEST(ChartWriterTest, TextsAreQuotedAsJson) {
    EXPECT_EQ(Quote("plain"), "\"plain\"");
    EXPECT_EQ(Quote("say \"hi\" \\ bye"), "\"say \\\"hi\\\" \\\\ bye\"");
    EXPECT_EQ(Quote(std::string("a\nb\x01", 4)), "\"a\\u000ab\\u0001\"");
    EXPECT_EQ(Quote("Đường xa"), "\"Đường xa\"");  // UTF-8 passes through
}

TEST(ChartWriterTest, LevelFilesAreNamedByDifficulty) {
    EXPECT_EQ(LevelFileName("song", Difficulty::Easy), "song-easy.json");
    EXPECT_EQ(LevelFileName("song", Difficulty::Normal), "song.json");
    EXPECT_EQ(LevelFileName("song", Difficulty::Hard), "song-hard.json");
}

TEST(ChartWriterTest, ALevelIsWrittenInTheGameFormatWithLongKeys) {
    // An opponent's tap at 4 s, then the player's second-long hold at 8 s.
    const Score score = HandScore({{4.0, Accent::Downbeat, 0.1, 0, 0}, {8.0, Accent::Downbeat, 1.0, 0, 1}}, 2);
    const Chart chart = BuildChart(score, Difficulty::Normal);
    ASSERT_EQ(chart.rows.size(), 2u);
    // The title holds quotes so that the header's escaping is tested too. With a best score of 8,
    // the star scores are 40, 70 and 90 per cent cut to whole numbers: 3.2, 5.6 and 7.2 become 3,
    // 5 and 7.
    const std::string text = WriteLevel(LevelHeader{"Tiny \"Song\"", "Tester", 120, 0}, score, chart);
    // Best score: one perfect hold of ceil(1 s x 6.25 / 1.6) = 4 units + combo 1 + 2 + difficulty 1 = 8.
    const std::string expected = R"({
  "songName": "Tiny \"Song\"",
  "singer": "Tester",
  "num_note": 2,
  "bpm": 120,
  "speed_offset": 0,
  "min_length": 1,
  "max_length": 1,
  "score_star_1": 3,
  "score_star_2": 5,
  "score_star_3": 7,
  "track_1": [
    {"segment_name": "opponent 1", "start_time": 4, "end_time": 8, "speed": 1, "offset_time": 0, "notes": [
      [{"num": 1, "note_id": 2, "mustHitSection": false, "note_tag": "", "length": 0, "size_y": 1.6, "start_time": 4, "bpm": 0, "notes": [{"note_id": 2, "start_time": 4, "vol": 1, "length": 0, "sub_size_y": 0}], "extra_notes": []}]
    ]},
    {"segment_name": "player 2", "start_time": 8, "end_time": 12, "speed": 1, "offset_time": 0, "notes": [
      [{"num": 1, "note_id": 0, "mustHitSection": true, "note_tag": "", "length": 1, "size_y": 6.25, "start_time": 8, "bpm": 0, "notes": [{"note_id": 0, "start_time": 8, "vol": 1, "length": 1, "sub_size_y": 0}], "extra_notes": []}]
    ]}
  ]
}
)";
    // The whole text is compared, so key order, spacing and the final newline count as part of the
    // format. num_note includes the opponent's row as well as the player's.
    EXPECT_EQ(text, expected);
}

TEST(ChartWriterTest, ChordsShareOneGroupAndEveryRowCounts) {
    const Score score = HandScore({{4.0}, {5.0, Accent::Beat}});
    const Chart chart = BuildChart(score, Difficulty::Hard);
    ASSERT_EQ(chart.rows.size(), 3u);  // the downbeat at 4 s takes two lanes
    const auto doc = nlohmann::ordered_json::parse(WriteLevel(LevelHeader{"T", "S", 120, 0}, score, chart));
    EXPECT_EQ(doc["num_note"], 3);
    // A list of groups, one for each start time, and each group is a list of rows. Three rows at
    // two times give groups of 2 and 1, while num_note counts the rows.
    const auto& groups = doc["track_1"][0]["notes"];
    ASSERT_EQ(groups.size(), 2u);
    ASSERT_EQ(groups[0].size(), 2u);
    EXPECT_EQ(groups[0][0]["start_time"], groups[0][1]["start_time"]);
    EXPECT_NE(groups[0][0]["note_id"], groups[0][1]["note_id"]);
    EXPECT_EQ(groups[1].size(), 1u);
}

TEST(ChartWriterTest, StarsComeFromThePlayersBestScore) {
    // Three player taps on hard: (1 + 2 + 2 + 1) + (2 + 2 + 2 + 1) + (3 + 2 + 2 + 1) = 21; opponent notes score nothing.
    const Score score = HandScore({{4.0, Accent::Beat, 0.1, 0, 0},
                                   {8.0, Accent::Beat, 0.1, 0, 1},
                                   {9.0, Accent::Beat, 0.1, 1, 1},
                                   {10.0, Accent::Beat, 0.1, 2, 1}},
                                  2);
    const StarScores stars = StarScoresFor(BuildChart(score, Difficulty::Hard), 0);
    // Only the combo changes between the taps, 1, 2, then 3, so they give 6, 7 and 8; the
    // opponent's earlier note does not raise it. Integer division drops the rest: 8.4, 14.7 and
    // 18.9 become 8, 14 and 18.
    EXPECT_EQ(stars.one, 21 * 40 / 100);
    EXPECT_EQ(stars.two, 21 * 70 / 100);
    EXPECT_EQ(stars.three, 21 * 90 / 100);
    EXPECT_EQ(StarScoresFor(Chart{}, 0).three, 0);
}

TEST(ChartWriterTest, SameDescriptionSameBytesAndTheSeedMatters) {
    // Two separate runs must agree to the byte; the comparison with the committed files below
    // depends on it.
    const std::vector<std::string> first = LevelTexts(songgen_test::ShortSong(5));
    EXPECT_EQ(LevelTexts(songgen_test::ShortSong(5)), first);
    EXPECT_NE(LevelTexts(songgen_test::ShortSong(6)), first);
}

TEST(ChartWriterTest, ShippedLevelsReadBackToTheirChartsToTheSample) {
    for (const std::string& file : songgen_test::ShippedSongFiles()) {
        SCOPED_TRACE(file);
        const DescriptionRead read = ReadDescriptionFile(file);
        ASSERT_TRUE(read.ok()) << read.error;
        const Score score = Compose(read.song);
        for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
            const Chart chart = BuildChart(score, d);
            const std::string text = WriteLevel(LevelHeader{read.song.title, read.song.singer, read.song.bpm, 0}, score, chart);
            const std::vector<std::string> problems = CheckLevelMatchesChart(text, chart);
            // The message is built only when the check fails, so front() is not called on an empty
            // list.
            EXPECT_TRUE(problems.empty()) << DifficultyName(d) << ": " << problems.front();
        }
    }
}

// The level files in assets/ are what the generator makes now: nobody changed
// the generator, or a song, without making the songs again (tools/make_songs.sh).
TEST(ChartWriterTest, CommittedLevelFilesAreWhatTheGeneratorMakes) {
    for (const std::string& file : songgen_test::ShippedSongFiles()) {
        SCOPED_TRACE(file);
        const DescriptionRead read = ReadDescriptionFile(file);
        ASSERT_TRUE(read.ok()) << read.error;
        // A pack's songs are in the pack's folder.
        const std::string levels = ContentFolder(read.song, testing_support::AssetsDir()) + "/Level/";
        const std::vector<std::string> texts = LevelTexts(read.song);
        // Must keep the order of LevelTexts, because texts[i] is compared with the file named for
        // order[i].
        const Difficulty order[] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard};
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::string name = LevelFileName(read.song.file, order[i]);
            // Compared into a bool so that a failure prints the file name and the remedy;
            // EXPECT_EQ would print both whole levels.
            const bool same = testing_support::ReadFile(levels + name) == texts[i];
            EXPECT_TRUE(same) << levels << name << " is not what the generator makes: run tools/make_songs.sh";
        }
        const std::string events = WriteEventChart(read.song, Compose(read.song));
        const std::string eventsFile = levels + EventChartFileName(read.song.file);
        // An empty text means the song has no event chart, so the thing to check is that the file
        // is absent.
        if (events.empty()) {
            EXPECT_FALSE(std::filesystem::exists(eventsFile)) << eventsFile << " is left from a song without events";
        } else {
            EXPECT_EQ(testing_support::ReadFile(eventsFile), events) << eventsFile << ": run tools/make_songs.sh";
        }
    }
}

TEST(ChartWriterTest, EventChartsPutEachEventAtItsSectionsStartInTheGamesSecondVersion) {
    SongDescription song = songgen_test::ShortSong(5);
    EXPECT_EQ(WriteEventChart(song, Compose(song)), "");  // no events, no chart
    EXPECT_EQ(EventChartFileName("song"), "song-events.json");
    // The first field lists the sections an event belongs to, counted from 0 after the intro. The
    // zoom names 0 and 1 and so appears at 4000 and 8000 ms; the lyric names only 1 and joins the
    // zoom's entry at 8000 instead of opening a second one.
    song.events = {{{0, 1}, "Add Camera Zoom", "0.015", "0.03"}, {{1}, "Lyric", "", "say \"hi\""}};
    const Score score = Compose(song);
    // At 120 bpm the two intro bars end at 4 s and the opponent's two bars at 8 s.
    const std::string text = WriteEventChart(song, score);
    EXPECT_EQ(text, R"({"song": {"events": [
  [4000, [["Add Camera Zoom", "0.015", "0.03"]]],
  [8000, [["Add Camera Zoom", "0.015", "0.03"], ["Lyric", "", "say \"hi\""]]]
]}}
)");
    EXPECT_EQ(WriteEventChart(song, Compose(song)), text);
}

TEST(ChartWriterTest, TheBigLevelIsAsLargeAsAskedAndReadsLikeAnyOther) {
    const std::string big = MakeBigLevelText(1 << 20);
    // 1 << 20 is 1,048,576 bytes. The size asked for is a minimum, and the text must stay under
    // twice that.
    EXPECT_GE(big.size(), 1u << 20);
    EXPECT_LT(big.size(), 2u << 20);
    const LevelRead read = ReadLevelNotes(big);
    ASSERT_TRUE(read.error.empty()) << read.error;
    EXPECT_GT(read.notes.size(), 4000u);
    EXPECT_EQ(MakeBigLevelText(1 << 20), big);
    EXPECT_LT(MakeBigLevelText(1000).size(), big.size());
}
