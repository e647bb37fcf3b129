// Level files: short and long keys, value conversions, star defaults, where
// the text comes from, names by difficulty, and broken or partly read files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>
#include <string>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "foundation/game_constants.h"
#include "foundation/level_data.h"
#include "foundation/session/level_controller.h"
#include "music/map_data.h"
#include "music/music_controller.h"
#include "music/song.h"
#include "tests/foundation/level_file_fixture.h"
#include "tests/support/engine_fixture.h"

using engine::Json;
using engine::LogCapture;
using engine::LogLevel;
using testing_support::WriteFile;

namespace {

// Two segments; groups written as a list and as a table; tags, tempo changes, extra notes.
const char* kLongLevel = R"({
  "songName": "Night Drive", "singer": "The Lanes", "num_note": 5, "bpm": 128,
  "speed_offset": 0.5, "min_length": 2, "max_length": 9,
  "score_star_1": 100, "score_star_2": 200, "score_star_3": 300,
  "track_1": [
    {"start_time": 0, "end_time": 10, "speed": 1.5, "offset_time": 3, "segment_name": {"part": "intro"},
     "notes": [
       [{"num": 1, "note_id": 2, "mustHitSection": true, "note_tag": "", "length": 0.25, "size_y": 1.6,
         "start_time": 1.5, "bpm": 0,
         "notes": [{"note_id": 2, "start_time": 1.5, "vol": 0.8, "length": 0.25, "sub_size_y": 0.1}],
         "extra_notes": [{"note_id": 3, "start_time": 1.6, "vol": 1, "length": 0, "sub_size_y": 0, "offset_time": 7}]}],
       {"z": {"num": 2, "note_id": 5, "mustHitSection": false, "note_tag": "boss", "length": 1.0, "size_y": 2,
              "start_time": 3.0, "bpm": 140, "notes": [{"note_id": 5, "start_time": 3.0, "vol": 1, "length": 1.0,
              "sub_size_y": 0}], "extra_notes": []},
        "a": {"num": 3, "note_id": 1, "mustHitSection": true, "length": 0, "size_y": 1.6, "start_time": 3.0,
              "notes": [{"note_id": 1, "start_time": 3.0, "vol": 1, "length": 0, "sub_size_y": 0}]}}
     ]},
    {"start_time": 10, "end_time": 20, "speed": 2, "offset_time": 0, "segment_name": "verse",
     "notes": [[{"num": 1, "note_id": 0, "mustHitSection": true, "length": 0, "size_y": 1.6, "start_time": 12,
                 "notes": [{"note_id": 0, "start_time": 12, "vol": 1, "length": 0, "sub_size_y": 0}]}]]}
  ]
})";

// The short form of every member name that has one; group member names are names too.
Json ToShortKeys(const Json& v) {
    // Keys absent from this table, such as bpm, speed and songName, pass through unchanged. The
    // recursion renames at each depth, so start_time becomes b1 in segments, rows and notes alike.
    static const std::pair<const char*, const char*> kShort[] = {
        {"singer", "a1"},     {"start_time", "b1"},  {"min_length", "c1"}, {"max_length", "d1"},
        {"num_note", "e1"},   {"mustHitSection", "f1"}, {"track_1", "g1"}, {"note_id", "h1"},
        {"sub_size_y", "i1"}, {"size_y", "k1"},      {"extra_notes", "l1"}, {"length", "n1"},
        {"notes", "o1"},      {"num", "p1"},         {"note_tag", "q1"},
    };
    if (v.is_array()) {
        Json out = Json::array();
        for (const Json& e : v) out.push_back(ToShortKeys(e));
        return out;
    }
    // Texts and numbers come back as they are; just keys are renamed.
    if (!v.is_object()) return v;
    Json out = Json::object();
    for (auto it = v.begin(); it != v.end(); ++it) {
        std::string name = it.key();
        // The loop runs on after a match without effect, because no short name is also a long
        // name: notes becomes o1, and o1 matches nothing further.
        for (const auto& [longName, shortName] : kShort)
            if (name == longName) name = shortName;
        // Members are added in the order they are read. The fixture's table group lists z before a
        // and the level keeps that order, so the rebuilt object must not sort its keys.
        out[name] = ToShortKeys(it.value());
    }
    return out;
}

