/*
 * Checks how sound files and raw samples become clips of stereo floats, with resampling, dropped
 * channels, null results and log lines along the way. Clips are shared by path through the
 * resource cache, which can let go of them at a scene change. Prefetch works ahead on a worker
 * thread without logging; Load then picks up the result and reports failures, and DropPrefetched
 * lets go of what was held. The last fixture points the engine at its own assets folder, so that
 * broken files can be loaded by path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "tests/engine/audio/audio_test_clips.h"
#include "tests/support/engine_fixture.h"

using namespace engine;


class AudioClipTest : public testing_support::EngineTest {};

TEST_F(AudioClipTest, CommittedSoundsDecodeToStereo44100WithTheirLengths) {
    struct Case {
        const char* path;
        double seconds;
        // Also sets the tolerance on the length: one MP3 frame is 1152 samples at the source rate,
        // about 0.026 s at 44100 Hz.
        int sourceRate;
    } cases[] = {
        {"MusicData/enginetest_Inst.mp3", 8.0, 44100},
        {"MusicData/enginetest_Voices.mp3", 8.0, 44100},
        {"Audio/enginetest_click.mp3", 0.03, 22050},  // made at 22050 Hz: it has been resampled
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture cap;
        auto clip = AudioClip::Load(c.path);
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(cap.Entries().empty());
        EXPECT_EQ(clip->frequency(), 44100);
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_EQ(clip->sourceFrequency(), c.sourceRate);
        EXPECT_EQ(clip->sourceChannels(), 1);
        // Gapless decoding: within one MP3 frame of what was encoded.
        EXPECT_NEAR(clip->length(), c.seconds, 1152.0 / c.sourceRate);
        EXPECT_DOUBLE_EQ(clip->length(), static_cast<double>(clip->samples()) / 44100);
        float peak = 0;
        // samples() counts frames, each with one value per channel, so the raw data holds twice as
        // many floats.
        for (int64_t f = 0; f < clip->samples(); ++f) {
            peak = std::max(peak, std::fabs(clip->Sample(f, 0)));
            // ASSERT rather than EXPECT, so a mismatch ends the test at its first frame instead of
            // printing a line for each.
            ASSERT_EQ(clip->Sample(f, 0), clip->Sample(f, 1)) << "mono plays on both sides, frame " << f;
        }
        EXPECT_GT(peak, 0.1f) << "it should be audible";
        EXPECT_EQ(clip->data()[clip->samples() * 2], 0.0f) << "the padding frame after the end is silent";
    }
}

TEST_F(AudioClipTest, LoadsAreCachedByPath) {
    auto a = AudioClip::Load("Audio/enginetest_click.mp3");
    auto b = AudioClip::Load("Audio/enginetest_click.mp3");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->name(), "Audio/enginetest_click.mp3");
}

TEST_F(AudioClipTest, WavFilesAreConvertedToStereoAt44100) {
    // 22050 Hz mono: each frame becomes two, the in-between ones interpolated.
    const std::vector<int16_t> mono = {0, 16384, -16384, 8192};
    const std::string monoBytes = audio_test::Wav16(mono, 1, 22050);
    auto clip = AudioClip::FromBytes(monoBytes.data(), monoBytes.size(), "mono.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sourceFrequency(), 22050);
    EXPECT_EQ(clip->sourceChannels(), 1);
    ASSERT_EQ(clip->samples(), 8);
    // 16-bit values are divided by 32768: 16384 is 0.5 and 8192 is 0.25. The odd entries are
    // midpoints, such as (-0.5 + 0.25) / 2 = -0.125; the last value has no successor and is
    // repeated.
    const float expected[] = {0, 0.25f, 0.5f, 0, -0.5f, -0.125f, 0.25f, 0.25f};  // the last frame holds
    for (int f = 0; f < 8; ++f) {
        EXPECT_FLOAT_EQ(clip->Sample(f, 0), expected[f]) << f;
        EXPECT_FLOAT_EQ(clip->Sample(f, 1), expected[f]) << f;
    }

    // 44100 Hz stereo comes through sample for sample.
    const std::vector<int16_t> stereo = {16384, -16384, 8192, 0};
    const std::string bytes = audio_test::Wav16(stereo, 2, 44100);
    auto s = AudioClip::FromBytes(bytes.data(), bytes.size(), "stereo.wav");
    ASSERT_NE(s, nullptr);
    // Four values in two channels make two frames.
    ASSERT_EQ(s->samples(), 2);
    EXPECT_FLOAT_EQ(s->Sample(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(s->Sample(0, 1), -0.5f);
    EXPECT_FLOAT_EQ(s->Sample(1, 0), 0.25f);
    EXPECT_FLOAT_EQ(s->Sample(1, 1), 0.0f);
    EXPECT_EQ(s->Sample(2, 0), 0.0f) << "past the end reads silence";
}

TEST_F(AudioClipTest, MissingOrBrokenFilesGiveNullAndOneLogLine) {
    const std::string wavHeaderOnly = audio_test::Wav16({}, 1, 44100).substr(0, 20);
    testing_support::WriteFile(data_.File("broken.mp3"), "this is not an mp3, only words in a file");
    testing_support::WriteFile(data_.File("broken.wav"), wavHeaderOnly);
    testing_support::WriteFile(data_.File("empty.mp3"), "");
    struct Case {
        const char* what;
        // A callable, so that the load runs inside the loop under its own LogCapture and not while
        // the table is built.
        std::function<std::shared_ptr<AudioClip>()> load;
        const char* line;
    } cases[] = {
        {"missing asset", [] { return AudioClip::Load("Audio/no_such_sound.mp3"); },
         "Audio file not found: Audio/no_such_sound.mp3"},
        {"refused path", [] { return AudioClip::Load("../outside.mp3"); }, "Refused audio path '../outside.mp3'"},
        {"missing file", [&] { return AudioClip::LoadFile(data_.File("none.mp3")); }, "Audio file not found: "},
        {"words as mp3", [&] { return AudioClip::LoadFile(data_.File("broken.mp3")); }, "Audio could not be read: "},
        {"cut-off wav", [&] { return AudioClip::LoadFile(data_.File("broken.wav")); }, "Audio could not be read: "},
        {"empty file", [&] { return AudioClip::LoadFile(data_.File("empty.mp3")); }, "Audio could not be read: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture cap;
        EXPECT_EQ(c.load(), nullptr);
        ASSERT_EQ(cap.Entries().size(), 1u);
        EXPECT_EQ(cap.Entries()[0].level, LogLevel::Error);
        EXPECT_TRUE(cap.Contains(LogLevel::Error, c.line)) << cap.Entries()[0].text;
    }
    // A failed load is not cached: it is tried (and reported) again.
    LogCapture cap;
    EXPECT_EQ(AudioClip::Load("Audio/no_such_sound.mp3"), nullptr);
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
}

TEST(AudioClipPcm, BadFormatsGiveNullAndChannelsBeyondTwoAreDropped) {
    // Read below as two frames of three channels: 0.1 0.2 0.3, then 0.4 0.5 0.6. The third value
    // of each frame is dropped.
    const float pcm[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    EXPECT_EQ(AudioClip::FromPcm(pcm, 2, 0, 44100, "x"), nullptr);
    EXPECT_EQ(AudioClip::FromPcm(pcm, 2, 3, 0, "x"), nullptr);
    auto clip = AudioClip::FromPcm(pcm, 2, 3, 44100, "three");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 2);
    EXPECT_FLOAT_EQ(clip->Sample(1, 0), 0.4f);
    EXPECT_FLOAT_EQ(clip->Sample(1, 1), 0.5f);
    // No frames is not an error, unlike no channels or no rate: the result is a real clip with
    // nothing in it.
    auto empty = AudioClip::FromPcm(pcm, 0, 1, 22050, "empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->samples(), 0);
}

// Clips decoded ahead on a worker thread: from assets of the test's own, so a broken one can sit there.
class AudioClipAheadTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // Copied so TearDown can put it back; the text getenv points to may not survive the setenv
        // below.
        if (const char* old = std::getenv("BEATDUEL_ASSETS")) oldAssets_ = old;
        testing_support::WriteFile(assets_.File("Audio/click.mp3"),
                                   testing_support::ReadFile(testing_support::AssetsDir() + "/Audio/enginetest_click.mp3"));
        testing_support::WriteFile(assets_.File("Audio/broken.mp3"), "this is not an mp3, only words in a file");
        // Has to come before the base SetUp, so that the engine starts with this folder in place.
        setenv("BEATDUEL_ASSETS", assets_.path().c_str(), 1);
        EngineTest::SetUp();
    }
    // Undoes SetUp in reverse: what was fetched ahead is let go before the base teardown, and the
    // variable changes back only after it.
    void TearDown() override {
        AudioClip::DropPrefetched();
        EngineTest::TearDown();
        // An empty string stands for a variable that was not set before.
        if (oldAssets_.empty()) unsetenv("BEATDUEL_ASSETS");
        else setenv("BEATDUEL_ASSETS", oldAssets_.c_str(), 1);
    }
    testing_support::TempDir assets_;
    std::string oldAssets_;
};

TEST_F(AudioClipAheadTest, AClipFetchedAheadIsTheOneLoadWouldReadAndABrokenOneIsReportedByLoad) {
    const std::string bytes = testing_support::ReadFile(assets_.File("Audio/click.mp3"));
    // Decoded directly from the same bytes, as the yardstick for the clip that comes by way of the
    // worker thread.
    auto plain = AudioClip::FromBytes(bytes.data(), bytes.size(), "plain");
    ASSERT_NE(plain, nullptr);
    LogCapture cap;
    for (const char* path : {"Audio/click.mp3", "Audio/broken.mp3", "Audio/missing.mp3", "../outside.mp3"})
        AudioClip::Prefetch(path);
    EXPECT_TRUE(cap.Entries().empty()) << "fetching ahead says nothing; Load does";

    auto ahead = AudioClip::Load("Audio/click.mp3");
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->name(), "Audio/click.mp3");
    ASSERT_EQ(ahead->samples(), plain->samples());
    // Byte for byte equal: frames x 2 channels x the size of a float.
    EXPECT_EQ(std::memcmp(ahead->data(), plain->data(), static_cast<size_t>(plain->samples()) * 2 * sizeof(float)), 0);
    EXPECT_TRUE(cap.Entries().empty());

    const struct {
        const char* path;
        const char* line;
    } failures[] = {
        {"Audio/broken.mp3", "Audio could not be read: Audio/broken.mp3"},
        {"Audio/missing.mp3", "Audio file not found: Audio/missing.mp3"},
        {"../outside.mp3", "Refused audio path '../outside.mp3'"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.path);
        // A capture of its own for each path, so one error from Load cannot be mixed up with
        // another's.
        LogCapture one;
        EXPECT_EQ(AudioClip::Load(f.path), nullptr);
        EXPECT_EQ(one.Count(LogLevel::Error), 1);
        EXPECT_TRUE(one.Contains(LogLevel::Error, f.line));
    }
}

TEST_F(AudioClipAheadTest, ACachedClipIsHeldThroughTheSceneChangeThatDropsIt) {
    const auto loaded = AudioClip::Load("Audio/click.mp3");
    ASSERT_NE(loaded, nullptr);
    // The clip is cached already, so this call serves to take hold of it, and the release below
    // then drops it from the cache without losing it.
    AudioClip::Prefetch("Audio/click.mp3");
    Resources::ReleaseScene(World::activeSceneId());
    ASSERT_FALSE(Resources::Cached<AudioClip>("Audio/click.mp3")) << "the scene change dropped it";
    EXPECT_EQ(AudioClip::Load("Audio/click.mp3"), loaded) << "held, not decoded again";

    AudioClip::Prefetch("Audio/click.mp3");
    AudioClip::DropPrefetched();
    Resources::ReleaseScene(World::activeSceneId());
    const auto again = AudioClip::Load("Audio/click.mp3");
    ASSERT_NE(again, nullptr);
    // loaded is still alive, so its address cannot have been reused and a different pointer does
    // mean a new clip.
    EXPECT_NE(again, loaded);
}
