// The ball-hop level: rows flattened into note records, long notes cut into
// 0.2 s records, negative ids left out, links, side mirroring, tags, files
// that read only in part, and where the text comes from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "foundation/game_constants.h"
#include "foundation/lumbo_level_data.h"
#include "tests/foundation/level_file_fixture.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

std::string Row(int noteId, float start, float length, bool mustHit = true, const std::string& extra = "") {
    return "{\"note_id\": " + std::to_string(noteId) + ", \"start_time\": " + std::to_string(start) +
           ", \"length\": " + std::to_string(length) + ", \"mustHitSection\": " + (mustHit ? "true" : "false") +
           extra + "}";
}

// One segment of one-row groups.
std::string Level(const std::vector<std::string>& rows) {
    // Each row is wrapped in its own brackets, so two rows give [row], [row]: two groups of one
    // note each. The empty check leaves the comma out before the first group, and no rows at all
    // leave an empty notes list.
    std::string groups;
    for (const std::string& r : rows) groups += (groups.empty() ? "[" : ", [") + r + "]";
    return R"({"songName": "Hop", "singer": "Ball", "num_note": 9, "bpm": 120, "track_1": [{"notes": [)" + groups +
           "]}]}";
}

// Every record's index is its place and its links are its neighbours.
void ExpectLinked(const LumboLevelData& level) {
    // The links are raw pointers into the vector's own storage. Comparing them with the addresses
    // of the neighbours therefore also catches records that were reallocated or copied after they
    // were linked, which a comparison of values would miss.
    const auto& list = level.recordList;
    for (size_t k = 0; k < list.size(); ++k) {
        EXPECT_EQ(list[k].index, static_cast<int>(k));
        EXPECT_EQ(list[k].previous, k > 0 ? &list[k - 1] : nullptr) << "record " << k;
        EXPECT_EQ(list[k].next, k + 1 < list.size() ? &list[k + 1] : nullptr) << "record " << k;
        if (list[k].next) {
            EXPECT_EQ(list[k].next->previous, &list[k]);
        }
    }
}

}  // namespace

TEST(LumboLevelDataTest, LongNotesAreCutIntoUnitRecords) {
    // Counts come from single-precision division: in double, 1.0 and 1.4 would lose their last record.
    const struct {
        // The count is the length divided by 0.2, rounded down, and at least 1. So 0.39 gives 1.95
        // and one record, 0.59 gives 2.95 and two, while 0.1 and -1 fall below one and are raised
        // to it.
        float length;
        int records;
    } cases[] = {{0, 1}, {0.1f, 1}, {0.39f, 1}, {0.4f, 2}, {0.59f, 2}, {0.6f, 3},
                 {1.0f, 5}, {1.4f, 7},  {2.0f, 10},  {3.0f, 15}, {-1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length));
        const LumboLevelData level = LumboLevelData::FromText("hop", Level({Row(3, 2.5f, c.length, false)}));
        ASSERT_TRUE(level.ok()) << level.error;
        // This has to stop the test on a wrong count, because the loop below indexes by the
        // expected number of records and would run past the end of a shorter list.
        ASSERT_EQ(level.recordList.size(), static_cast<size_t>(c.records));
        for (int i = 0; i < c.records; ++i) {
            const LumboNoteRecord& r = level.recordList[static_cast<size_t>(i)];
            // Pieces start 0.2 s apart from the note's own start: a note of length 0.6 at 2.5
            // gives records at 2.5, 2.7 and 2.9.
            EXPECT_FLOAT_EQ(r.startTime, 2.5f + 0.2f * static_cast<float>(i));
            EXPECT_EQ(r.length, c.length) << "every record keeps the whole note's length";
            EXPECT_EQ(r.noteId, 3);
            EXPECT_FALSE(r.isMustHit);
            EXPECT_EQ(r.isContinuation, i > 0);
            // A note of a single record is neither long nor its own last segment; the flag marks
            // the end of a note that was really cut, such as record 4 of the five that length 1.0
            // gives.
            EXPECT_EQ(r.isLastSegment, c.records > 1 && i == c.records - 1);
            EXPECT_EQ(r.IsLong(), c.records > 1);
            EXPECT_FALSE(r.isTaken);
            EXPECT_FALSE(r.isPerfectLineHandled);
        }
        ExpectLinked(level);
    }
}

