/*
 * Checks the music player by its captured output and its reported gain, through fades,
 * cross-fades, cuts, volume and routing. The player is called through static functions, so each
 * call in a test builds on what the calls before it left. Fade times are in seconds and the loop
 * runs 60 frames a second, which is what the Step counts rely on.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/background_music.h"
#include "engine/audio/mixer.h"
#include "engine/log/log.h"
#include "tests/engine/audio/audio_test_clips.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using audio_test::Constant;

class BackgroundMusicTest : public testing_support::EngineTest {
protected:
    std::vector<float> Record(int frames) {
        Mixer::BeginCapture(static_cast<int64_t>(frames) * 735);
        Step(frames);
        return Mixer::EndCapture();
    }
};

TEST_F(BackgroundMusicTest, FadesInAndOutToTheirTargets) {
    auto menu = Constant(0.5f, 3.0, "menu");
    BackgroundMusic::Play(menu, 1.0f);
    EXPECT_TRUE(BackgroundMusic::isPlaying());
    EXPECT_EQ(BackgroundMusic::currentGain(), 0.0f);
    // Half of the 1 s fade, which takes 60 loop frames.
    Step(30);
    EXPECT_NEAR(BackgroundMusic::currentGain(), 0.5f, 1e-4f);
    Step(30);
    EXPECT_EQ(BackgroundMusic::currentGain(), 1.0f);
    for (float s : Record(2)) ASSERT_FLOAT_EQ(s, 0.5f);

    BackgroundMusic::FadeTo(0.5f, 0.5f);
    Step(30);
    EXPECT_EQ(BackgroundMusic::currentGain(), 0.5f);
    for (float s : Record(2)) ASSERT_FLOAT_EQ(s, 0.25f);

    BackgroundMusic::Stop(0.5f);
    // The clip is let go at once, although its voice goes on fading for another 30 frames.
    EXPECT_EQ(BackgroundMusic::clip(), nullptr);
    Step(30);
    for (float s : Record(2)) ASSERT_EQ(s, 0.0f);
    EXPECT_EQ(Mixer::ActiveVoices(), 0);
}

TEST_F(BackgroundMusicTest, CrossFadeKeepsTheLevelAndLeavesOneClip) {
    auto a = Constant(0.5f, 3.0, "a");
    auto b = Constant(0.5f, 3.0, "b");
    BackgroundMusic::Play(a);
    Step(1);
    BackgroundMusic::Play(b, 0.5f);
    EXPECT_EQ(BackgroundMusic::clip(), b);
    // Equal clips, straight-line fades that start together: the sum holds still.
    for (float s : Record(30)) ASSERT_NEAR(s, 0.5f, 1e-4f);
    // The fade filled exactly the 30 frames captured; the spare frame lets the finished voice be
    // freed before the count.
    Step(1);
    EXPECT_EQ(Mixer::ActiveVoices(), 1);
    EXPECT_EQ(BackgroundMusic::currentGain(), 1.0f);
}

TEST_F(BackgroundMusicTest, TheSameClipCarriesOnAndACutIsInstant) {
    auto a = Constant(0.5f, 3.0, "a");
    auto b = Constant(0.25f, 3.0, "b");
    BackgroundMusic::Play(a);
    Step(20);
    BackgroundMusic::Play(a, 2.0f);
    EXPECT_DOUBLE_EQ(BackgroundMusic::time(), 20 * 735.0 / 44100) << "not restarted";
    EXPECT_EQ(BackgroundMusic::currentGain(), 1.0f) << "no new fade for the clip already playing";
    for (float s : Record(1)) ASSERT_FLOAT_EQ(s, 0.5f);

    BackgroundMusic::Play(b);
    // No Step comes first: a cut is at its level from the very first sample.
    for (float s : Record(1)) ASSERT_FLOAT_EQ(s, 0.25f);
    EXPECT_EQ(Mixer::ActiveVoices(), 1);

    // A fading-out clip is cut too when the next change is instant.
    BackgroundMusic::Play(a, 1.0f);
    // Five frames into the 1 s cross-fade both clips still have a voice, and a Stop without a time
    // drops the two together.
    Step(5);
    BackgroundMusic::Stop();
    EXPECT_FALSE(BackgroundMusic::isPlaying());
    EXPECT_EQ(Mixer::ActiveVoices(), 0);

    // The volume asked for carries over to the next clip.
    BackgroundMusic::SetVolume(0.5f);
    BackgroundMusic::Play(b);
    for (float s : Record(1)) ASSERT_FLOAT_EQ(s, 0.125f);

    // Music plays into its group.
    ASSERT_TRUE(Mixer::SetFloat("Music Volume", -80));
    // A group's volume ramps to its new value, so the exact zero below holds only after this
    // frame.
    Step(1);
    for (float s : Record(1)) ASSERT_EQ(s, 0.0f);

    LogCapture cap;
    BackgroundMusic::Play(nullptr);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "Background music was given no clip"));
}
