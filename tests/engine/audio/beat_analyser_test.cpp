/*
 * Runs the beat analyser over a synthetic click track, a text file, silence and the first seconds
 * of a music file. An analysis is either one RunAll call or an Open followed by Step until it
 * returns true. Onsets, beats and tempo are read afterwards, and TakeClip hands over the decoded
 * sound.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/beat_analyser.h"
#include "tests/engine/audio/audio_test_clips.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

class BeatAnalyserTest : public testing_support::EngineTest {
protected:
    testing_support::TempDir dir;
};

TEST_F(BeatAnalyserTest, FindsTheClicksOfAClickTrackAndItsTempo) {
    constexpr double kBpm = 120, kLeadIn = 0.5, kSeconds = 12;
    const std::string file = dir.File("clicks.wav");
    testing_support::WriteFile(file, audio_test::Wav16(audio_test::ClickTrack(kBpm, kLeadIn, kSeconds, 44100), 1, 44100));
    BeatAnalyser a;
    std::string error;
    ASSERT_TRUE(a.RunAll(file, error)) << error;
    EXPECT_NEAR(a.bpm(), kBpm, 0.5);
    // Distance from t to the closest click: for 1.01, round(0.51 / 0.5) is 1, which picks the
    // click at 1.0 and gives 0.01.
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
    // Three beats may fall off the clicks, which leaves room for the lock-on.
    EXPECT_GE(onClick, static_cast<int>(a.beats().size()) - 3);
    EXPECT_NEAR(a.beats().back().bpm, kBpm, 3);
    auto clip = a.TakeClip("clicks");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), kSeconds, 0.01);
    // The clip can be taken only once; after that there is none to give.
    EXPECT_EQ(a.TakeClip("again"), nullptr);
}

TEST_F(BeatAnalyserTest, AFileThatIsNotAudioIsAnErrorAndSilenceHasNoBeats) {
    const std::string text = dir.File("notes.mp3");
    testing_support::WriteFile(text, "these are not the sounds you are looking for\n");
    BeatAnalyser a;
    std::string error;
    EXPECT_FALSE(a.Open(text, error));
    EXPECT_NE(error.find("cannot be read as audio"), std::string::npos) << error;
    // Step returns true once the analysis is done. After a failed Open it returns false, so a loop
    // that waits for true must not be entered then.
    EXPECT_FALSE(a.Step(1));
    EXPECT_FALSE(a.RunAll(dir.File("missing.wav"), error));

    const std::string silent = dir.File("silent.wav");
    testing_support::WriteFile(silent, audio_test::Wav16(std::vector<int16_t>(44100 * 6), 1, 44100));
    // The same analyser is used again after the failures, so they must leave nothing behind that
    // spoils the next run.
    ASSERT_TRUE(a.RunAll(silent, error)) << error;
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
    // Over 3 s of sound this means less than 30 ms a step on average.
    EXPECT_GT(steps, 100);
    EXPECT_EQ(a.progress(), 1);
    EXPECT_NEAR(a.analysedSeconds(), 3, 0.02);
    for (const auto& o : a.onsets()) EXPECT_LT(o.time, 3);
    auto clip = a.TakeClip("stretch");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 3, 0.02);
}