// Six rows are written. The one with id -1 drops out and the one of length 0.4 becomes two
// records, which makes six records again, so the count alone would not show a mistake and the
// fields are compared one by one.
TEST(LumboLevelDataTest, RecordsKeepFileOrderAcrossGroupsAndSegments) {
    // A group written as a table gives one record per row in text order; a
    // negative id is no note; a later segment may go back in time and is not sorted.
    const LumboLevelData level = LumboLevelData::FromText("hop", R"({"bpm": 100, "track_1": [
      {"notes": [
        [{"note_id": 0, "start_time": 1.0, "mustHitSection": true}],
        {"z": {"note_id": 2, "start_time": 2.0, "mustHitSection": false, "note_tag": "boss"},
         "a": {"note_id": 1, "start_time": 2.0, "mustHitSection": true, "length": 0.4}},
        [{"note_id": -1, "start_time": 2.5, "mustHitSection": true}],
        [{"note_id": 3, "start_time": 3.0}]]},
      {"notes": [[{"note_id": 1, "start_time": 0.5, "mustHitSection": true}]]}]})");
    ASSERT_TRUE(level.ok()) << level.error;
    EXPECT_TRUE(level.tracks.empty()) << "the rows live on in the records only";

    // The table row "z" stands before "a" in the text and must stay there, so a parser that sorts
    // keys by name would swap records 1 and 2. Note 3 has no mustHitSection and is expected as
    // false. The last record starts at 0.5, after one at 3.0.
    const struct {
        int noteId;
        float start;
        bool mustHit;
        // A tag is kept as JSON text, so a string still has its quotes, while a row without a tag
        // gives an empty string.
        const char* tag;
        bool continuation;
    } expected[] = {{0, 1.0f, true, "", false},   {2, 2.0f, false, "\"boss\"", false}, {1, 2.0f, true, "", false},
                    {1, 2.2f, true, "", true},    {3, 3.0f, false, "", false},         {1, 0.5f, true, "", false}};
    ASSERT_EQ(level.recordList.size(), std::size(expected));
    for (size_t k = 0; k < std::size(expected); ++k) {
        SCOPED_TRACE("record " + std::to_string(k));
        const LumboNoteRecord& r = level.recordList[k];
        EXPECT_EQ(r.noteId, expected[k].noteId);
        EXPECT_FLOAT_EQ(r.startTime, expected[k].start);
        EXPECT_EQ(r.isMustHit, expected[k].mustHit);
        EXPECT_EQ(r.tag, expected[k].tag);
        EXPECT_EQ(r.isContinuation, expected[k].continuation);
    }
    ExpectLinked(level);
}

TEST(LumboLevelDataTest, TagsAreTheirJsonTextWhetherWrittenShortOrLong) {
    // The short "q1" names the tag too: otherwise a short-key file would lose
    // which singer a note belongs to in this mode only.
    const LumboLevelData level = LumboLevelData::FromText("hop", R"({"g1": [{"o1": [
        [{"h1": 0, "b1": 1, "q1": "gf"}], [{"h1": 1, "b1": 2, "note_tag": "dad"}],
        [{"h1": 2, "b1": 3, "q1": 7}], [{"h1": 3, "b1": 4}]]}]})");
    ASSERT_TRUE(level.ok()) << level.error;
    ASSERT_EQ(level.recordList.size(), 4u);
    EXPECT_EQ(level.recordList[0].tag, "\"gf\"");
    EXPECT_EQ(level.recordList[1].tag, "\"dad\"");
    // A number is written without quotes in JSON, so the tag 7 has none, and it stays distinct
    // from a tag given as the string "7".
    EXPECT_EQ(level.recordList[2].tag, "7");
    EXPECT_EQ(level.recordList[3].tag, "");
}

// Three notes give four records, because the middle one of length 0.4 is cut in two. Both of its
// halves must change side together, or one long note would be split between the two sides.
TEST(LumboLevelDataTest, MirrorSidesFlipsEveryRecordAndTwiceRestoresThem) {
    LumboLevelData level = LumboLevelData::FromText(
        "hop", Level({Row(0, 1, 0, true), Row(1, 2, 0.4f, false), Row(2, 3, 0, true)}));
    ASSERT_EQ(level.recordList.size(), 4u);
    const std::vector<bool> sides = {true, false, false, true};
    level.MirrorSides();
    for (size_t k = 0; k < sides.size(); ++k) EXPECT_EQ(level.recordList[k].isMustHit, !sides[k]) << k;
    level.MirrorSides();
    for (size_t k = 0; k < sides.size(); ++k) EXPECT_EQ(level.recordList[k].isMustHit, sides[k]) << k;
}

TEST(LumboLevelDataTest, LinksSurviveAMoveOfTheLevel) {
    LumboLevelData read = LumboLevelData::FromText("hop", Level({Row(0, 1, 0.6f), Row(1, 2, 0)}));
    LumboLevelData kept;
    // Moving a std::vector hands over its buffer, so the records keep their addresses and the
    // links stay good. A plain copy of the records would leave the links pointing into the
    // source's storage. The 0.6 note gives three records and the other one, hence four.
    kept = std::move(read);
    ASSERT_EQ(kept.recordList.size(), 4u);
    ExpectLinked(kept);
}