void ExpectSameLevel(const LevelData& a, const LevelData& b) {
    // Floats are compared exactly, since both levels come from the same numbers. A field added to
    // LevelData needs its own line here, or a difference in it goes unnoticed.
    EXPECT_EQ(a.songName, b.songName);
    EXPECT_EQ(a.singer, b.singer);
    EXPECT_EQ(a.numNote, b.numNote);
    EXPECT_EQ(a.bpm, b.bpm);
    EXPECT_EQ(a.speedOffset, b.speedOffset);
    EXPECT_EQ(a.minLength, b.minLength);
    EXPECT_EQ(a.maxLength, b.maxLength);
    EXPECT_EQ(a.scoreStar1, b.scoreStar1);
    EXPECT_EQ(a.scoreStar2, b.scoreStar2);
    EXPECT_EQ(a.scoreStar3, b.scoreStar3);
    EXPECT_EQ(a.status, b.status);
    // Covers segments, groups, rows and notes through operator==; a failure says that they differ,
    // not where.
    EXPECT_TRUE(a.tracks == b.tracks);
}

class LevelFileTest : public LevelFileFixture {
protected:
    static LevelController* Session(DifficultMode difficulty) {
        // Level code finds the session without being handed it. A test keeps the pointer when it
        // changes the difficulty later or destroys the session.
        auto* session = engine::Object::Create("LevelController")->AddComponent<LevelController>();
        session->gameDifficultMode = difficulty;  // after its wake-up, which applies the default
        return session;
    }

    // A stage's level texts by difficulty, as the music hands them over.
    static const std::vector<std::string>* Stage(std::vector<std::string> texts) {
        // The list is indexed by difficulty: a normal session reads entry 1, a hard one entry 2.
        // The returned pointer reaches into the component, so it is valid only while the stage
        // object lives.
        auto* stage = engine::Object::Create("stage")->AddComponent<MapData>();
        stage->noteDatas = std::move(texts);
        return &stage->noteDatas;
    }

    // The name is pasted in unescaped, so it must not contain quotes or backslashes.
    static std::string Named(const std::string& songName) { return R"({"songName": ")" + songName + R"("})"; }
};

TEST_F(LevelFileTest, ShortKeysReadLikeLongKeys) {
    const LevelData longForm = LevelData::FromText("night", kLongLevel);
    ASSERT_TRUE(longForm.ok()) << longForm.error;
    const Json shortJson = ToShortKeys(Json::parse(kLongLevel));
    // If the renaming did nothing, the comparison below would pass without testing short keys at
    // all.
    ASSERT_TRUE(shortJson.contains("g1")) << "the fixture really is written short";
    ExpectSameLevel(LevelData::FromText("night", shortJson.dump()), longForm);

    // Short and long keys mixed in one file read the same too.
    Json mixed = Json::parse(kLongLevel);
    // Just singer and track_1 move to short keys while everything below them stays long, so the
    // reader has to accept either form name by name and not settle on one form per file.
    mixed["a1"] = mixed["singer"];
    mixed.erase("singer");
    mixed["g1"] = mixed["track_1"];
    mixed.erase("track_1");
    ExpectSameLevel(LevelData::FromText("night", mixed.dump()), longForm);
}

TEST_F(LevelFileTest, ValuesThatContainShortKeysStayAsWritten) {
    // Short keys have to be matched as whole keys, not replaced in the raw text: the number 1e1
    // contains e1, the short form of num_note, and the texts contain a1, e1, h1, o1 and f1. Read
    // correctly, 1e1 and 1E1 are both 10.
    const LevelData level = LevelData::FromText("k", R"({"a1": "Ka1", "songName": "e1 h1 o1", "g1": [
        {"speed": 1e1, "o1": [[{"b1": 1e1, "q1": "f1", "o1": [{"h1": 2, "b1": 1E1}]}]]}]})");
    ASSERT_TRUE(level.ok()) << level.error;
    EXPECT_EQ(level.singer, "Ka1");
    EXPECT_EQ(level.songName, "e1 h1 o1");
    ASSERT_EQ(level.tracks.size(), 1u);
    const ChartRow& row = level.tracks[0].notes.at(0).at(0);
    EXPECT_EQ(row.startTime, 10.0f);
    EXPECT_EQ(row.speed, 10.0f);
    EXPECT_EQ(row.noteTag, "\"f1\"");
    EXPECT_EQ(row.notes.at(0).startTime, 10.0f);
}

