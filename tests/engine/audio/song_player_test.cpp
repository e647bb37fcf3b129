/*
 * Drives a two-track song player one engine frame at a time and checks where its tracks, clock and
 * output end up. A frame is worth 735 samples at 44100 a second, so positions can be stated
 * exactly in samples. Tests that depend on a real song's length or position load mp3 files; those
 * that compare output levels use constant clips, whose sum in the mix is known. Mixer settings
 * change over a short ramp, which is why a single step often stands between a change and the
 * recording that checks it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/song_player.h"
#include "engine/log/log.h"
#include "tests/engine/audio/audio_test_clips.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using audio_test::Constant;

namespace {
constexpr const char* kInst = "MusicData/enginetest_Inst.mp3";
constexpr const char* kVoices = "MusicData/enginetest_Voices.mp3";
}  // namespace

class SongPlayerTest : public testing_support::EngineTest {
protected:
    // Returns the mix of the next `frames` engine frames. Capture has to be open before stepping,
    // because the steps are what produce the samples; the count is widened to 64 bits before
    // multiplying so it cannot overflow an int.
    std::vector<float> Record(int frames) {
        Mixer::BeginCapture(static_cast<int64_t>(frames) * 735);
        Step(frames);
        return Mixer::EndCapture();
    }
};

// Each case replays a list of operations and states the final position in song samples, so a frame
// at speed s adds 735 * s. In "slower, seek, faster" the seek to 1.0 s discards the 0.75 stretch
// and leaves 44100, then 24 frames at 1.25 add 24 * 735 * 1.25 = 22050. The longest case ends at
// 5.1 s, so the test song must be longer than that.
TEST_F(SongPlayerTest, BothTracksStayOnTheSameSampleThroughEveryOperation) {
    enum Kind { Play, Pause, Resume, Stop, Seek, Speed, Frames };
    struct Op {
        Kind kind;
        // Seconds for Seek, a factor for Speed, a number of engine frames for Frames; the other
        // kinds ignore it.
        double value = 0;
    };
    struct Case {
        const char* name;
        std::vector<Op> ops;
        int64_t expected;  // frames into the song
    } cases[] = {
        {"plays", {{Play}, {Frames, 60}}, 44100},
        {"pause holds", {{Play}, {Frames, 30}, {Pause}, {Frames, 30}}, 22050},
        {"resume goes on", {{Play}, {Frames, 30}, {Pause}, {Frames, 10}, {Resume}, {Frames, 30}}, 44100},
        {"seek while playing", {{Play}, {Frames, 10}, {Seek, 3.0}, {Frames, 20}}, 132300 + 14700},
        {"seek while paused", {{Play}, {Frames, 5}, {Pause}, {Seek, 5.0}, {Frames, 10}, {Resume}, {Frames, 6}},
         220500 + 4410},
        {"faster", {{Play}, {Speed, 1.5}, {Frames, 40}}, 44100},
        {"slower, seek, faster",
         {{Speed, 0.75}, {Play}, {Frames, 40}, {Seek, 1.0}, {Speed, 1.25}, {Frames, 24}},
         44100 + 22050},
        {"speed while paused", {{Play}, {Frames, 4}, {Pause}, {Speed, 2.0}, {Frames, 4}, {Resume}, {Frames, 3}},
         2940 + 4410},
        {"stop rewinds", {{Play}, {Frames, 20}, {Stop}, {Frames, 10}}, 0},
        {"play after stop", {{Play}, {Frames, 20}, {Stop}, {Play}, {Frames, 2}}, 1470},
        {"seek before the start", {{Seek, -2.0}, {Play}, {Frames, 4}}, 2940},
        {"seek past the end", {{Play}, {Seek, 100.0}, {Frames, 2}}, -1},  // -1: the song's length
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player for each case, so no position, speed or pause carries over from the one
        // before.
        SongPlayer song;
        ASSERT_TRUE(song.Load(kInst, kVoices));
        ASSERT_TRUE(song.hasVoices());
        for (const Op& op : c.ops) {
            switch (op.kind) {
                case Play: song.Play(); break;
                case Pause: song.Pause(); break;
                case Resume: song.Resume(); break;
                case Stop: song.Stop(); break;
                case Seek: song.Seek(op.value); break;
                case Speed: song.SetSpeed(static_cast<float>(op.value)); break;
                case Frames: Step(static_cast<int>(op.value)); break;
            }
            // Compared after every operation, not just at the end, so a drift is reported at the
            // step that caused it, even if a later seek would line the tracks up again.
            ASSERT_EQ(song.voicesSamplePosition(), song.instrumentalSamplePosition());
        }
        // Rounded rather than cut off: the length is a double in seconds, and a product a hair
        // under a whole sample would otherwise come out one too small.
        const int64_t expected = c.expected >= 0 ? c.expected : static_cast<int64_t>(std::llround(song.length() * 44100));
        EXPECT_EQ(song.instrumentalSamplePosition(), expected);
        EXPECT_EQ(song.voicesSamplePosition(), expected);
        EXPECT_NEAR(song.time(), static_cast<double>(expected) / 44100, 0.001);
    }
}

TEST_F(SongPlayerTest, SongClockIsMonotonicAndOnTheSamplePosition) {
    SongPlayer song;
    ASSERT_TRUE(song.Load(kInst, kVoices));
    song.Play();
    double last = song.time();
    for (int frame = 0; frame < 240; ++frame) {
        // The speed changes while the song plays, because that is where a clock computed as
        // elapsed time times the current speed would jump or run backwards.
        if (frame == 60) song.SetSpeed(1.25f);
        if (frame == 120) song.SetSpeed(0.5f);
        if (frame == 180) song.SetSpeed(1.0f);
        Step(1);
        const double t = song.time();
        ASSERT_GE(t, last) << "frame " << frame;
        // The clock may differ from the sample position by a millisecond, about 44 samples, but no
        // more.
        ASSERT_NEAR(t, static_cast<double>(song.instrumentalSamplePosition()) / 44100, 0.001) << "frame " << frame;
        ASSERT_EQ(song.time(), t) << "reading the clock does not move it";
        last = t;
    }
    // Four stretches of 60 frames at speeds 1, 1.25, 0.5 and 1 make 60 + 75 + 30 + 60 = 225
    // frames' worth of song, or 3.75 s.
    EXPECT_NEAR(last, (60 + 60 * 1.25 + 60 * 0.5 + 60) * 735.0 / 44100, 1e-9);
}

TEST_F(SongPlayerTest, PauseFreezesTheClockAndTheOutput) {
    SongPlayer song;
    // Both clips are non-zero throughout, so an exact zero in the recording can only come from the
    // pause.
    ASSERT_TRUE(song.SetClips(Constant(0.25f, 4.0), Constant(0.125f, 4.0)));
    song.Play();
    Step(30);
    song.Pause();
    EXPECT_TRUE(song.isPaused());
    EXPECT_FALSE(song.isPlaying());
    const double t = song.time();
    for (float s : Record(20)) ASSERT_EQ(s, 0.0f);
    EXPECT_EQ(song.time(), t);
    song.Resume();
    EXPECT_EQ(song.time(), t) << "resuming does not jump";
    Step(1);
    EXPECT_NEAR(song.time(), t + 735.0 / 44100, 1e-9);

    // Losing focus pauses every sound, the song's clock included.
    Application::SetFocus(false);
    const double away = song.time();
    Step(10);
    EXPECT_EQ(song.time(), away);
    Application::SetFocus(true);
    // One frame after focus returns the clock has moved by one frame: the ten frames spent away
    // are not caught up.
    Step(1);
    EXPECT_NEAR(song.time(), away + 735.0 / 44100, 1e-9);
}

TEST_F(SongPlayerTest, EndCallbackRunsOnceAtTheEnd) {
    SongPlayer song;
    ASSERT_TRUE(song.Load(kInst, kVoices));
    int ends = 0;
    double endedAt = -1;
    song.SetEndCallback([&] {
        ++ends;
        // Read inside the callback to show that the clock already stands at the song's length when
        // the end is reported.
        endedAt = song.time();
    });
    // Half a second is 30 frames, so the end comes soon without playing the whole song.
    song.Seek(song.length() - 0.5);
    song.Play();
    ASSERT_TRUE(StepUntil([&] { return ends > 0; }, 60));
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(endedAt, song.length());
    EXPECT_TRUE(song.hasEnded());
    EXPECT_FALSE(song.isPlaying());
    Step(30);
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(song.time(), song.length()) << "no loop: it stays at the end";

    // Played again it starts over, and its next end is reported again.
    song.Play();
    Step(1);
    // 735 is a single frame counted from zero, so Play after the end rewinds instead of going on
    // from the length.
    EXPECT_EQ(song.instrumentalSamplePosition(), 735);
    song.Seek(song.length() - 0.1);
    ASSERT_TRUE(StepUntil([&] { return ends > 1; }, 60));
    EXPECT_EQ(ends, 2);
}

TEST_F(SongPlayerTest, EndCallbackMayDestroyItsPlayer) {
    auto song = std::make_unique<SongPlayer>();
    SongPlayer other;
    // 0.05 s is 2205 samples, exactly three frames, so the five steps below carry both players
    // past their end.
    ASSERT_TRUE(song->SetClips(Constant(0.1f, 0.05), nullptr));
    ASSERT_TRUE(other.SetClips(Constant(0.1f, 0.05), nullptr));
    int otherEnds = 0;
    // The callback deletes the player that is calling it, and with it the stored function itself.
    // Whatever runs the callback must not touch the player afterwards, and must still get to
    // `other`, which ends at the same time.
    song->SetEndCallback([&] { song.reset(); });
    other.SetEndCallback([&] { ++otherEnds; });
    song->Play();
    other.Play();
    Step(5);
    EXPECT_EQ(song, nullptr);
    EXPECT_EQ(otherEnds, 1);
}

TEST_F(SongPlayerTest, VoicesMuteAndVolumeOnlyTouchTheVoiceTrack) {
    SongPlayer song;
    ASSERT_TRUE(song.SetClips(Constant(0.25f, 4.0), Constant(0.125f, 4.0)));
    song.Play();
    // Tracks add up: 0.25 + 0.125 = 0.375. Below, muting leaves 0.25, voices at half volume give
    // 0.25 + 0.0625 = 0.3125, and the song's own volume halves that whole sum to 0.15625.
    for (float s : Record(2)) ASSERT_FLOAT_EQ(s, 0.375f);
    song.SetVoicesMuted(true);
    Step(1);  // the mute ramps in over one block, no click
    for (float s : Record(2)) ASSERT_FLOAT_EQ(s, 0.25f);
    song.SetVoicesMuted(false);
    song.SetVoicesVolume(0.5f);
    Step(1);
    for (float s : Record(2)) ASSERT_FLOAT_EQ(s, 0.3125f);
    song.SetVolume(0.5f);
    Step(1);
    for (float s : Record(2)) ASSERT_FLOAT_EQ(s, 0.15625f);
    EXPECT_EQ(song.voicesSamplePosition(), song.instrumentalSamplePosition()) << "a muted track keeps its place";

    // The song plays into the Music group.
    ASSERT_TRUE(Mixer::SetFloat("Music Volume", -80));
    Step(1);
    for (float s : Record(2)) ASSERT_EQ(s, 0.0f);
}

TEST_F(SongPlayerTest, MissingVoiceTrackPlaysTheInstrumentalAlone) {
    SongPlayer song;
    {
        // The capture is limited to this block so that only the log lines of this Load are
        // counted. A missing voice file is an Info line, not an error, and Load still succeeds.
        LogCapture cap;
        ASSERT_TRUE(song.Load(kInst, "MusicData/enginetest_NoSuchVoices.mp3"));
        EXPECT_EQ(cap.Entries().size(), 1u);
        EXPECT_TRUE(cap.Contains(LogLevel::Info, "No voice track at 'MusicData/enginetest_NoSuchVoices.mp3'"));
    }
    EXPECT_FALSE(song.hasVoices());
    song.Play();
    Step(10);
    EXPECT_TRUE(song.isPlaying());
    EXPECT_EQ(song.instrumentalSamplePosition(), 7350);
    EXPECT_GT(Mixer::TakePeak("Music"), 0.05f);

    // No voices asked for: not a word.
    LogCapture cap;
    ASSERT_TRUE(song.Load(kInst, ""));
    EXPECT_TRUE(cap.Entries().empty());
    EXPECT_FALSE(song.hasVoices());
}

TEST_F(SongPlayerTest, WithoutAnInstrumentalThereIsNoSong) {
    SongPlayer song;
    LogCapture cap;
    EXPECT_FALSE(song.Load("MusicData/enginetest_Missing.mp3", kVoices));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Audio file not found: MusicData/enginetest_Missing.mp3"));
    EXPECT_FALSE(song.isLoaded());
    // Voices alone are refused as well: the instrumental is the track a song cannot do without.
    EXPECT_FALSE(song.SetClips(nullptr, Constant(0.1f, 1.0)));
    song.Play();
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "The song player has no song loaded"));
    EXPECT_FALSE(song.isPlaying());
    EXPECT_EQ(song.time(), 0.0);
}

TEST_F(SongPlayerTest, FadeReachesItsTarget) {
    SongPlayer song;
    ASSERT_TRUE(song.SetClips(Constant(0.5f, 4.0), nullptr));
    song.Play();
    song.FadeTo(0.0f, 0.5f);
    // 0.5 s is 30 frames, so the fade has just finished when recording starts; the 0.25 s fade
    // below takes 15.
    Step(30);
    for (float s : Record(2)) ASSERT_EQ(s, 0.0f);
    EXPECT_TRUE(song.isPlaying()) << "a fade to silence keeps the song going";
    song.FadeTo(1.0f, 0.25f);
    Step(15);
    for (float s : Record(2)) ASSERT_FLOAT_EQ(s, 0.5f);
}
