/*
 * Checks how a composed score is turned into a chart that can be played. Scores written by hand,
 * with notes at known seconds, go through SelectNotes and BuildChart to pin down thinning, holds,
 * lanes and chords, and a good chart is then spoiled one way at a time to see that CheckPlayable
 * reports it. Later tests compose whole songs, mostly the shipped ones, and compare tempo, notes
 * per second and holds between difficulties and weeks. Times are written in seconds here but kept
 * in samples by the score and the chart, so most comparisons convert and allow a small tolerance.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/tools/test_songs.h"
#include "tools/song_generator/chart.h"
#include "tools/song_generator/composer.h"

using namespace songgen;
using songgen_test::HandNote;
using songgen_test::HandScore;

namespace {

// SelectNotes returns indexes into score.voice, so they mean something only together with the
// score they came from.
std::vector<double> KeptTimes(const Score& score, Difficulty d) {
    std::vector<double> times;
    for (int i : SelectNotes(score, d)) times.push_back(SamplesToSeconds(score.voice[i].start));
    return times;
}

// Matches part of a problem's text, so a test fixes the telling words and leaves the rest of the
// message free. An empty list mentions nothing.
bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
    for (const std::string& p : problems)
        if (p.find(text) != std::string::npos) return true;
    return false;
}

// Puts one problem on each line for the failure output.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

}  // namespace

// At 120 bpm: easy keeps notes 0.75 s apart on the beats, normal 0.17 s apart
// up to the off-beats, hard 0.1 s apart, everything.
TEST(ChartTest, ThinningKeepsStrongNotesFirstAndSpacesThemByDifficulty) {
    using A = Accent;
    // The cases show that strength is settled before time order. In the first, the downbeats at
    // 4.0, 5.0 and 6.0 stay, and the beat at 4.5 goes because it is 0.5 s from a kept note where
    // easy wants 0.75 s. On normal the off-beat at 4.9 is 0.1 s before the downbeat at 5.0, under
    // 0.17 s; picking from left to right would have kept 4.9 and lost 5.0. The pair 4.0 and 4.75
    // shows that a gap of exactly 0.75 s is enough.
    struct Case {
        const char* what;
        std::vector<std::pair<double, Accent>> notes;
        Difficulty difficulty;
        // Start times in seconds, in time order and not in the order of strength.
        std::vector<double> kept;
    } cases[] = {
        {"easy: beats 1 and 3 win over 2 and 4 when they are too close",
         {{4.0, A::Downbeat}, {4.5, A::Beat}, {5.0, A::Downbeat}, {5.5, A::Beat}, {6.0, A::Downbeat}},
         Difficulty::Easy,
         {4.0, 5.0, 6.0}},
        {"easy: no off-beats and no fills",
         {{4.0, A::Downbeat}, {4.25, A::Offbeat}, {4.875, A::Fill}, {6.0, A::Beat}},
         Difficulty::Easy,
         {4.0, 6.0}},
        {"easy: a lone beat far enough from the others stays",
         {{4.0, A::Downbeat}, {4.75, A::Beat}},
         Difficulty::Easy,
         {4.0, 4.75}},
        {"normal: the melody up to the off-beats",
         {{4.0, A::Downbeat}, {4.25, A::Offbeat}, {4.5, A::Beat}, {4.625, A::Fill}, {4.75, A::Offbeat}, {5.0, A::Downbeat}},
         Difficulty::Normal,
         {4.0, 4.25, 4.5, 4.75, 5.0}},
        {"normal: an off-beat just before a downbeat gives way to it",
         {{4.0, A::Downbeat}, {4.9, A::Offbeat}, {5.0, A::Downbeat}},
         Difficulty::Normal,
         {4.0, 5.0}},
        {"hard: every sung note 0.1 s apart",
         {{4.0, A::Downbeat}, {4.25, A::Offbeat}, {4.5, A::Beat}, {4.625, A::Fill}, {4.75, A::Offbeat}, {4.9, A::Fill},
          {5.0, A::Downbeat}},
         Difficulty::Hard,
         {4.0, 4.25, 4.5, 4.625, 4.75, 4.9, 5.0}},
        {"hard: a grace note closer than 0.1 s is left to the voice",
         {{4.0, A::Downbeat}, {4.95, A::Fill}, {5.0, A::Downbeat}},
         Difficulty::Hard,
         {4.0, 5.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Score score = HandScore({});
        // A one-note score is built just to turn a time and an accent into a voice note; only that
        // note is taken from it.
        for (auto [at, accent] : c.notes) score.voice.push_back(HandScore({{at, accent}}).voice[0]);
        const std::vector<double> kept = KeptTimes(score, c.difficulty);
        // Stops on a different count, because the loop below indexes both lists together.
        ASSERT_EQ(kept.size(), c.kept.size());
        // The times have been through samples and back, so they are not compared exactly.
        for (size_t i = 0; i < kept.size(); ++i) EXPECT_NEAR(kept[i], c.kept[i], 1e-4);
    }
}

// A note is held as long as it is sung, let go 0.2 s before the next note,
// and long only from the difficulty's threshold (easy 0.75 s, normal 0.55 s,
// hard 0.5 s); easy holds at most one note a turn.
TEST(ChartTest, LongNotesFollowTheSungLengthAndTheDifficulty) {
    // Worked through: a note at 4.0 sung for 1.0 s with the next at 4.9 must end by 4.7, which
    // leaves 0.7 s. That is a hold on normal, where 0.55 s is enough, and a tap on easy, which
    // wants 0.75 s. In the same way 0.9 s sung at 4.0 before a note at 5.0 becomes 0.8 s on
    // normal, while on easy it becomes a tap, because the 1.2 s note in the same turn is longer.
    struct Case {
        const char* what;
        // The list only refers to an array that lives as long as cases does; a Case copied out of
        // this test would be left pointing at nothing.
        std::initializer_list<HandNote> notes;
        Difficulty difficulty;
        // One length in seconds for each chart row, 0 for a tap. This needs one row for each sung
        // note, which is why the hard case ends on a Beat: a downbeat tap with room around it
        // would get a second row there.
        std::vector<double> lengths;
    } cases[] = {
        {"held as sung", {{4.0, Accent::Downbeat, 1.0}, {6.0}}, Difficulty::Normal, {1.0, 0}},
        {"let go before the next note", {{4.0, Accent::Downbeat, 1.0}, {4.9}}, Difficulty::Normal, {0.7, 0}},
        {"too short once let go: a tap on easy", {{4.0, Accent::Downbeat, 1.0}, {4.9}}, Difficulty::Easy, {0, 0}},
        {"0.5 s is a tap on normal", {{4.0, Accent::Downbeat, 0.5}, {6.0}}, Difficulty::Normal, {0, 0}},
        {"and long on hard", {{4.0, Accent::Downbeat, 0.5}, {6.0, Accent::Beat}}, Difficulty::Hard, {0.5, 0}},
        {"the last note of a song holds its whole length", {{4.0, Accent::Downbeat, 1.2}}, Difficulty::Normal, {1.2}},
        {"easy holds only the longest note of a turn",
         {{4.0, Accent::Downbeat, 0.9}, {5.0, Accent::Downbeat, 1.2}, {7.0, Accent::Downbeat, 0.1}},
         Difficulty::Easy,
         {0, 1.2, 0}},
        {"one long note in each turn on easy",
         {{4.0, Accent::Downbeat, 0.9, 0, 0}, {5.0, Accent::Downbeat, 1.2, 0, 0}, {8.0, Accent::Downbeat, 0.8, 0, 1},
          {10.0, Accent::Downbeat, 0.9, 0, 1}},
         Difficulty::Easy,
         {0, 1.2, 0, 0.9}},
        {"normal holds them all",
         {{4.0, Accent::Downbeat, 0.9}, {5.0, Accent::Downbeat, 1.2}, {7.0, Accent::Downbeat, 0.1}},
         Difficulty::Normal,
         {0.8, 1.2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The 2 is the number of turns; a case that names no turn for its notes leaves the second
        // one empty.
        const Chart chart = BuildChart(HandScore(c.notes, 2), c.difficulty);
        ASSERT_EQ(chart.rows.size(), c.lengths.size());
        for (size_t i = 0; i < c.lengths.size(); ++i)
            EXPECT_NEAR(SamplesToSeconds(chart.rows[i].length), c.lengths[i], 1e-4) << "row " << i;
    }
}

TEST(ChartTest, LanesRiseWithThePitchAndSpreadOverATurn) {
    // Eight notes half a second apart: a rising line walks the lanes left to right, a falling one back.
    std::vector<HandNote> rising, falling;
    for (int i = 0; i < 8; ++i) {
        // Notes of 0.1 s stay taps, and half a second between them is well over normal's spacing,
        // so all eight reach the chart.
        rising.push_back({4.0 + 0.5 * i, Accent::Downbeat, 0.1, i});
        falling.push_back({4.0 + 0.5 * i, Accent::Downbeat, 0.1, 7 - i});
    }
    auto lanes = [](const std::vector<HandNote>& notes) {
        Score score = HandScore({});
        for (const HandNote& h : notes) score.voice.push_back(HandScore({h}).voice[0]);
        std::vector<int> out;
        // Normal and not hard, since hard would add second lanes to these downbeat taps and the
        // list would no longer have one lane for each note.
        for (const ChartRow& r : BuildChart(score, Difficulty::Normal).rows) out.push_back(r.lane);
        return out;
    };
    // Eight pitches share four lanes, two to a lane: 0 and 1 in lane 0, 2 and 3 in lane 1, up to 6
    // and 7 in lane 3. The falling line gives the mirror image, so the lane follows the pitch and
    // not the place in the turn.
    EXPECT_EQ(lanes(rising), (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(lanes(falling), (std::vector<int>{3, 3, 2, 2, 1, 1, 0, 0}));
}

TEST(ChartTest, ARepeatedPitchMovesOverRatherThanCrowdOneLane) {
    // Same pitch every 0.15 s: hard keeps them all, and no lane gets two within 0.2 s.
    Score score = HandScore({});
    // Off-beats get no second lane on hard, so twelve notes must give exactly twelve rows.
    // Neighbours 0.15 s apart may not share a lane, but every other note, 0.3 s apart, may.
    for (int i = 0; i < 12; ++i) score.voice.push_back(HandScore({{4.0 + 0.15 * i, Accent::Offbeat}}).voice[0]);
    const Chart chart = BuildChart(score, Difficulty::Hard);
    ASSERT_EQ(chart.rows.size(), 12u);
    std::map<int, double> last;
    for (const ChartRow& r : chart.rows) {
        const double t = SamplesToSeconds(r.start);
        // The first note in a lane has no earlier one to be measured against.
        if (last.count(r.lane)) {
            EXPECT_GE(t - last[r.lane], 0.2 - 1e-6) << "lane " << r.lane << " at " << t;
        }
        last[r.lane] = t;
    }
}

TEST(ChartTest, HardAddsASecondLaneOnRoomyDownbeatTapsOnly) {
    // Only the note at 4.0 is a downbeat, a tap and free of close neighbours. The downbeat at 7.0
    // gets no second lane because another note follows 0.1 s later.
    const Score score = HandScore({{4.0, Accent::Downbeat},
                                   {5.0, Accent::Downbeat, 1.0},  // long: no chord
                                   {6.5, Accent::Beat},           // not a downbeat
                                   {7.0, Accent::Downbeat},       // roomy
                                   {7.1, Accent::Fill}});         // too close behind the one before
    for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        SCOPED_TRACE(DifficultyName(d));
        const Chart chart = BuildChart(score, d);
        // The two rows of a chord start on the same sample, so grouping by the exact start finds
        // them. Holding lanes in a set means that only different lanes count as a chord.
        std::map<int64_t, std::set<int>> lanesAt;
        for (const ChartRow& r : chart.rows) lanesAt[r.start].insert(r.lane);
        std::vector<double> chords;
        for (const auto& [start, lanes] : lanesAt)
            if (lanes.size() > 1) chords.push_back(SamplesToSeconds(start));
        if (d == Difficulty::Hard) {
            ASSERT_EQ(chords.size(), 1u);
            EXPECT_NEAR(chords[0], 4.0, 1e-6);
        } else {
            EXPECT_TRUE(chords.empty());
        }
        for (const auto& [start, lanes] : lanesAt) EXPECT_LE(lanes.size(), 2u);
    }
}

TEST(ChartTest, TheChecksCatchChartsThatCannotBePlayedOrAreWrong) {
    // The changes below pick rows by number and rely on this layout: normal keeps all five notes,
    // rows 0 to 2 are the opponent's turn, rows 3 and 4 the player's, and row 1 is the only hold.
    // It is sung from 5.0 to 6.4 s but let go at 6.3, 0.2 s before the note at 6.5, so its length
    // in the chart is 1.3 s.
    const Score score = HandScore({{4.0, Accent::Downbeat, 0.2, 0, 0},
                                   {5.0, Accent::Downbeat, 1.4, 1, 0},
                                   {6.5, Accent::Downbeat, 0.2, 2, 0},
                                   {8.0, Accent::Downbeat, 0.2, 0, 1},
                                   {9.0, Accent::Downbeat, 0.2, 1, 1}},
                                  2);
    const Chart good = BuildChart(score, Difficulty::Normal);
    // The unchanged chart must have no problems, or one found below could not be put down to the
    // change.
    ASSERT_TRUE(CheckPlayable(score, good).empty()) << Joined(CheckPlayable(score, good));

    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas can capture nothing and work only on the chart
        // they are given.
        void (*change)(Chart&);
        const char* problem;
    } cases[] = {
        {"no notes", [](Chart& c) { c.rows.clear(); }, "the chart has no notes"},
        {"a lane out of range", [](Chart& c) { c.rows[0].lane = 4; }, "has lane 4"},
        {"a note off its sung note", [](Chart& c) { c.rows[0].start += 1; }, "does not start on its sung note"},
        {"held longer than sung", [](Chart& c) { c.rows[1].length += SecondsToSamples(0.2); }, "outlasts its sung note"},
        {"a hold too short", [](Chart& c) { c.rows[1].length = SecondsToSamples(0.3); }, "too short to hold"},
        {"a note on the wrong side", [](Chart& c) { c.rows[0].side = Side::Player; }, "other side from its singer"},
        {"two at once on normal", [](Chart& c) {
             ChartRow extra = c.rows[0];
             // The next lane, going round from 3 to 0, so the added note stays in range and its
             // fault is only that it sounds together with row 0.
             extra.lane = (extra.lane + 1) % 4;
             c.rows.insert(c.rows.begin() + 1, extra);
         }, "two notes at once"},
        {"out of order", [](Chart& c) { std::swap(c.rows[2], c.rows[3]); }, "out of order"},
        {"a note right after a hold in its lane", [](Chart& c) {
             c.rows[1].length = SecondsToSamples(1.4);  // held to 6.4 s, the next note at 6.5 s
             c.rows[2].lane = c.rows[1].lane;
         }, "right after a long one"},
        {"no time to let go of a hold", [](Chart& c) { c.rows[1].length = SecondsToSamples(1.4); },
         "before it can be let go"},
        {"an opponent note straight after the player's turn", [](Chart& c) {
             c.rows[3].side = Side::Player;  // the player's note now ends at 8.0 s...
             c.rows[4].side = Side::Opponent;  // ...and the opponent's starts a second later: fine
             // Moves row 4 from 9.0 to 8.3 s, 0.3 s behind the player's note.
             c.rows[4].start = c.rows[3].start + SecondsToSamples(0.3);
         }, "too soon after the player's turn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils its own copy, so changes do not add up.
        Chart chart = good;
        c.change(chart);
        const std::vector<std::string> problems = CheckPlayable(score, chart);
        // A change may break several rules at once: moving row 4 also takes it off its sung note.
        // The wanted problem is therefore looked for among all that are reported.
        EXPECT_TRUE(Mentions(problems, c.problem)) << Joined(problems);
    }
}

TEST(ChartTest, TheChecksWantTimeBeforeTheFirstNoteAndAfterTheLast) {
    // The first note comes after only 1.5 s.
    const Score early = HandScore({{1.5}, {6.0}});
    EXPECT_TRUE(Mentions(CheckPlayable(early, BuildChart(early, Difficulty::Hard)), "leaves no time to get ready"));
    Score late = HandScore({{4.0}, {6.0, Accent::Downbeat, 2.0}});
    // The last note is sung from 6.0 to 8.0 s, so an end at 10.5 leaves 2.5 s after it, which must
    // be reported as too little.
    late.totalSamples = SecondsToSamples(10.5);
    EXPECT_TRUE(Mentions(CheckPlayable(late, BuildChart(late, Difficulty::Hard)), "too close to the end of the song"));
    // Two turns are asked for, but both notes fall in the first, so the second stays silent.
    const Score silentTurn = HandScore({{4.0}, {5.0}}, 2);
    EXPECT_TRUE(Mentions(CheckPlayable(silentTurn, BuildChart(silentTurn, Difficulty::Hard)), "turn 2 has no notes"));
}

TEST(ChartTest, EveryShippedSongIsPlayableAtEveryDifficultyAndGrowsInDensity) {
    for (const std::string& file : songgen_test::ShippedSongFiles()) {
        SCOPED_TRACE(file);
        const DescriptionRead read = ReadDescriptionFile(file);
        ASSERT_TRUE(read.ok()) << read.error;
        // Composed once for each song, so the three charts differ by difficulty alone.
        const Score score = Compose(read.song);
        // Starts at 0, so easy needs at least one note, normal more than easy and hard more than
        // normal.
        size_t previous = 0;
        for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
            SCOPED_TRACE(DifficultyName(d));
            const Chart chart = BuildChart(score, d);
            EXPECT_TRUE(CheckPlayable(score, chart).empty()) << Joined(CheckPlayable(score, chart));
            EXPECT_GT(chart.rows.size(), previous);
            previous = chart.rows.size();
            int longs = 0;
            // The comparison counts as 1 or 0, so this adds up the rows that are held.
            for (const ChartRow& r : chart.rows) longs += r.length > 0;
            EXPECT_GT(longs, 0) << "every difficulty has something to hold";
        }
        // The easy chart holds fewer notes than the normal one.
        auto longs = [&](Difficulty d) {
            int n = 0;
            for (const ChartRow& r : BuildChart(score, d).rows) n += r.length > 0;
            return n;
        };
        EXPECT_LT(longs(Difficulty::Easy), longs(Difficulty::Normal));
    }
}

TEST(ChartTest, TheFirstWeekRisesInTempoAndDensity) {
    // The order of the files is what is tested: each song must beat the one before it in tempo and
    // in density.
    const char* week[] = {"tools/songs/week1-porch-lights.json", "tools/songs/week1-paper-boats.json",
                          "tools/songs/week1-night-drive.json"};
    int bpm = 0;
    double density[3] = {0, 0, 0};
    for (const char* file : week) {
        SCOPED_TRACE(file);
        const DescriptionRead read = ReadDescriptionFile(file);
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_GT(read.song.bpm, bpm);
        bpm = read.song.bpm;
        const Score score = Compose(read.song);
        double now[3];
        int k = 0;
        // Notes for each second of the song, so a longer song does not pass as a denser one. The
        // results are stored as easy, normal, hard, the order that the loop below reads back.
        for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard})
            now[k++] = BuildChart(score, d).rows.size() / read.song.length;
        for (int i = 0; i < 3; ++i) {
            // Each difficulty is compared with the same difficulty of the song before; the first
            // song is measured against 0.
            EXPECT_GT(now[i], density[i]) << DifficultyName(Difficulty(i));
            density[i] = now[i];
        }
    }
}

// At speed a bar of eighths has nothing long enough to hold on easy; "long_notes" sings some bars as one
// long note from the downbeat, so every difficulty gets its holds, and leaves other songs as they were.
TEST(ChartTest, LongNotesGiveAFastSongSomethingToHoldAtEveryDifficulty) {
    SongDescription song = songgen_test::ShortSong(3);
    song.style = Style::Electro;
    // At 176 bpm a beat lasts 60 / 176 = 0.34 s and an eighth 0.17 s, far below the 0.75 s easy
    // wants for a hold. A note of three beats lasts 1.02 s and passes on every difficulty.
    song.bpm = 176;
    song.length = 30;
    song.density = 0.9;
    song.sections = {{Side::Opponent, 8}, {Side::Player, 8}};
    auto longs = [](const Score& score, Difficulty d) {
        int n = 0;
        for (const ChartRow& r : BuildChart(score, d).rows) n += r.length > 0;
        return n;
    };
    auto wholeBarCalls = [](const Score& score) {
        int n = 0;
        // Counts notes that start exactly on a bar line and last exactly three beats, the shape
        // that long_notes is expected to add.
        for (const VoiceNote& v : score.voice) n += v.tick % kTicksPerBar == 0 && v.ticks == 3 * kTicksPerBeat;
        return n;
    };
    const Score plain = Compose(song);
    // Without the option there must be no such note and nothing to hold on easy; otherwise the
    // counts after it is set would prove nothing.
    EXPECT_EQ(wholeBarCalls(plain), 0);
    EXPECT_EQ(longs(plain, Difficulty::Easy), 0);
    song.longNotes = true;
    const Score held = Compose(song);
    EXPECT_GT(wholeBarCalls(held), 0);
    // Each section has 8 bars, so this stays under a third of them. The division drops the
    // remainder: two sections give 16 / 3 = 5, so at most 4 such notes.
    EXPECT_LT(wholeBarCalls(held), static_cast<int>(held.sections.size()) * 8 / 3);  // some bars, not most
    for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        EXPECT_GT(longs(held, d), 0) << DifficultyName(d);
        EXPECT_TRUE(CheckPlayable(held, BuildChart(held, d)).empty()) << DifficultyName(d);
    }
}

// From the second week on, each story week has two songs of 50 to 70 s in its own pair of styles, and
// each week is faster, and denser at every difficulty, than the week before it.
TEST(ChartTest, TheStoryWeeksRiseInTempoAndDensityWeekByWeek) {
    // The numbers are averages over the week's songs and are built up from 0 while the songs are
    // gone through.
    struct Week {
        std::vector<SongDescription> songs;
        double bpm = 0, density[3] = {0, 0, 0};
    };
    std::map<int, Week> weeks;
    for (const std::string& file : songgen_test::ShippedSongFiles()) {
        const DescriptionRead read = ReadDescriptionFile(file);
        ASSERT_TRUE(read.ok()) << read.error;
        int week = 0;
        // An id without a number after "week", such as the tutorial's, is passed over, and so is
        // week 1, which has a test of its own.
        if (std::sscanf(read.song.id.c_str(), "week%d-", &week) != 1 || week < 2) continue;
        weeks[week].songs.push_back(read.song);
    }
    // Nine different whole numbers, the smallest 2 and the largest 10, leave no room for a missing
    // week.
    ASSERT_EQ(weeks.size(), 9u);  // weeks 2 to 10
    EXPECT_EQ(weeks.begin()->first, 2);
    EXPECT_EQ(weeks.rbegin()->first, 10);
    std::set<Style> styles;
    const Week* before = nullptr;
    for (auto& [number, week] : weeks) {
        SCOPED_TRACE("week " + std::to_string(number));
        // Must hold before going on: both songs are indexed below, and the averages divide by two.
        ASSERT_EQ(week.songs.size(), 2u);
        EXPECT_NE(week.songs[0].style, week.songs[1].style);
        for (const SongDescription& song : week.songs) {
            SCOPED_TRACE(song.id);
            EXPECT_GE(song.length, 50);
            EXPECT_LE(song.length, 70);
            styles.insert(song.style);
            // Half of each song's tempo, so 120 and 130 bpm add up to 125. Dividing by 2.0 keeps
            // the half of an odd tempo.
            week.bpm += song.bpm / 2.0;
            const Score score = Compose(song);
            for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard})
                week.density[static_cast<int>(d)] += BuildChart(score, d).rows.size() / song.length / 2;
        }
        // The first week in the map has nothing before it to be compared with.
        if (before) {
            EXPECT_GT(week.bpm, before->bpm);
            for (int d = 0; d < 3; ++d) EXPECT_GT(week.density[d], before->density[d]) << DifficultyName(Difficulty(d));
        }
        // The map gets no new entries in this loop, so the pointer stays good for the next round.
        before = &week;
    }
    EXPECT_GE(styles.size(), 6u);
}

TEST(ChartTest, TheTutorialIsSlowAndTheOpponentLeadsEveryTurn) {
    const DescriptionRead read = ReadDescriptionFile("tools/songs/tutorial.json");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.song.id, "tutorial");
    EXPECT_LE(read.song.bpm, 100);
    // Anything from 40 to 50 s will do.
    EXPECT_NEAR(read.song.length, 45, 5);
    const Score score = Compose(read.song);
    // With "echo" the player's turn is the opponent's, note for note, an octave up, in the same lanes.
    for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        SCOPED_TRACE(DifficultyName(d));
        const Chart chart = BuildChart(score, d);
        // The pointers lead into chart.rows, which is not changed while they are in use.
        std::map<int, std::vector<const ChartRow*>> byTurn;
        for (const ChartRow& r : chart.rows) byTurn[r.section].push_back(&r);
        // Goes through the turns in pairs, a call and its answer; a last turn without a partner is
        // left out.
        for (size_t s = 0; s + 1 < score.sections.size(); s += 2) {
            ASSERT_EQ(score.sections[s].side, Side::Opponent);
            // A turn without rows gets an empty list here. Adding the answer's entry next does not
            // move this one, since a map's elements stay where they are.
            const auto& call = byTurn[static_cast<int>(s)];
            const auto& answer = byTurn[static_cast<int>(s + 1)];
            ASSERT_EQ(call.size(), answer.size());
            // The distance in samples between the two turns' starts. Each answering note must lie
            // exactly this far behind its call, so no tolerance is needed.
            const int64_t shift = score.sections[s + 1].start - score.sections[s].start;
            for (size_t i = 0; i < call.size(); ++i) {
                EXPECT_EQ(answer[i]->start - call[i]->start, shift);
                EXPECT_EQ(answer[i]->lane, call[i]->lane);
                EXPECT_EQ(answer[i]->length, call[i]->length);
                // A row's note is its index in score.voice, and 12 semitones make the octave.
                EXPECT_EQ(score.voice[answer[i]->note].pitch, score.voice[call[i]->note].pitch + 12);
            }
        }
    }
}
