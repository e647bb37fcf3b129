/*
 * Follows a short song from score to sound to files and measures what comes out. Header fields are
 * read from the raw WAV bytes, energy is summed bar by bar, and pitch is found by autocorrelation.
 * Programs are started from argument lists, and the encoder's output is decoded again and compared
 * in time with the rendered voices. Whole builds are checked by listing the files left in a
 * temporary folder. Where the encoder is missing, the MP3 parts are left out.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "tests/support/engine_fixture.h"
#include "tests/tools/test_songs.h"
#include "tools/song_generator/band_synth.h"
#include "tools/song_generator/composer.h"
#include "tools/song_generator/listen_check.h"
#include "tools/song_generator/mp3_encoder.h"
#include "tools/song_generator/song_builder.h"
#include "tools/song_generator/voice_synth.h"
#include "tools/song_generator/wav_file.h"

using namespace songgen;

namespace {

// The encoder is a tool, not a build dependency: tests that need it skip without it.
bool HaveLame() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    // Cuts PATH at its colons. In "/a::/b" the parts are 0 to 2, an empty one at 3 that is
    // skipped, and 4 to 6; from then becomes 7, past the size of 6, and the loop ends.
    for (size_t from = 0; from <= dirs.size();) {
        const size_t to = std::min(dirs.find(':', from), dirs.size());
        if (to > from && access((dirs.substr(from, to - from) + "/lame").c_str(), X_OK) == 0) return true;
        from = to + 1;
    }
    return false;
}

uint32_t U32At(const std::string& s, size_t at) {
    // Little-endian, lowest byte first. Each char goes through uint8_t because a signed char of
    // 0x80 or more would spread its sign bit over the higher bytes.
    return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8 | uint32_t(uint8_t(s[at + 2])) << 16 |
           uint32_t(uint8_t(s[at + 3])) << 24;
}
int16_t I16At(const std::string& s, size_t at) { return int16_t(uint16_t(uint8_t(s[at])) | uint16_t(uint8_t(s[at + 1])) << 8); }

std::vector<std::string> FilesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.is_regular_file()) names.push_back(std::filesystem::relative(e.path(), dir).string());
    // Directory order is not specified, so the names are sorted to compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// The pitch of a stretch of sound, from its autocorrelation (50 to 1000 Hz).
double PitchAt(const std::vector<float>& pcm, int64_t from, int64_t length) {
    // The largest lag reads 883 samples past the stretch, so pcm must reach at least from + length
    // + 883.
    auto r = [&](int64_t lag) {
        double sum = 0;
        for (int64_t i = from; i < from + length; ++i) sum += double(pcm[i]) * pcm[i + lag];
        return sum;
    };
    // Indexed by lag, so 884 entries hold lags up to 883. At 44100 samples a second, lag 43 is
    // about 1026 Hz and lag 883 about 50 Hz.
    std::vector<double> c(884, 0.0);
    double most = 0;
    for (int64_t lag = 43; lag <= 883; ++lag) most = std::max(most, c[lag] = r(lag));
    // The period is the first peak nearly as strong as the strongest (later ones are its multiples).
    for (int64_t lag = 44; lag <= 882; ++lag)
        if (c[lag] >= 0.85 * most && c[lag] >= c[lag - 1] && c[lag] >= c[lag + 1]) return double(kSampleRate) / double(lag);
    return 0;
}

}  // namespace

class SongAudioTest : public testing_support::EngineTest {};

TEST_F(SongAudioTest, WavFilesAre16BitMonoAndReadBackThroughTheGamesDecoder) {
    const std::vector<float> samples = {0.0f, 1.0f, -1.0f, 2.0f, -3.0f, 0.5f};
    const std::string wav = WavBytes(samples, 44100);
    ASSERT_EQ(wav.size(), 44u + 2 * samples.size());
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size leaves out the first 8 bytes: six samples make 44 + 12 = 56 bytes, and the
    // field holds 48.
    EXPECT_EQ(U32At(wav, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(U32At(wav, 24), 44100u);
    EXPECT_EQ(U32At(wav, 28), 88200u);  // bytes a second
    EXPECT_EQ(I16At(wav, 22), 1);       // one channel
    EXPECT_EQ(I16At(wav, 34), 16);      // bits
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(U32At(wav, 40), 2 * samples.size());
    // Values beyond 1 are held at full scale, which is 32767 on both sides; 0.5 x 32767 is 16383.5
    // and rounds to 16384.
    const int16_t expected[] = {0, 32767, -32767, 32767, -32767, 16384};  // clipped, rounded
    for (size_t i = 0; i < samples.size(); ++i) EXPECT_EQ(I16At(wav, 44 + 2 * i), expected[i]) << i;

    auto clip = engine::AudioClip::FromBytes(wav.data(), wav.size(), "test.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), static_cast<int64_t>(samples.size()));
    EXPECT_EQ(clip->sourceChannels(), 1);
    EXPECT_NEAR(clip->Sample(5, 0), 0.5f, 1e-3);
}

TEST_F(SongAudioTest, RenderingIsTheSameEveryTime) {
    const Score score = Compose(songgen_test::ShortSong());
    EXPECT_EQ(RenderVoices(score, 5), RenderVoices(score, 5));
    EXPECT_EQ(RenderInstrumental(score, 5), RenderInstrumental(score, 5));
}

TEST_F(SongAudioTest, TracksRunTheSongsLengthAtTheirPeakAndTheBandFadesOut) {
    const Score score = Compose(songgen_test::ShortSong());
    const std::vector<float> voices = RenderVoices(score, 5), band = RenderInstrumental(score, 5);
    ASSERT_EQ(voices.size(), static_cast<size_t>(score.totalSamples));
    ASSERT_EQ(band.size(), static_cast<size_t>(score.totalSamples));
    auto peak = [](const std::vector<float>& v) {
        float p = 0;
        for (float x : v) p = std::max(p, std::fabs(x));
        return p;
    };
    EXPECT_NEAR(peak(voices), 0.8f, 1e-5);
    EXPECT_NEAR(peak(band), 0.85f, 1e-5);
    EXPECT_EQ(band.back(), 0.0f);
    // The band plays in every bar of the music; the voices are silent before the first turn.
    for (int64_t bar = 0; bar < score.musicEndTick / kTicksPerBar; ++bar) {
        // A sum of squares, so the sign does not matter; 100 samples at 0.1 already reach the
        // limit of 1.0.
        double energy = 0;
        for (int64_t i = score.Sample(bar * kTicksPerBar); i < score.Sample((bar + 1) * kTicksPerBar); ++i)
            energy += band[i] * band[i];
        EXPECT_GT(energy, 1.0) << "bar " << bar;
    }
    for (int64_t i = 0; i < score.sections[0].start; ++i) ASSERT_EQ(voices[i], 0.0f) << i;
}

// Whose turn it is can be heard: every note is sung at its pitch, the player's an octave above the opponent's.
TEST_F(SongAudioTest, NotesAreSungInTuneAndThePlayerSingsAnOctaveUp) {
    const Score score = Compose(songgen_test::ShortSong());
    const std::vector<float> voices = RenderVoices(score, 5);
    double sum[2] = {0, 0};
    int count[2] = {0, 0};
    for (const VoiceNote& n : score.voice) {
        // PitchAt starts 50 ms in and reads 1024 + 883 samples, about 43 ms, so it ends near 93
        // ms; a note held for at least 110 ms covers that.
        if (n.hold < SecondsToSamples(0.11)) continue;  // past the scoop, before the vibrato
        // Equal temperament from note number 69 at 440 Hz; 12 lower, 57, gives 220 Hz.
        const double want = 440.0 * std::pow(2.0, (n.pitch - 69) / 12.0);
        const double got = PitchAt(voices, n.start + SecondsToSamples(0.05), 1024);
        // 3 percent is about half a semitone, so a neighbouring note would not pass.
        EXPECT_NEAR(got / want, 1.0, 0.03) << "note at " << SamplesToSeconds(n.start) << " s";
        const int side = n.side == Side::Player ? 1 : 0;
        // Logarithms make an octave a difference of 1, whatever the height: 220 Hz against 440 Hz
        // gives exactly that.
        sum[side] += std::log2(got);
        ++count[side];
    }
    ASSERT_GT(count[0], 2);
    ASSERT_GT(count[1], 2);
    // Averages are compared, and the two sides need not sing the same tune, so half an octave of
    // play is left.
    EXPECT_NEAR(sum[1] / count[1] - sum[0] / count[0], 1.0, 0.5);
}

TEST_F(SongAudioTest, ProgramsRunFromAnArgumentListNeverAShell) {
    // In the last case test compares the odd argument with an identical one and succeeds if both
    // arrive whole; split by a shell, the exit 3 in it would run.
    struct Case {
        std::vector<std::string> argv;
        const char* error;  // empty: success
    } cases[] = {
        {{"true"}, ""},
        {{"false"}, "false failed with exit status 1"},
        {{"/no/such/program"}, "could not start /no/such/program"},
        {{}, "no program to run"},
        // Quotes, spaces and a semicolon reach the program as one argument, untouched.
        {{"test", "a b; exit 3 \"$x\"", "=", "a b; exit 3 \"$x\""}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argv.empty() ? "(none)" : c.argv[0]);
        const std::string error = RunProgram(c.argv);
        if (*c.error) {
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        } else {
            EXPECT_EQ(error, "");
        }
    }
}

TEST_F(SongAudioTest, TheEncoderIsAskedFor44100HzMonoWithItsDelayTagged) {
    const std::vector<std::string> args = LameArguments(Mp3Settings{"lame", 56}, "in file.wav", "out file.mp3");
    const std::vector<std::string> expected = {"lame", "--quiet", "--noreplaygain", "-m", "m", "--abr", "56",
                                               "--resample", "44.1", "in file.wav", "out file.mp3"};
    EXPECT_EQ(args, expected);
}

TEST_F(SongAudioTest, AFailedEncodingLeavesNothingBehind) {
    testing_support::TempDir dir;
    const std::string error = EncodeMp3(std::vector<float>(100, 0.0f), dir.File("MusicData/x.mp3"),
                                        Mp3Settings{"/no/such/lame", 56});
    EXPECT_EQ(error.rfind("could not start /no/such/lame", 0), 0u) << error;
    // Looks at regular files at any depth, so a leftover sound file counts as much as a partial
    // MP3; an empty folder does not show.
    EXPECT_TRUE(FilesIn(dir.path()).empty());
}

TEST_F(SongAudioTest, EncodedVoicesPlayEveryNoteWhereItWasMade) {
    if (!HaveLame()) GTEST_SKIP() << "lame is not installed";
    testing_support::TempDir dir;
    const Score score = Compose(songgen_test::ShortSong());
    const std::vector<float> voices = RenderVoices(score, 5);
    ASSERT_EQ(EncodeMp3(voices, dir.File("v.mp3"), Mp3Settings{}), "");
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"v.mp3"});
    auto clip = engine::AudioClip::LoadFile(dir.File("v.mp3"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sourceFrequency(), 44100);
    // The length may differ by up to one MP3 frame of 1152 samples.
    EXPECT_NEAR(static_cast<double>(clip->samples()), static_cast<double>(voices.size()), 1152);
    std::vector<float> decoded(static_cast<size_t>(clip->samples()));
    for (size_t i = 0; i < decoded.size(); ++i) decoded[i] = clip->Sample(static_cast<int64_t>(i), 0);
    std::vector<int64_t> starts;
    for (const VoiceNote& n : score.voice) starts.push_back(n.start);
    // MP3 is lossy, so the samples cannot be matched exactly; what has to hold is the time of each
    // note.
    EXPECT_TRUE(CheckSameTiming(starts, voices, decoded).empty());
}

TEST_F(SongAudioTest, ASongIsBuiltIntoItsFiveFiles) {
    // A song kept out of the build goes into its pack's folder, laid out as the build's own.
    for (const char* pack : {"", "week10"}) {
        SCOPED_TRACE(pack);
        testing_support::TempDir dir;
        BuildOptions options;
        options.outRoot = dir.path();
        options.audio = HaveLame();
        SongDescription song = songgen_test::ShortSong();
        song.pack = pack;
        const std::string folder = song.pack.empty() ? "" : "packs/" + song.pack + "/";
        EXPECT_EQ(ContentFolder(song, dir.path()), song.pack.empty() ? dir.path() : dir.File("packs/week10"));
        const BuildResult result = BuildSong(song, options);
        ASSERT_TRUE(result.ok()) << result.problems.front();
        // In the sorted order of FilesIn: a dash comes before a dot, so short-easy and short-hard
        // precede short.json, and Level precedes MusicData.
        std::vector<std::string> expected = {folder + "Level/short-easy.json", folder + "Level/short-hard.json",
                                             folder + "Level/short.json"};
        if (options.audio) {
            expected.insert(expected.begin() + 3, {folder + "MusicData/short_Inst.mp3", folder + "MusicData/short_Voices.mp3"});
        }
        EXPECT_EQ(FilesIn(dir.path()), expected);
        // Entry 1 of LevelTexts is the file without a suffix. The expected text comes from an
        // unaltered ShortSong, so setting the pack must not change the content.
        EXPECT_EQ(testing_support::ReadFile(dir.File(folder + "Level/short.json")), LevelTexts(songgen_test::ShortSong())[1]);
    }
}

// Every style and every voice at a quick tempo: the band is heard in every bar, every sung note is heard
// on its own and every chart note sits on one; the voices differ from one another.
TEST_F(SongAudioTest, EveryStyleAndVoiceIsHeardNoteByNote) {
    const Style styles[] = {Style::Calm, Style::Bounce, Style::Drive, Style::Swing, Style::Funk, Style::Electro, Style::Latin};
    const Voice voices[] = {Voice::Deep, Voice::Bright, Voice::Robot, Voice::Husky};
    std::vector<std::vector<float>> sung;
    for (size_t k = 0; k < std::size(styles); ++k) {
        SongDescription song = songgen_test::ShortSong(11 + k);
        song.style = styles[k];
        // Seven styles share four voices: index 4 takes the first voice again.
        song.voice = voices[k % std::size(voices)];
        song.bpm = 176;
        song.length = 13;
        song.density = 0.9;
        SCOPED_TRACE(StyleName(song.style));
        const Score score = Compose(song);
        const std::vector<float> band = RenderInstrumental(score, song.seed);
        for (int64_t bar = 0; bar < score.musicEndTick / kTicksPerBar; ++bar) {
            double energy = 0;
            for (int64_t i = score.Sample(bar * kTicksPerBar); i < score.Sample((bar + 1) * kTicksPerBar); ++i)
                energy += band[i] * band[i];
            EXPECT_GT(energy, 1.0) << "bar " << bar;
        }
        const std::vector<float> voice = RenderVoices(score, song.seed);
        const std::vector<int64_t> onsets = FindVoiceOnsets(voice);
        const std::vector<std::string> unheard = CheckOnsetsAreSungNotes(score, onsets);
        // front() on an empty list would be invalid, but the message is evaluated only when the
        // expectation fails, and then the list has an entry.
        EXPECT_TRUE(unheard.empty()) << unheard.front();
        for (const std::string& level : LevelTexts(song)) {
            const std::vector<std::string> off = CheckNotesOnOnsets(ReadLevelNotes(level).notes, onsets);
            EXPECT_TRUE(off.empty()) << off.front();
        }
        // The first four rounds also gather one render a voice. All else in the song is alike, so
        // a difference between two of them comes from the voice.
        if (k < std::size(voices)) {
            // The same song in each voice.
            SongDescription same = songgen_test::ShortSong();
            same.voice = voices[k];
            sung.push_back(RenderVoices(Compose(same), 5));
        }
    }
    for (size_t a = 0; a < sung.size(); ++a)
        for (size_t b = a + 1; b < sung.size(); ++b) EXPECT_NE(sung[a], sung[b]) << VoiceName(voices[a]) << " " << VoiceName(voices[b]);
}

TEST_F(SongAudioTest, ASongWhoseChartsFailTheirChecksWritesNothing) {
    testing_support::TempDir dir;
    BuildOptions options;
    options.outRoot = dir.path();
    // Without audio the test needs no encoder, and the failure comes from the charts alone.
    options.audio = false;
    songgen::SongDescription song = songgen_test::ShortSong();
    song.bpm = 200;  // one bar of intro is 1.2 s: no time to get ready
    song.introBars = 1;
    const BuildResult result = BuildSong(song, options);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.problems.front().find("leaves no time to get ready"), std::string::npos) << result.problems.front();
    EXPECT_TRUE(FilesIn(dir.path()).empty());
}