TEST_F(LevelFileTest, RecordHoldsTheFileAsWritten) {
    const LevelData level = LevelData::FromText("night", kLongLevel);
    ASSERT_TRUE(level.ok()) << level.error;
    EXPECT_EQ(level.id, "night");
    EXPECT_EQ(level.songName, "Night Drive");
    EXPECT_EQ(level.singer, "The Lanes");
    EXPECT_EQ(level.numNote, 5);
    EXPECT_EQ(level.bpm, 128);
    EXPECT_FLOAT_EQ(level.speedOffset, 0.5f);
    EXPECT_EQ(level.minLength, 2);
    EXPECT_EQ(level.maxLength, 9);
    // The top level of the file has no start_time; those of the segments do not leak into this
    // field.
    EXPECT_EQ(level.startTime, 0);
    ASSERT_EQ(level.tracks.size(), 2u);

    const ChartSegment& intro = level.tracks[0];
    EXPECT_EQ(intro.startTime, 0);
    EXPECT_EQ(intro.endTime, 10);
    EXPECT_FLOAT_EQ(intro.speed, 1.5f);
    EXPECT_EQ(intro.offsetTime, 3);
    // segment_name is kept as JSON of whatever shape it has: a table here, a plain text in the
    // second segment.
    EXPECT_EQ(intro.segmentName, Json::parse(R"({"part": "intro"})"));
    EXPECT_EQ(level.tracks[1].segmentName, "verse");
    ASSERT_EQ(intro.notes.size(), 2u);

    const ChartRow& first = intro.notes[0].at(0);
    EXPECT_EQ(first.num, 1);
    EXPECT_EQ(first.noteId, 2);
    EXPECT_TRUE(first.mustHitSection);
    // noteTag holds the JSON text, quotes included. An empty tag is therefore two quote characters
    // and differs from a missing note_tag, which gives an empty string. TagText() returns the bare
    // text.
    EXPECT_EQ(first.noteTag, "\"\"");
    EXPECT_EQ(first.TagText(), "");
    EXPECT_FLOAT_EQ(first.length, 0.25f);
    EXPECT_FLOAT_EQ(first.sizeY, 1.6f);
    EXPECT_FLOAT_EQ(first.startTime, 1.5f);
    EXPECT_FLOAT_EQ(first.speed, 1.5f) << "rows take their segment's speed";
    EXPECT_EQ(first.bpm, 0);
    ASSERT_EQ(first.notes.size(), 1u);
    // The arguments are note id, vol, start time, length, offset time and sub size. This note has
    // no offset_time, hence 0; the extra note below gives 7.
    EXPECT_EQ(first.notes[0], ChartNote(2, 0.8f, 1.5f, 0.25f, 0, 0.1f));
    ASSERT_EQ(first.extraNotes.size(), 1u);
    EXPECT_EQ(first.extraNotes[0], ChartNote(3, 1, 1.6f, 0, 7, 0));

    // A group written as a table keeps its members in the order of the text.
    const ChartGroup& table = intro.notes[1];
    ASSERT_EQ(table.size(), 2u);
    // z precedes a in the text, so sorting by key would swap these two rows.
    EXPECT_EQ(table[0].num, 2);
    EXPECT_EQ(table[0].noteTag, "\"boss\"");
    EXPECT_EQ(table[0].TagText(), "boss");
    EXPECT_EQ(table[0].bpm, 140);
    EXPECT_EQ(table[1].num, 3);
    EXPECT_EQ(table[1].noteTag, "") << "no note_tag: empty";
}

