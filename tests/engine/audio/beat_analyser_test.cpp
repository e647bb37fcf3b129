#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/beat_analyser.h"
#include "tests/engine/audio/audio_test_clips.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Clicks of decaying noise at a steady tempo, after a lead-in, over a faint hiss as any recording has.
std::vector<int16_t> ClickTrack(double bpm, double leadIn, double seconds, int rate) {
    std::vector<int16_t> pcm(static_cast<size_t>(seconds * rate));
    std::mt19937 noise(7);
    std::uniform_real_distribution<float> unit(-1, 1);
    for (int16_t& s : pcm) s = static_cast<int16_t>(20 * unit(noise));
    for (double t = leadIn; t < seconds; t += 60 / bpm) {
        const auto at = static_cast<size_t>(t * rate);
        for (size_t i = 0; i < static_cast<size_t>(0.03 * rate) && at + i < pcm.size(); ++i)
            pcm[at + i] = static_cast<int16_t>(20000 * unit(noise) * std::exp(-static_cast<double>(i) / (0.005 * rate)));
    }
    return pcm;
}

}  // namespace

class BeatAnalyserTest : public testing_support::EngineTest {
protected:
    fs::path dir = fs::temp_directory_path() / ("beat_analyser_" + std::to_string(::getpid()));
    void SetUp() override {
        EngineTest::SetUp();
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
};

TEST_F(BeatAnalyserTest, FindsTheClicksOfAClickTrackAndItsTempo) {
    constexpr double kBpm = 120, kLeadIn = 0.5, kSeconds = 12;
    const fs::path file = dir / "clicks.wav";
    WriteFile(file, audio_test::Wav16(ClickTrack(kBpm, kLeadIn, kSeconds, 44100), 1, 44100));
    BeatAnalyser a;
    std::string error;
    ASSERT_TRUE(a.RunAll(file.string(), error)) << error;
    EXPECT_NEAR(a.bpm(), kBpm, 0.5);
    const auto nearestClick = [&](double t) {
        const double beat = 60 / kBpm;
        return std::abs(t - (kLeadIn + std::round((t - kLeadIn) / beat) * beat));
    };
    // Every click is an onset, and nothing else is.
    EXPECT_EQ(a.onsets().size(), static_cast<size_t>((kSeconds - kLeadIn) * kBpm / 60));
    for (const auto& o : a.onsets()) EXPECT_LT(nearestClick(o.time), 0.02) << o.time;
    // The beat tracker needs a few seconds to lock on; from then its beats are the clicks.
    ASSERT_GE(a.beats().size(), 12u);
    int onClick = 0;
    for (const auto& b : a.beats()) {
        onClick += nearestClick(b.time) < 0.03;
        EXPECT_GT(b.bpm, 0);
    }
    EXPECT_GE(onClick, static_cast<int>(a.beats().size()) - 3);
    EXPECT_NEAR(a.beats().back().bpm, kBpm, 3);
    auto clip = a.TakeClip("clicks");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), kSeconds, 0.01);
    EXPECT_EQ(a.TakeClip("again"), nullptr);
}

TEST_F(BeatAnalyserTest, AFileThatIsNotAudioIsAnErrorAndSilenceHasNoBeats) {
    const fs::path text = dir / "notes.mp3";
    WriteFile(text, "these are not the sounds you are looking for\n");
    BeatAnalyser a;
    std::string error;
    EXPECT_FALSE(a.Open(text.string(), error));
    EXPECT_NE(error.find("cannot be read as audio"), std::string::npos) << error;
    EXPECT_FALSE(a.Step(1));
    EXPECT_FALSE(a.RunAll((dir / "missing.wav").string(), error));

    const fs::path silent = dir / "silent.wav";
    WriteFile(silent, audio_test::Wav16(std::vector<int16_t>(44100 * 6), 1, 44100));
    ASSERT_TRUE(a.RunAll(silent.string(), error)) << error;
    EXPECT_TRUE(a.beats().empty());
    EXPECT_TRUE(a.onsets().empty());
    EXPECT_EQ(a.bpm(), 0);
}

TEST_F(BeatAnalyserTest, StepsReportProgressAndAStretchStopsEarly) {
    BeatAnalyser a;
    std::string error;
    EXPECT_EQ(a.progress(), 0);
    ASSERT_TRUE(a.Open(testing_support::AssetsDir() + "/MusicData/enginetest_Inst.mp3", error, 3)) << error;
    float last = 0;
    int steps = 0;
    // A budget of nothing still moves one hop a step.
    while (!a.Step(0)) {
        EXPECT_GE(a.progress(), last);
        last = a.progress();
        ++steps;
    }
    EXPECT_GT(steps, 100);
    EXPECT_EQ(a.progress(), 1);
    EXPECT_NEAR(a.analysedSeconds(), 3, 0.02);
    for (const auto& o : a.onsets()) EXPECT_LT(o.time, 3);
    auto clip = a.TakeClip("stretch");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 3, 0.02);
}
