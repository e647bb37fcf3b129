/*
 * Drives an AudioSource through the headless mixer and checks what is heard as well as what the
 * source reports. A test builds a source, moves the loop with Step, then reads the position with
 * time() or the sound with NextLevel, which captures one loop frame and returns its first sample.
 * Constant clips make the expected level plain arithmetic. Reading a level also plays a frame, so
 * it counts towards the position; one loop frame is 735 sample frames, 1/60 s at 44100 Hz.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "tests/engine/audio/audio_test_clips.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using audio_test::Constant;

class AudioSourceTest : public testing_support::EngineTest {
protected:
    // The batch lives until the function returns, so the flag and the clip are set before the
    // component wakes; play on awake would otherwise find neither. The object's name turns up in
    // the warnings checked below.
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip, bool playOnAwake = false) {
        AwakeBatch batch;
        Object* o = Object::Create("Speaker");
        auto* s = o->AddComponent<AudioSource>();
        s->playOnAwake = playOnAwake;
        s->SetClip(std::move(clip));
        return s;
    }
    // The capture has to open before the steps that fill it. Samples come back interleaved, so one
    // loop frame gives 1470 floats, left channel first.
    std::vector<float> Record(int frames) {
        Mixer::BeginCapture(static_cast<int64_t>(frames) * 735);
        Step(frames);
        return Mixer::EndCapture();
    }
    // Left channel of the first frame of the next loop frame.
    float NextLevel() { return Record(1).front(); }
};

TEST_F(AudioSourceTest, PlayPauseStopAndTheClipsEnd) {
    AudioSource* s = MakeSource(Constant(0.5f, 0.1));  // 4410 frames: six loop frames
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Step(2);
    EXPECT_FLOAT_EQ(s->time(), 1470.0f / 44100);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    // This reading passes a loop frame, so the unchanged time after it shows that a pause holds
    // the position.
    EXPECT_EQ(NextLevel(), 0.0f);
    EXPECT_FLOAT_EQ(s->time(), 1470.0f / 44100);
    s->UnPause();
    EXPECT_EQ(NextLevel(), 0.5f);
    // Two frames before the pause, one in NextLevel and these three make six; the frame spent
    // paused does not count.
    Step(3);  // six frames played: the clip is over
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);

    // Play again starts over; Stop rewinds and silences.
    s->Play();
    Step(1);
    EXPECT_FLOAT_EQ(s->time(), 735.0f / 44100);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    EXPECT_EQ(NextLevel(), 0.0f);
}

TEST_F(AudioSourceTest, SettingsReachTheVoiceWhilePlaying) {
    AudioSource* s = MakeSource(Constant(0.5f, 0.1));
    s->SetLoop(true);
    s->Play();
    Step(6);  // exactly once through: the loop is back at its start
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    Step(4);  // 7350 frames through a 4410-frame clip
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 2940.0f / 44100, 1e-6f);

    s->SetVolume(0.5f);
    // NextLevel sees the very first sample of its frame, so a frame goes by first to let the
    // change settle.
    Step(1);
    EXPECT_FLOAT_EQ(NextLevel(), 0.25f);
    s->SetVolume(3.0f);
    EXPECT_EQ(s->volume(), 1.0f) << "clamped";
    s->SetMute(true);
    Step(1);
    EXPECT_EQ(NextLevel(), 0.0f);
    s->SetMute(false);

    s->SetPitch(2.0f);
    const float before = s->time();
    Step(1);
    // At pitch 2 a loop frame uses up 1470 clip frames instead of 735. The fmod wraps the
    // expectation at the clip's 4410, so it holds wherever in the loop the step began.
    EXPECT_NEAR(s->time(), std::fmod(before * 44100 + 1470, 4410) / 44100, 1e-6f);

    // Time set while stopped is where the next Play starts.
    s->Stop();
    s->SetPitch(1.0f);
    // Has to come after Stop, which rewinds to 0. From 0.05 s, clip frame 2205, one loop frame
    // leads to 2940, still short of the end.
    s->SetTime(0.05f);
    EXPECT_FLOAT_EQ(s->time(), 0.05f);
    s->Play();
    Step(1);
    EXPECT_FLOAT_EQ(s->time(), 0.05f + 735.0f / 44100);
    // ... and while playing it seeks.
    s->SetTime(0.01f);
    EXPECT_FLOAT_EQ(s->time(), 0.01f);

    // A new clip stops the old one.
    s->SetClip(Constant(0.25f, 1.0));
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeFollowsTheObjectsActiveState) {
    AudioSource* s = MakeSource(Constant(0.5f, 1.0), true);
    EXPECT_TRUE(s->isPlaying());
    s->object()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    LogCapture cap;
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "AudioSource on 'Speaker' is disabled: nothing plays"));
    s->object()->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);

    // A clone copies the settings, and its own play on awake starts it.
    Object* copy = World::Instantiate(s->object());
    auto* c = copy->GetComponent<AudioSource>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->clip(), s->clip());
    EXPECT_TRUE(c->isPlaying());
    World::DestroyImmediate(copy);
    // The voice left is the original's. DestroyImmediate needs no Step before the count, unlike
    // World::Destroy in the one-shot test below.
    EXPECT_EQ(Mixer::ActiveVoices(), 1) << "a destroyed source lets its voice go";
}

TEST_F(AudioSourceTest, OutputGroupsAndTheirVolumes) {
    AudioSource* s = MakeSource(Constant(0.5f, 1.0));
    s->SetOutputGroup("Music");
    s->Play();
    ASSERT_TRUE(Mixer::SetFloat("Music Volume", -80));
    Step(1);
    EXPECT_EQ(NextLevel(), 0.0f);

    LogCapture cap;
    s->SetOutputGroup("Nowhere");
    s->Play();
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "AudioSource on 'Speaker' plays to Master: no mixer group 'Nowhere'"));
    // Sound at full level shows that the source has left Music, which is still at -80 dB.
    EXPECT_EQ(NextLevel(), 0.5f);

    s->SetClip(nullptr);
    s->Play();
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "AudioSource on 'Speaker' has no clip to play"));
}

TEST_F(AudioSourceTest, OneShotsMixOverTheSourceAndOutliveIt) {
    AudioSource* s = MakeSource(Constant(0.25f, 1.0));
    s->SetVolume(0.5f);
    s->Play();
    s->PlayOneShot(Constant(0.5f, 1.0), 0.5f);  // 0.5 x 0.5 x 0.5
    s->PlayOneShot(Constant(0.25f, 1.0));       // 0.25 x 0.5
    EXPECT_FLOAT_EQ(NextLevel(), 0.125f + 0.125f + 0.125f);
    s->Stop();
    EXPECT_FLOAT_EQ(NextLevel(), 0.25f) << "Stop leaves the one-shots alone";
    World::Destroy(s->object());
    Step(1);
    EXPECT_FLOAT_EQ(NextLevel(), 0.25f) << "and so does destroying the source";

    LogCapture cap;
    AudioSource* t = MakeSource(nullptr);
    t->PlayOneShot(nullptr);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "PlayOneShot on 'Speaker' was given no clip"));
}

TEST_F(AudioSourceTest, WhenEveryEffectChannelIsBusyTheOldestOneShotGivesWay) {
    // Each one-shot holds its own power of two, so the sum says exactly which ones sound.
    AudioSource* s = MakeSource(nullptr);
    // level(0) is 1/16 and level(17) is 2^-21. Sums of these stay below 1/8, so nothing clips, and
    // they span 18 bits, which a float holds exactly; that is what allows EXPECT_EQ here.
    auto level = [](int i) { return std::ldexp(1.0f, -(i + 4)); };
    std::vector<std::shared_ptr<AudioClip>> clips;
    // Two clips more than there are channels, each 2 s long so that none ends during the few
    // frames played.
    for (int i = 0; i < Mixer::kEffectChannels + 2; ++i) clips.push_back(Constant(level(i), 2.0));
    float all = 0;
    for (int i = 0; i < Mixer::kEffectChannels; ++i) {
        s->PlayOneShot(clips[i]);
        all += level(i);
    }
    EXPECT_EQ(NextLevel(), all);
    ASSERT_EQ(Mixer::ActiveVoices(), Mixer::kEffectChannels);

    s->PlayOneShot(clips[16]);  // the first one goes
    EXPECT_EQ(NextLevel(), all - level(0) + level(16));
    s->PlayOneShot(clips[17]);  // then the second, though the first's channel now holds the newest
    EXPECT_EQ(NextLevel(), all - level(0) - level(1) + level(16) + level(17));
    EXPECT_EQ(Mixer::ActiveVoices(), Mixer::kEffectChannels);
}

TEST_F(AudioSourceTest, CommittedClickPlaysAsAOneShot) {
    auto click = AudioClip::Load("Audio/enginetest_click.mp3");
    ASSERT_NE(click, nullptr);
    AudioSource* s = MakeSource(nullptr);
    s->SetOutputGroup("SFX");
    s->PlayOneShot(click);
    Step(1);
    EXPECT_GT(Mixer::TakePeak("SFX"), 0.1f);
    Step(3);  // 0.03 s is gone by now
    // The click spans less than two loop frames and an ended voice is freed a frame later, which
    // the four frames cover.
    EXPECT_EQ(Mixer::ActiveVoices(), 0);
}