TEST_F(LevelFileTest, ValuesConvertByTheirText) {
    // Fractions are cut toward zero: -1.7 gives -1 and 2.9 gives 2. Numbers in quotes are read as
    // numbers. For mustHitSection, null, an empty text and "false" mean false, while "True" and
    // even "yes" mean true. note_tag keeps its JSON text, so 5 stays bare and "x" keeps its
    // quotes. Members absent from a row give 0, false or an empty text.
    struct Case {
        const char* row;
        int noteId;
        bool mustHit;
        float length;
        const char* tag;
    } cases[] = {
        {R"({"note_id": -1.7})", -1, false, 0, ""},
        {R"({"note_id": "150", "length": "0.5"})", 150, false, 0.5f, ""},
        {R"({"note_id": 2.9, "mustHitSection": "True"})", 2, true, 0, ""},
        {R"({"mustHitSection": "false"})", 0, false, 0, ""},
        {R"({"mustHitSection": "yes"})", 0, true, 0, ""},
        {R"({"mustHitSection": ""})", 0, false, 0, ""},
        {R"({"mustHitSection": null, "length": null})", 0, false, 0, ""},
        {R"({"note_tag": 5})", 0, false, 0, "5"},
        {R"({"note_tag": "x"})", 0, false, 0, "\"x\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const LevelData level =
            LevelData::FromText("v", std::string(R"({"track_1": [{"notes": [[)") + c.row + "]]}]}");
        ASSERT_TRUE(level.ok()) << level.error;
        const ChartRow& row = level.tracks.at(0).notes.at(0).at(0);
        EXPECT_EQ(row.noteId, c.noteId);
        EXPECT_EQ(row.mustHitSection, c.mustHit);
        EXPECT_FLOAT_EQ(row.length, c.length);
        EXPECT_EQ(row.noteTag, c.tag);
        EXPECT_TRUE(row.notes.empty());
    }
}

TEST_F(LevelFileTest, StarThresholdsComeFromTheFileOnlyWithTheFirstOne) {
    // score_star_1 decides for all three. Without it 10, 20 and 1000 apply, even where the file
    // gives 70 and 90 for the other two; with it, a missing second or third is 0 and not its
    // default.
    struct Case {
        const char* stars;
        int one, two, three;
    } cases[] = {
        {"", 10, 20, 1000},
        {R"("score_star_1": 50,)", 50, 0, 0},
        {R"("score_star_2": 70, "score_star_3": 90,)", 10, 20, 1000},
        {R"("score_star_1": 5, "score_star_2": 6, "score_star_3": 7,)", 5, 6, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        // A fragment that is not empty ends in a comma because bpm follows it.
        const LevelData level = LevelData::FromText("s", std::string("{") + c.stars + R"( "bpm": 1})");
        ASSERT_TRUE(level.ok());
        EXPECT_EQ(level.scoreStar1, c.one);
        EXPECT_EQ(level.scoreStar2, c.two);
        EXPECT_EQ(level.scoreStar3, c.three);
    }
    GameConstants::DEFAULT_SCORE_STAR_1 = 11;  // the defaults are the live constants
    EXPECT_EQ(LevelData::FromText("s", "{}").scoreStar1, 11);
}

TEST_F(LevelFileTest, EmptyPartsAreAcceptedAsTheyAre) {
    // The second segment has no notes member; the third has an empty list, an empty table and a
    // group with one empty row. Nothing is skipped: 3 segments and 3 groups remain, and the empty
    // row exists with no notes.
    const LevelData level = LevelData::FromText("e", R"({"track_1": [
        {"notes": []}, {}, {"notes": [[], {}, [{}]]}]})");
    ASSERT_TRUE(level.ok()) << level.error;
    ASSERT_EQ(level.tracks.size(), 3u);
    EXPECT_TRUE(level.tracks[0].notes.empty());
    EXPECT_TRUE(level.tracks[1].notes.empty());
    ASSERT_EQ(level.tracks[2].notes.size(), 3u);
    EXPECT_TRUE(level.tracks[2].notes[0].empty());
    EXPECT_TRUE(level.tracks[2].notes[1].empty());
    EXPECT_TRUE(level.tracks[2].notes[2].at(0).notes.empty());
    EXPECT_EQ(level.numNote, 0);
    EXPECT_TRUE(LevelData::FromText("e", "{}").tracks.empty());

    // A level made without reading has star scores of 0. The defaults come in with reading, even
    // of {}.
    const LevelData made;
    EXPECT_TRUE(made.ok());
    EXPECT_TRUE(made.tracks.empty());
    EXPECT_EQ(made.scoreStar1, 0);
}

