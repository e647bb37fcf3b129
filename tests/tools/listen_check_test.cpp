/*
 * Tries the song generator's listening checks on sounds and level texts made by hand, then on a
 * whole rendered song. Small builders nest the JSON: a Row goes into group brackets, those into a
 * Segment, and that into a Level. The fixture composes one short score and sings it, and its tests
 * hold the onsets heard in the sound against the score's sung notes and the start times read back
 * from written levels. The checks are shown both to accept matching input and to report input
 * altered on purpose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/test_songs.h"
#include "tools/song_generator/chart_writer.h"
#include "tools/song_generator/composer.h"
#include "tools/song_generator/listen_check.h"
#include "tools/song_generator/voice_synth.h"

using namespace songgen;

namespace {

// Silence with a burst of `length` samples at each start.
std::vector<float> Bursts(size_t size, std::vector<std::pair<int64_t, int64_t>> bursts, float level = 0.5f) {
    std::vector<float> pcm(size, 0.0f);
    // The caller keeps each at + length within size. The sign flips from sample to sample but the
    // magnitude stays at level, so a burst crosses a lower threshold on its very first sample.
    for (auto [at, length] : bursts)
        for (int64_t i = 0; i < length; ++i) pcm[at + i] = (i % 2 ? -level : level);
    return pcm;
}

// num_note is fixed at 1, so a track with two notes is a ready-made count mismatch.
std::string Level(const std::string& track) {
    return R"({"songName": "S", "singer": "T", "num_note": 1, "bpm": 120, "speed_offset": 0, "min_length": 1,
 "max_length": 1, "score_star_1": 1, "score_star_2": 2, "score_star_3": 3, "track_1": )" + track + "}";
}

std::string Segment(const std::string& groups) {
    return R"([{"segment_name": "x", "start_time": 0, "end_time": 9, "speed": 1, "offset_time": 0, "notes": )" +
           groups + "}]";
}

std::string Row(double start, const std::string& noteStart = "") {
    // Row and note share one start text unless noteStart is given; Row(2.5, "2.6") makes a note
    // that parts from its row.
    const std::string t = FormatNumber(start, 6);
    return R"({"num": 1, "note_id": 1, "mustHitSection": true, "note_tag": "", "length": 0, "size_y": 1.6, "start_time": )" +
           t + R"(, "bpm": 0, "notes": [{"note_id": 1, "start_time": )" + (noteStart.empty() ? t : noteStart) +
           R"(, "vol": 1, "length": 0, "sub_size_y": 0}], "extra_notes": []})";
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

}  // namespace

TEST(ListenCheckTest, OnsetsAreSoundsAfterQuiet) {
    struct Case {
        const char* what;
        std::vector<float> pcm;
        std::vector<int64_t> onsets;
    } cases[] = {
        {"silence", Bursts(2000, {}), {}},
        {"one burst", Bursts(2000, {{1000, 50}}), {1000}},
        {"a sound from the first sample", Bursts(2000, {{0, 50}}), {0}},
        {"two bursts far apart", Bursts(3000, {{500, 50}, {1500, 50}}), {500, 1500}},
        {"a gap shorter than the quiet it takes is one sound", Bursts(3000, {{500, 50}, {600, 50}}), {500}},
        {"below the threshold is quiet", Bursts(3000, {{500, 50}}, 0.05f), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 200 samples of quiet must come before a new onset. Bursts at 500 and 600, 50 long, leave
        // a gap of only 50, from 550 to 600, so the second is not counted.
        EXPECT_EQ(FindOnsets(c.pcm, 0.1f, 200), c.onsets);
    }
}

TEST(ListenCheckTest, NotesMustSitWithinAMillisecondOfAnOnset) {
    // Onsets at 1 s and 2 s. One millisecond is 44.1 samples, so a note 44 samples off still
    // counts and one 45 off does not.
    const std::vector<int64_t> onsets = {44100, 88200};
    struct Case {
        double start;
        bool heard;
    } cases[] = {
        {1.0, true}, {2.0, true}, {1.0 + 44.0 / 44100, true}, {1.0 - 44.0 / 44100, true},
        {1.0 + 45.0 / 44100, false}, {1.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        LevelNote n;
        n.start = c.start;
        EXPECT_EQ(CheckNotesOnOnsets({n}, onsets).empty(), c.heard);
    }
    LevelNote n;
    n.start = 1.0;
    const auto none = CheckNotesOnOnsets({n}, {});
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0], "no sung onset within 1 ms of the note at 1.000000 s");
}

TEST(ListenCheckTest, LevelTextsAreReadAsTheGameWouldAndBadOnesSaySo) {
    const LevelRead good = ReadLevelNotes(Level(Segment("[[" + Row(2.5) + "]]")));
    ASSERT_TRUE(good.error.empty()) << good.error;
    ASSERT_EQ(good.notes.size(), 1u);
    EXPECT_DOUBLE_EQ(good.notes[0].start, 2.5);
    EXPECT_TRUE(good.notes[0].player);
    EXPECT_EQ(good.numNote, 1);

    // In the short key case, character 13 is the quote that opens the title's value, so the text
    // then begins {"songName": a1S".
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    } cases[] = {
        {"not JSON", "{\"songName\": ", "not valid JSON"},
        {"not an object", "[1]", "not a JSON object"},
        {"a short key", Level(Segment("[[" + Row(2.5) + "]]")).replace(13, 1, "a1"), "short key"},
        {"no title", "{\"singer\": \"x\"}", "\"songName\" is missing"},
        {"no tracks", R"({"songName": "S", "singer": "T", "num_note": 1, "bpm": 1, "speed_offset": 0, "min_length": 1,
 "max_length": 1, "score_star_1": 1, "score_star_2": 2, "score_star_3": 3})", "\"track_1\" is missing"},
        {"no star", "{\"songName\": \"S\", \"singer\": \"T\", \"num_note\": 1}", "\"bpm\" is missing"},
        {"an empty segment", Level(Segment("[]")), "a segment has no groups"},
        {"an empty group", Level(Segment("[[]]")), "a group is not a list of rows"},
        {"a row without its side", Level(Segment("[[{\"note_id\": 1}]]")), "a row lacks one of its keys"},
        {"a note apart from its row", Level(Segment("[[" + Row(2.5, "2.6") + "]]")), "does not start with its row"},
        {"rows out of order", Level(Segment("[[" + Row(2.5) + "], [" + Row(2.0) + "]]")), "out of time order"},
        {"the wrong count", Level(Segment("[[" + Row(2.5) + "], [" + Row(3.0) + "]]")), "\"num_note\" is 1 but the file has 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LevelRead read = ReadLevelNotes(c.text);
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    }
}

class RenderedVoicesTest : public ::testing::Test {
protected:
    // score_ is declared before voices_ and so is built first; RenderVoices reads it while voices_
    // is being initialised, and swapping the two fields would hand it an unbuilt score.
    RenderedVoicesTest() : score_(Compose(songgen_test::ShortSong())), voices_(RenderVoices(score_, 5)) {}
    Score score_;
    std::vector<float> voices_;
};

TEST_F(RenderedVoicesTest, EverySungNoteIsHeardAndEveryChartNoteSitsOnOne) {
    const std::vector<int64_t> onsets = FindVoiceOnsets(voices_);
    EXPECT_TRUE(CheckOnsetsAreSungNotes(score_, onsets).empty()) << Joined(CheckOnsetsAreSungNotes(score_, onsets));
    for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        SCOPED_TRACE(DifficultyName(d));
        // The chart goes out as level text and is read back, so what is compared is the time
        // written in the file, not the chart's own sample position.
        const LevelRead read = ReadLevelNotes(WriteLevel(LevelHeader{"S", "T", 120, 0}, score_, BuildChart(score_, d)));
        ASSERT_TRUE(read.error.empty()) << read.error;
        EXPECT_TRUE(CheckNotesOnOnsets(read.notes, onsets).empty());
    }
}

TEST_F(RenderedVoicesTest, AChartNoteTwoMillisecondsOffIsCaught) {
    Chart chart = BuildChart(score_, Difficulty::Normal);
    // 2 ms is twice the tolerance, about 88 samples. Just this row moves, so exactly one problem
    // is due, and it has to give the moved start with six decimals.
    chart.rows[3].start += SecondsToSamples(0.002);
    const LevelRead read = ReadLevelNotes(WriteLevel(LevelHeader{"S", "T", 120, 0}, score_, chart));
    const std::vector<std::string> problems = CheckNotesOnOnsets(read.notes, FindVoiceOnsets(voices_));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(FormatNumber(SamplesToSeconds(chart.rows[3].start), 6)), std::string::npos);
}

TEST_F(RenderedVoicesTest, ASilentOrExtraNoteIsCaught) {
    // With a note taken out, one onset has no note to explain it; with a note added 0.7 s after
    // the last one, a note has no onset.
    Score fewer = score_;
    fewer.voice.erase(fewer.voice.begin() + 2);
    EXPECT_FALSE(CheckOnsetsAreSungNotes(fewer, FindVoiceOnsets(voices_)).empty());
    Score more = score_;
    VoiceNote extra = more.voice.back();
    extra.start += SecondsToSamples(0.7);
    more.voice.push_back(extra);
    EXPECT_FALSE(CheckOnsetsAreSungNotes(more, FindVoiceOnsets(voices_)).empty());
}

TEST_F(RenderedVoicesTest, ADecodedTrackIsCheckedForAnyShift) {
    std::vector<int64_t> starts;
    for (const VoiceNote& n : score_.voice) starts.push_back(n.start);
    EXPECT_TRUE(CheckSameTiming(starts, voices_, voices_).empty());
    auto shifted = [&](int64_t by) {
        // Moves the sound later by that many samples: the head is silent, the tail that no longer
        // fits is dropped and the length stays the same. The shift must not be negative.
        std::vector<float> out(voices_.size(), 0.0f);
        for (size_t i = 0; i + by < out.size(); ++i) out[i + by] = voices_[i];
        return out;
    };
    // An encoder delay left in (1105 samples) shows at the first notes; a small slip at every note.
    const auto delayed = CheckSameTiming(starts, voices_, shifted(1105));
    ASSERT_FALSE(delayed.empty());
    EXPECT_NE(delayed[0].find("plays 1105 samples off"), std::string::npos) << delayed[0];
    // 80 samples is about 1.8 ms and is reported once for each note; 20 samples, about 0.45 ms, is
    // let through.
    EXPECT_EQ(CheckSameTiming(starts, voices_, shifted(80)).size(), starts.size());
    EXPECT_TRUE(CheckSameTiming(starts, voices_, shifted(20)).empty());
}
