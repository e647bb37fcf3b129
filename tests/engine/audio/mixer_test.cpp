/*
 * Follows a voice from its start to the final output: Play takes a VoiceDesc and returns an id,
 * Step mixes, and the tests look at the captured samples, the voice's position or the group
 * meters. A voice's level passes through its group and that group's parents to Master, and the sum
 * is clipped last. MixerTest runs without a device and mixes 735 sample frames in a loop frame at
 * the default rate. The last test runs a mixer with a real callback thread, so it does its own
 * setup and teardown.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "engine/app/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/song_player.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "tests/engine/audio/audio_test_clips.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using audio_test::Constant;

class MixerTest : public testing_support::EngineTest {
protected:
    // The clip lasts 120 loop frames; looping by default keeps a longer test from running out of
    // sound.
    VoiceId PlayIn(const char* group, float value, bool loop = true) {
        VoiceDesc d;
        d.clip = Constant(value, 2.0);
        d.group = Mixer::FindGroup(group);
        d.loop = loop;
        return Mixer::Play(d);
    }
    // Captures the output of n frames of the loop.
    std::vector<float> Record(int frames) {
        Mixer::BeginCapture(static_cast<int64_t>(frames) * 735);
        Step(frames);
        return Mixer::EndCapture();
    }
};

TEST_F(MixerTest, HeadlessNullDeviceMixes735FramesEachFrameAndKeepsTheFraction) {
    EXPECT_FALSE(Mixer::hasDevice());
    VoiceId v = PlayIn("SFX", 0.5f);
    Step(1);
    EXPECT_DOUBLE_EQ(Mixer::Position(v), 735.0 / 44100);
    Step(59);
    EXPECT_DOUBLE_EQ(Mixer::Position(v), 1.0);

    // 44100 / 144 is 306.25: the quarter frames add up, none lost.
    Time::SetTargetFrameRate(144);
    Mixer::Seek(v, 0);
    Step(143);
    // After 143 frames the exact total is 43793.75, which whole sample frames can only come close
    // to, hence the tolerance of 1. The 144th brings it to 44100 and the check below can be exact.
    EXPECT_NEAR(Mixer::Position(v) * 44100, 143 * 306.25, 1.0);
    Step(1);
    EXPECT_DOUBLE_EQ(Mixer::Position(v), 1.0);
}

TEST_F(MixerTest, VolumesInDecibelsScaleTheirGroupsOutput) {
    struct Case {
        float dB;
        float gain;
    } cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {6.0206f, 2}, {-80, 0}, {-200, 0}, {40, 10}};
    // The table follows gain = 10^(dB / 20), so -20 gives 0.1, except at its ends: -80 and below
    // count as silence, and 40 gives 10, the gain of 20 dB, not 100.
    for (auto& c : cases) EXPECT_NEAR(Mixer::DbToGain(c.dB), c.gain, 1e-4f) << c.dB;

    PlayIn("Music", 0.25f);
    PlayIn("SFX", 0.125f);
    for (float s : Record(2)) ASSERT_FLOAT_EQ(s, 0.375f);

    ASSERT_TRUE(Mixer::SetFloat("Music Volume", -6.0206f));
    Step(1);  // the change ramps in over one block
    for (float s : Record(1)) ASSERT_NEAR(s, 0.125f + 0.125f, 1e-5f);

    ASSERT_TRUE(Mixer::SetFloat("Music Volume", -80));
    Step(1);
    // Clears what the louder frames left in the meters, since a peak is held until it is taken.
    // The readings below then cover only frames with Music silent.
    for (const char* g : {"Master", "Music", "SFX"}) Mixer::TakePeak(g);
    for (float s : Record(2)) ASSERT_FLOAT_EQ(s, 0.125f) << "only the effects are left";
    EXPECT_EQ(Mixer::TakePeak("Music"), 0.0f);
    EXPECT_FLOAT_EQ(Mixer::TakePeak("SFX"), 0.125f);
    EXPECT_FLOAT_EQ(Mixer::TakePeak("Master"), 0.125f);

    // The master scales everything under it.
    ASSERT_TRUE(Mixer::SetFloat("Master Volume", -6.0206f));
    Step(1);
    for (float s : Record(1)) ASSERT_NEAR(s, 0.0625f, 1e-5f);

    float dB = 0;
    ASSERT_TRUE(Mixer::GetFloat("Music Volume", dB));
    EXPECT_EQ(dB, -80);
    ASSERT_TRUE(Mixer::SetFloat("SFX Volume", -300));
    ASSERT_TRUE(Mixer::GetFloat("SFX Volume", dB));
    EXPECT_EQ(dB, Mixer::kSilentDb) << "clamped";
}

TEST_F(MixerTest, UnknownParametersAndBadGroupsAreRefused) {
    LogCapture cap;
    float dB = 1;
    EXPECT_FALSE(Mixer::SetFloat("Speech Volume", -3));
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "The mixer has no exposed parameter 'Speech Volume'"));
    EXPECT_FALSE(Mixer::GetFloat("Speech Volume", dB));
    // A failed GetFloat leaves the output argument as it was.
    EXPECT_EQ(dB, 1);

    EXPECT_EQ(Mixer::AddGroup("Music"), -1);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Mixer group 'Music' exists already"));
    EXPECT_EQ(Mixer::AddGroup("Hits", "Nowhere"), -1);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Mixer group 'Hits' has no parent 'Nowhere'"));
    // The refused AddGroup created nothing, so there is no group to expose.
    EXPECT_FALSE(Mixer::ExposeVolume("Hits Volume", "Hits"));

    // A new group under SFX: its own volume and the SFX volume both count.
    const int hits = Mixer::AddGroup("Hits", "SFX");
    ASSERT_GT(hits, 0);
    EXPECT_EQ(Mixer::GroupName(hits), "Hits");
    ASSERT_TRUE(Mixer::ExposeVolume("Hits Volume", "Hits"));
    ASSERT_TRUE(Mixer::SetFloat("Hits Volume", -6.0206f));
    ASSERT_TRUE(Mixer::SetFloat("SFX Volume", -6.0206f));
    PlayIn("Hits", 0.8f);
    Step(1);
    // 0.8 is halved by Hits and again by SFX.
    for (float s : Record(1)) ASSERT_NEAR(s, 0.2f, 1e-5f);

    // The table is fixed in size.
    for (int i = Mixer::FindGroup("Hits") + 1; i < Mixer::kMaxGroups; ++i)
        ASSERT_GT(Mixer::AddGroup("Group" + std::to_string(i)), 0);
    // The loop above has filled the indices after Hits up to kMaxGroups - 1, counting on AddGroup
    // to hand them out in order, so no slot is left.
    EXPECT_EQ(Mixer::AddGroup("OneTooMany"), -1);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Mixer group 'OneTooMany' does not fit"));
}

TEST_F(MixerTest, OutputIsClippedButTheMeterSeesTheRealPeak) {
    PlayIn("SFX", 0.75f);
    PlayIn("Music", 0.75f);
    Step(1);
    for (float s : Record(1)) ASSERT_EQ(s, 1.0f);
    EXPECT_FLOAT_EQ(Mixer::TakePeak("Master"), 1.5f);
    EXPECT_EQ(Mixer::TakePeak("Master"), 0.0f) << "a take resets the meter";
}

TEST_F(MixerTest, LosingFocusSilencesTheOutputAndHoldsEveryVoice) {
    VoiceId v = PlayIn("SFX", 0.5f);
    Step(10);
    const double at = Mixer::Position(v);
    Application::SetFocus(false);
    EXPECT_TRUE(Mixer::isPaused());
    for (float s : Record(5)) ASSERT_EQ(s, 0.0f);
    EXPECT_EQ(Mixer::Position(v), at);
    Application::SetFocus(true);
    // The five frames without focus are not caught up: the voice goes on from where it was held.
    Step(1);
    EXPECT_DOUBLE_EQ(Mixer::Position(v), at + 735.0 / 44100);
}

TEST_F(MixerTest, EndedVoicesAreFreedAndTheirIdsGoStale) {
    VoiceDesc d;
    d.clip = Constant(0.5f, 0.05);  // 2205 frames: three loop frames
    VoiceId v = Mixer::Play(d);
    EXPECT_TRUE(Mixer::IsPlaying(v));
    EXPECT_EQ(Mixer::ActiveVoices(), 1);
    Step(3);
    // The 2205 frames are used up, but the slot is freed only in the next loop frame.
    EXPECT_FALSE(Mixer::IsPlaying(v));
    Step(1);
    EXPECT_FALSE(Mixer::IsAlive(v));
    EXPECT_EQ(Mixer::ActiveVoices(), 0);
    // A stale id does nothing, even once its slot is in use again.
    VoiceId w = Mixer::Play(d);
    // The freed slot is taken again, so v and w share an index and the id must differ in something
    // else. Without that, stopping v would silence w.
    EXPECT_EQ(w.index, v.index);
    Mixer::Stop(v);
    EXPECT_TRUE(Mixer::IsPlaying(w));

    // A kept voice stays readable at its end, and can be sent back and replayed.
    d.keep = true;
    VoiceId k = Mixer::Play(d);
    // Two frames more than the clip needs: the position stays at its length, and keep holds the
    // slot until Release.
    Step(5);
    EXPECT_TRUE(Mixer::HasEnded(k));
    EXPECT_DOUBLE_EQ(Mixer::Position(k), 0.05);
    // Seeking an ended voice leaves it paused, so it takes a Resume to be heard.
    Mixer::Seek(k, 0.01);
    EXPECT_TRUE(Mixer::IsPaused(k));
    Mixer::Resume(k);
    Step(1);
    EXPECT_DOUBLE_EQ(Mixer::Position(k), 0.01 + 735.0 / 44100);
    Mixer::Release(k);
    EXPECT_FALSE(Mixer::IsAlive(k));
}

TEST_F(MixerTest, WithoutClipOrMixerNothingPlays) {
    LogCapture cap;
    EXPECT_FALSE(Mixer::Play(VoiceDesc{}));
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "Nothing to play: no clip"));
    Mixer::Shutdown();
    VoiceDesc d;
    d.clip = Constant(0.5f, 0.1, "late");
    EXPECT_FALSE(Mixer::Play(d));
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "The mixer is not running: 'late' was not played"));
    // Puts a running mixer without a device back before the fixture's teardown.
    Mixer::Init(true);
}

TEST_F(MixerTest, GeneralVoicesRunOutWithoutStealing) {
    VoiceDesc d;
    d.clip = Constant(0.01f, 1.0, "busy");
    std::vector<VoiceId> ids;
    for (int i = 0; i < Mixer::kGeneralVoices; ++i) ids.push_back(Mixer::Play(d));
    for (VoiceId id : ids) ASSERT_TRUE(Mixer::IsPlaying(id));
    LogCapture cap;
    EXPECT_FALSE(Mixer::Play(d));
    // The text spells out 48, so it has to change along with kGeneralVoices. No Step runs in this
    // test, so no voice can end and free a slot.
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "All 48 voices are busy: 'busy' was not played"));
    for (VoiceId id : ids) EXPECT_TRUE(Mixer::IsPlaying(id));
}

TEST_F(MixerTest, PitchReadsBetweenSamplesAndLoopsWrapAround) {
    // A ramp 0, 1, 2, ... (scaled down) shows where each output frame was read.
    std::vector<float> ramp(200);
    // Dividing by 128 is exact in a float and keeps the top value, 99/128, below the clipping
    // limit.
    for (int i = 0; i < 100; ++i) ramp[i * 2] = ramp[i * 2 + 1] = static_cast<float>(i) / 128;
    VoiceDesc d;
    d.clip = AudioClip::FromPcm(ramp.data(), 100, 2, 44100, "ramp");
    d.pitch = 0.75f;
    d.loop = true;
    d.group = Mixer::FindGroup("SFX");
    Mixer::Play(d);
    // No Step comes first, since output frame 0 has to be the one read at clip frame 0.
    auto out = Record(1);
    ASSERT_EQ(out.size(), 735u * 2);
    for (int i = 0; i < 120; ++i) {
        const double at = std::fmod(i * 0.75, 100.0);
        // Beyond the last frame the interpolation heads for the silent padding frame.
        const double next = std::floor(at) + 1 < 100 ? (std::floor(at) + 1) : 0;
        // For i = 5 the read point is 3.75, which gives (3 + (4 - 3) x 0.75) / 128.
        const double expected = (std::floor(at) + (next - std::floor(at)) * (at - std::floor(at))) / 128;
        ASSERT_NEAR(out[i * 2], expected, 1e-5) << "frame " << i;
    }
}

TEST_F(MixerTest, FadesMoveInAStraightLineAndCanStopTheVoice) {
    VoiceId v = PlayIn("SFX", 0.5f);
    Mixer::Fade(v, 0, 1.0f, true);
    Step(30);
    EXPECT_NEAR(Mixer::FadeGain(v), 0.5f, 1e-4f);
    auto out = Record(1);
    EXPECT_NEAR(out.front(), 0.25f, 1e-3f);
    EXPECT_LT(out.back(), out.front());
    Mixer::Pause(v);  // a pause in the middle holds the fade, and keeps its stop
    Step(10);
    Mixer::Resume(v);
    // 30 + 1 + 28 frames make 59 of the fade's 60, the ten paused ones not counting. The next one
    // reaches silence and stops the voice.
    Step(28);
    EXPECT_TRUE(Mixer::IsPlaying(v));
    Step(1);
    EXPECT_FALSE(Mixer::IsAlive(v)) << "stopped once silent";

    VoiceId w = PlayIn("SFX", 0.5f);
    // Without the last argument the voice plays on at the target, here 0.5 x 0.25 = 0.125.
    Mixer::Fade(w, 0.25f, 0.5f);
    Step(30);
    EXPECT_EQ(Mixer::FadeGain(w), 0.25f) << "lands exactly on its target";
    for (float s : Record(2)) ASSERT_FLOAT_EQ(s, 0.125f);
    EXPECT_TRUE(Mixer::IsPlaying(w));
}

// A plain TEST with no fixture: the clock, SDL and the mixer are set up here and taken down here,
// on the skip path too. The driver variable has to be set before audio starts, because SDL reads
// it then.
TEST(MixerDevice, ARealDeviceThreadMixesUnderItsLock) {
    // SDL's dummy driver runs a real callback thread at the device's pace, and nothing is heard.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Time::UseVirtualClock(false);
    ASSERT_EQ(SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS), 0);
    Mixer::Init(false);
    if (!Mixer::hasDevice()) {
        Mixer::Shutdown();
        SDL_Quit();
        GTEST_SKIP() << "no audio device here";
    }
    SongPlayer song;
    ASSERT_TRUE(song.SetClips(Constant(0.25f, 5.0), Constant(0.125f, 5.0)));
    song.Play();
    double last = 0;
    const uint32_t start = SDL_GetTicks();
    int moves = 0;
    // Ends after 20 observed advances, or after 2 s if the song does not move.
    while (SDL_GetTicks() - start < 2000 && moves < 20) {
        SDL_Delay(2);
        // The callback thread may run between any two of these reads, so the time is checked
        // against a range, not a value. It may not lie before the position read first, nor more
        // than one block beyond the position read last. At the top speed of 1.5 a block covers 1.5
        // x kBlockFrames of the song.
        const double before = static_cast<double>(song.instrumentalSamplePosition()) / 44100;
        const double t = song.time();
        const double after = static_cast<double>(song.instrumentalSamplePosition()) / 44100;
        ASSERT_GE(t, last) << "monotonic";
        ASSERT_GE(t, before - 1e-9);
        ASSERT_LE(t, after + 1.5 * Mixer::kBlockFrames / 44100 + 1e-9) << "at most one callback ahead";
        if (t > last) ++moves;
        last = t;
        // The speed switches as the song advances, so the time has to stay monotonic across speed
        // changes too.
        song.SetSpeed(moves % 2 ? 1.5f : 1.0f);
    }
    EXPECT_GE(moves, 20) << "the song moved";
    song.Pause();
    const double paused = song.time();
    // The device thread keeps running during this wait, yet the paused song must not move.
    SDL_Delay(30);
    EXPECT_EQ(song.time(), paused);
    song.Unload();
    Mixer::Shutdown();
    SDL_Quit();
}