TEST_F(LevelFileTest, BrokenTextReadsNothingAndSaysSo) {
    // The first two texts are not valid JSON; the last two are valid but not objects. In the cut
    // one bpm is there to be seen, yet it stays 0: no field is taken from a text that does not
    // parse as a whole.
    for (const char* text : {"", "{\"bpm\": 120,", "[1, 2]", "\"level\""}) {
        SCOPED_TRACE(text);
        LogCapture log;
        const LevelData level = LevelData::FromText("b", text);
        EXPECT_EQ(level.status, LevelData::Status::Broken);
        EXPECT_FALSE(level.error.empty());
        EXPECT_EQ(level.bpm, 0);
        EXPECT_TRUE(level.tracks.empty());
        // Exactly one, so the same failure must not be reported twice on its way up.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

TEST_F(LevelFileTest, PartlyReadFileKeepsWhatCameBeforeTheFault) {
    LogCapture log;
    // In the second segment the first group is fine and the second has "soon" where a number
    // belongs. A segment is kept whole or not at all, so the good group with start_time 2 is
    // dropped along with it.
    const LevelData level = LevelData::FromText("p", R"({"num_note": 9, "bpm": 120, "track_1": [
        {"speed": 1, "notes": [[{"start_time": 1, "notes": [{"note_id": 1}]}]]},
        {"speed": 1, "notes": [[{"start_time": 2}], [{"start_time": "soon"}]]}]})");
    EXPECT_EQ(level.status, LevelData::Status::Partial);
    EXPECT_FALSE(level.ok());
    EXPECT_NE(level.error.find("start_time"), std::string::npos) << level.error;
    EXPECT_TRUE(log.Contains(LogLevel::Error, level.error));
    EXPECT_EQ(level.numNote, 9);
    EXPECT_EQ(level.bpm, 120);
    ASSERT_EQ(level.tracks.size(), 1u) << "the segment that failed is not kept";
    EXPECT_EQ(level.tracks[0].notes.at(0).at(0).startTime, 1.0f);

    // A bad header value stops before the segments.
    const LevelData header = LevelData::FromText("p", R"({"num_note": 3, "bpm": "fast", "speed_offset": 2,
        "track_1": [{"notes": []}]})");
    // num_note is kept because it was read before bpm failed. speed_offset stays 0 although the
    // file gives 2, and the valid track_1 is not reached.
    EXPECT_EQ(header.status, LevelData::Status::Partial);
    EXPECT_EQ(header.numNote, 3);
    EXPECT_EQ(header.bpm, 0);
    EXPECT_EQ(header.speedOffset, 0);
    EXPECT_TRUE(header.tracks.empty());

    // The first six have the wrong shape one level deeper each time: segment list, segment, group,
    // row, note list, note. The last three have values that do not convert: 1e300 is beyond int,
    // true is not a number, and 1e99 is past the float maximum of about 3.4e38.
    struct Case {
        const char* text;
    } faults[] = {
        {R"({"track_1": {"notes": []}})"},
        {R"({"track_1": [5]})"},
        {R"({"track_1": [{"notes": [7]}]})"},
        {R"({"track_1": [{"notes": [[8]]}]})"},
        {R"({"track_1": [{"notes": [[{"notes": 3}]]}]})"},
        {R"({"track_1": [{"notes": [[{"notes": [[]]}]]}]})"},
        {R"({"bpm": 1e300})"},
        {R"({"bpm": true})"},
        {R"({"track_1": [{"notes": [[{"length": 1e99}]]}]})"},
    };
    for (const Case& c : faults) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LevelData::FromText("p", c.text).status, LevelData::Status::Partial);
    }
}

TEST_F(LevelFileTest, TextComesFromTheStageThenTheDataFolderThenTheAssets) {
    Session(DifficultMode::normal);
    // Sources are added from the weakest up, each holding a different song name, so the name read
    // tells which one won. Assets are looked up under Level/, data files directly in their folder.
    WriteAsset("Level/mysong.json", Named("asset"));
    EXPECT_EQ(LevelData("mysong", "mysong", nullptr).songName, "asset");

    WriteData("mysong.json", Named("data"));
    EXPECT_EQ(LevelData("mysong", "mysong", nullptr).songName, "data");
    EXPECT_EQ(LevelData("mysong", "mysong", Stage({})).songName, "data") << "a stage without texts";

    const auto* stage = Stage({Named("stage easy"), Named("stage normal")});
    EXPECT_EQ(LevelData("mysong", "mysong", stage).songName, "stage normal");

    LogCapture log;
    // The file name is logged even though the text comes from the stage.
    const LevelData logged("mysong", "mysong", stage);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Load file name mysong"));
}

