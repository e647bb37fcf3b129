// A custom song's data from the analysis of audio: the onsets' lengths and the
// tempo every beat carries, and on our own songs' instrumental tracks, notes
// where the song generator put the chart's notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/beat_analyser.h"
#include "engine/resources/resources.h"
#include "music/rhythm_data.h"
#include "tests/support/engine_fixture.h"

namespace {

class RhythmDataTest : public testing_support::EngineTest {};

// The note times of a level file (both sides), with its tempo.
struct LevelNotes {
    std::vector<double> times;
    double bpm = 0;
};

LevelNotes ReadLevel(const std::string& path) {
    std::ifstream in(path);
    const engine::Json level = engine::Json::parse(in);
    LevelNotes out;
    out.bpm = level["bpm"].get<double>();
    for (const auto& segment : level["track_1"])
        for (const auto& group : segment["notes"])
            for (const auto& row : group)
                for (const auto& note : row["notes"]) out.times.push_back(note["start_time"].get<double>());
    std::sort(out.times.begin(), out.times.end());
    out.times.erase(std::unique(out.times.begin(), out.times.end()), out.times.end());
    return out;
}

double Nearest(const std::vector<RhythmData::Onset>& onsets, double t) {
    double best = 1e9;
    for (const auto& o : onsets) best = std::min(best, std::fabs(o.time - t));
    return best;
}

}  // namespace

TEST_F(RhythmDataTest, OurInstrumentalsGiveNotesWhereTheGeneratorPutTheChartsNotes) {
    // A stretch of each is enough, and keeps the test short.
    constexpr double kStretch = 30;
    // The tracker takes some fast songs at a slower metre: two beats of three, or every other beat.
    const struct {
        const char* song;
        double metre;
    } cases[] = {{"week1-night-drive", 1}, {"week4-overclock", 2.0 / 3}, {"week8-full-throttle", 0.5}};
    for (const auto& [song, metre] : cases) {
        SCOPED_TRACE(song);
        const std::string root = testing_support::AssetsDir();
        engine::BeatAnalyser analysis;
        std::string error;
        ASSERT_TRUE(analysis.RunAll(root + "/MusicData/" + song + "_Inst.mp3", error, kStretch)) << error;
        const RhythmData data = RhythmData::FromAnalysis(analysis, kStretch);
        const LevelNotes level = ReadLevel(root + "/Level/" + song + ".json");
        int placed = 0, matched = 0;
        for (double t : level.times) {
            if (t > kStretch - 0.1) break;
            ++placed;
            matched += Nearest(data.onsets, t) <= 0.03;
        }
        ASSERT_GT(placed, 20);
        EXPECT_GE(matched, placed * 8 / 10) << matched << " of " << placed << " notes";
        // Not a note at every hop either: the drums and the bass add some, no more.
        EXPECT_LE(data.onsets.size(), static_cast<size_t>(placed) * 3);
        ASSERT_FALSE(data.beats.empty());
        EXPECT_NEAR(data.beats.front().bpm, level.bpm * metre, 0.5);
    }
}

TEST_F(RhythmDataTest, OnsetsLastToTheNextAndEveryBeatCarriesTheSongsTempo) {
    engine::BeatAnalyser analysis;
    std::string error;
    ASSERT_TRUE(analysis.RunAll(testing_support::AssetsDir() + "/MusicData/enginetest_Inst.mp3", error)) << error;
    ASSERT_GE(analysis.onsets().size(), 3u);
    const double length = 8;
    const RhythmData data = RhythmData::FromAnalysis(analysis, length);
    ASSERT_EQ(data.onsets.size(), analysis.onsets().size());
    for (size_t i = 0; i + 1 < data.onsets.size(); ++i) {
        EXPECT_NEAR(data.onsets[i].length, data.onsets[i + 1].time - data.onsets[i].time, 1e-4);
        EXPECT_EQ(data.onsets[i].strength, analysis.onsets()[i].strength);
    }
    EXPECT_NEAR(data.onsets.back().length, length - data.onsets.back().time, 1e-4);
    ASSERT_EQ(data.beats.size(), analysis.beats().size());
    for (const auto& b : data.beats) EXPECT_EQ(b.bpm, analysis.bpm());
}