TEST(LumboLevelDataTest, APartlyReadFileKeepsItsRecordsCutAndLinkedAndSaysSo) {
    // The second segment holds a bad value: the first one's notes still play as a whole list.
    LogCapture log;
    // The text is valid JSON but the last note_id is a word, so reading stops being complete at
    // the second segment. What remains is the first segment: two records for the 0.4 note and one
    // for the next, with the cutting and linking still done on them.
    const LumboLevelData level = LumboLevelData::FromText("hop", R"({"bpm": 90, "track_1": [
        {"notes": [[{"note_id": 1, "start_time": 1, "length": 0.4}], [{"note_id": 2, "start_time": 2}]]},
        {"notes": [[{"note_id": "left", "start_time": 3}]]}]})");
    EXPECT_EQ(level.status, LevelData::Status::Partial);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "note_id"));
    EXPECT_EQ(level.bpm, 90);
    ASSERT_EQ(level.recordList.size(), 3u);
    EXPECT_TRUE(level.recordList[1].isLastSegment);
    ExpectLinked(level);

    // Here the text ends inside an array and is not JSON at all. That gives Broken instead of
    // Partial, and no records.
    const LumboLevelData broken = LumboLevelData::FromText("hop", "{\"track_1\": [");
    EXPECT_EQ(broken.status, LevelData::Status::Broken);
    EXPECT_TRUE(broken.recordList.empty());
}

TEST(LumboLevelDataTest, AnEndlessNoteIsCutShortWithAWarning) {
    LogCapture log;
    // Divided by 0.2 this length asks for about 5e30 records, far beyond what an int or the memory
    // can hold, so the cap has to apply before the count is used. The second note shows that
    // reading goes on after the cut.
    const LumboLevelData level = LumboLevelData::FromText("hop", Level({Row(0, 1, 1e30f), Row(1, 5, 0)}));
    ASSERT_TRUE(level.ok()) << level.error;
    ASSERT_EQ(level.recordList.size(), static_cast<size_t>(LumboLevelData::kMaxRecordsPerNote) + 1);
    // The last record that is kept closes the note although the note was cut off, so a long note
    // has an end in either case.
    EXPECT_TRUE(level.recordList[LumboLevelData::kMaxRecordsPerNote - 1].isLastSegment);
    EXPECT_EQ(level.recordList.back().noteId, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "is cut at 3000 records"));

    // The longest note that fits is cut whole, without a word.
    LogCapture quiet;
    // 600 / 0.2 is exactly 3000, so the limit itself still counts as fitting and the warning
    // starts above it.
    const LumboLevelData longest = LumboLevelData::FromText("hop", Level({Row(0, 0, 600)}));
    EXPECT_EQ(longest.recordList.size(), static_cast<size_t>(LumboLevelData::kMaxRecordsPerNote));
    EXPECT_EQ(quiet.Count(LogLevel::Warning), 0);
}

using LumboLevelFileTest = LevelFileFixture;

TEST_F(LumboLevelFileTest, ReadsTheDataFolderBeforeTheAssets) {
    // Assets are looked up under Level/, while the data folder holds the file at its top. The two
    // versions differ in their record count, 2 here and 5 below, so the count tells which one was
    // read.
    WriteAsset("Level/hop-hard.json", Level({Row(0, 1, 0), Row(1, 2, 0)}));
    {
        LogCapture log;
        const LumboLevelData level("hop", "hop-hard");
        ASSERT_TRUE(level.ok()) << level.error;
        // The header reads as for every mode.
        EXPECT_EQ(level.id, "hop");
        EXPECT_EQ(level.songName, "Hop");
        EXPECT_EQ(level.bpm, 120);
        // The text gives no star scores, so the default applies. The fixture resets the constants
        // before each test, which keeps values changed elsewhere from leaking into this
        // comparison.
        EXPECT_EQ(level.scoreStar1, GameConstants::DEFAULT_SCORE_STAR_1);
        EXPECT_EQ(level.recordList.size(), 2u);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Load file name hop-hard"));
    }
    // The asset file stays where it is, so a result of five records proves precedence and not just
    // that the other file was gone.
    WriteData("hop-hard.json", Level({Row(3, 4, 1.0f)}));
    const LumboLevelData level("hop", "hop-hard");
    ASSERT_EQ(level.recordList.size(), 5u);
    EXPECT_EQ(level.recordList[0].noteId, 3);

    // A name found in neither folder has a status of its own, apart from a file that exists but
    // can't be read, and leaves the list empty.
    const LumboLevelData missing("hop", "nowhere");
    EXPECT_EQ(missing.status, LevelData::Status::Missing);
    EXPECT_TRUE(missing.recordList.empty());
}