TEST_F(LevelFileTest, StageWithoutTheDifficultysTextLeavesItToTheFiles) {
    Session(DifficultMode::hard);
    // Hard wants entry 2. A list of two does not reach it and an empty third text counts as
    // absent, so both fall through to the file. The stage's easy or normal text must not stand in
    // for the hard one.
    WriteData("mysong-hard.json", Named("hard file"));
    EXPECT_EQ(LevelData("mysong", "mysong-hard", Stage({Named("e"), Named("n")})).songName, "hard file");
    EXPECT_EQ(LevelData("mysong", "mysong-hard", Stage({Named("e"), Named("n"), ""})).songName, "hard file");
    EXPECT_EQ(LevelData("mysong", "mysong-hard", Stage({Named("e"), Named("n"), Named("h")})).songName, "h");
}

TEST_F(LevelFileTest, MissingOrRefusedNameIsAFailure) {
    Session(DifficultMode::normal);
    // This file exists, and Level/../x would lead to it once the path is simplified. Missing there
    // means that the name was refused, not that nothing was found.
    WriteData("x.json", Named("outside"));
    struct Case {
        const char* name;
    } cases[] = {{"nothere"}, {"../x"}, {"Level/../x"}, {"/etc/passwd"}, {""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const LevelData level("x", c.name, nullptr);
        EXPECT_EQ(level.status, LevelData::Status::Missing);
        EXPECT_TRUE(level.songName.empty());
        EXPECT_GE(log.Count(LogLevel::Error), 1);
    }
}

TEST_F(LevelFileTest, FileNamesFollowTheDifficulty) {
    // A file id that is not empty replaces the song id, then easy and hard add their suffix and
    // normal adds none: hard with file7 gives file7-hard.
    struct Case {
        DifficultMode difficulty;
        const char* fileId;
        const char* name;
    } cases[] = {
        {DifficultMode::normal, "", "mysong"},
        {DifficultMode::easy, "", "mysong-easy"},
        {DifficultMode::hard, "", "mysong-hard"},
        {DifficultMode::hard, "file7", "file7-hard"},
        {DifficultMode::normal, "file7", "file7"},
    };
    LevelController* session = Session(DifficultMode::normal);
    for (const Case& c : cases) {
        // The difficulty is taken from the live session at each call, so one session serves all
        // the cases.
        session->gameDifficultMode = c.difficulty;
        Song song("mysong", c.fileId, "", "", false, false, true, true);
        EXPECT_EQ(MusicController::LevelFileName(song), c.name);
    }
    EXPECT_EQ(LevelData::FileNameFor("a", 7), "a") << "any other value plays normal";

    // Without a session the normal name is read.
    engine::World::DestroyImmediate(session->object());
    EXPECT_EQ(MusicController::LevelFileName(Song("mysong", "", "", "", false, false, true, true)), "mysong");
}

TEST_F(LevelFileTest, ChartNoteConstructorsLeaveTheMarksClear) {
    // The longer forms add an offset time and then a sub size; the shortest leaves the offset at
    // 0.
    std::vector<ChartNote> notes = {ChartNote(1, 0.5f, 2, 3), ChartNote(1, 0.5f, 2, 3, 4), ChartNote(1, 0.5f, 2, 3, 4, 5),
                                    ChartNote()};
    EXPECT_EQ(notes[0].offsetTime, 0);
    EXPECT_EQ(notes[1].offsetTime, 4);
    EXPECT_EQ(notes[2].subSizeY, 5);
    for (ChartNote& n : notes) {
        EXPECT_FALSE(n.isSpawned || n.isTestSpawned);
        // Both marks are set first, so the check after Reset shows that it clears them and not
        // that they were never set.
        n.isSpawned = n.isTestSpawned = true;
        n.Reset();
        EXPECT_FALSE(n.isSpawned || n.isTestSpawned);
    }
}

}  // namespace
