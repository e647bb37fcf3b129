/*
 * Composes one score for a song and derives the charts, level texts, voices and band from it, so
 * they share the same sample times. BuildSong works in stages that add to one problems list: check
 * the charts in memory, render and check the voices, write the level files, encode the tracks,
 * then decode the voices and compare them with what was rendered. Problems found in one stage end
 * the run before the next, so later steps can rely on earlier ones. Without audio the run ends
 * after the level files.
 */
#include "tools/song_generator/song_builder.h"

#include <cstdio>
#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/resources/resources.h"
#include "tools/song_generator/band_synth.h"
#include "tools/song_generator/chart.h"
#include "tools/song_generator/chart_writer.h"
#include "tools/song_generator/composer.h"
#include "tools/song_generator/listen_check.h"
#include "tools/song_generator/voice_synth.h"
#include "tools/song_generator/wav_file.h"

namespace songgen {

namespace {

// Easiest first, and the order matters: BuildSong compares each chart with the one before it, and
// its charts and texts are matched to this array by index.
constexpr Difficulty kDifficulties[3] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard};

// An empty list adds nothing, so the result of a check can be passed straight in.
void Prefix(std::vector<std::string>& into, const std::string& prefix, const std::vector<std::string>& from) {
    for (const std::string& p : from) into.push_back(prefix + p);
}

// The first channel of an MP3 as the game decodes it.
std::vector<float> DecodeMp3(const std::string& path, std::string& error) {
    auto clip = engine::AudioClip::LoadFile(path);
    if (!clip) {
        error = "could not decode " + path;
        return {};
    }
    std::vector<float> mono(static_cast<size_t>(clip->samples()));
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = clip->Sample(static_cast<int64_t>(i), 0);
    return mono;
}

// Rounds to the nearest 1024 bytes: 1535 gives 1 KB and 1536 gives 2 KB. An unreadable size shows
// as "?" instead of failing the build, since it only feeds the report line.
std::string Kilobytes(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return ec ? "?" : std::to_string((size + 512) / 1024) + " KB";
}

}  // namespace

std::string ContentFolder(const SongDescription& song, const std::string& assetsRoot) {
    if (song.pack.empty()) return assetsRoot;
    return (std::filesystem::path(assetsRoot) / "packs" / song.pack).string();
}

// Composes and writes the texts with the same calls as BuildSong, but runs no checks and touches
// no files.
std::vector<std::string> LevelTexts(const SongDescription& song) {
    const Score score = Compose(song);
    std::vector<std::string> texts;
    for (Difficulty d : kDifficulties)
        texts.push_back(WriteLevel(LevelHeader{song.title, song.singer, song.bpm, 0}, score, BuildChart(score, d)));
    return texts;
}

BuildResult BuildSong(const SongDescription& song, const BuildOptions& options) {
    BuildResult result;
    auto& problems = result.problems;
    const Score score = Compose(song);

    std::vector<Chart> charts;
    std::vector<std::string> texts;
    for (Difficulty d : kDifficulties) {
        charts.push_back(BuildChart(score, d));
        Prefix(problems, song.id + ": ", CheckPlayable(score, charts.back()));
        texts.push_back(WriteLevel(LevelHeader{song.title, song.singer, song.bpm, 0}, score, charts.back()));
        Prefix(problems, song.id + ": " + DifficultyName(d) + " file: ", CheckLevelMatchesChart(texts.back(), charts.back()));
    }
    // Each difficulty needs strictly more rows than the one below it, so 200 rows in both easy and
    // normal is a problem.
    for (size_t i = 1; i < charts.size(); ++i) {
        if (charts[i].rows.size() <= charts[i - 1].rows.size())
            problems.push_back(song.id + ": " + DifficultyName(charts[i].difficulty) + " has no more notes than " +
                               DifficultyName(charts[i - 1].difficulty));
    }
    char line[256];
    std::snprintf(line, sizeof line, "%s: %.1f s at %d bpm, %zu sung notes; easy %zu, normal %zu, hard %zu rows",
                  song.id.c_str(), SamplesToSeconds(score.totalSamples), song.bpm, score.voice.size(),
                  charts[0].rows.size(), charts[1].rows.size(), charts[2].rows.size());
    result.notes.push_back(line);
    // The summary line is already in the notes, so it is reported even for a song that stops here.
    // No file has been written yet.
    if (!problems.empty()) return result;

    std::vector<float> voices, instrumental;
    if (options.audio) {
        voices = RenderVoices(score, song.seed);
        const std::vector<int64_t> onsets = FindVoiceOnsets(voices);
        Prefix(problems, song.id + ": voices: ", CheckOnsetsAreSungNotes(score, onsets));
        // The notes are read back from the finished text, not taken from the chart, so whatever
        // the writing did to the times is tested as well.
        for (size_t i = 0; i < texts.size(); ++i)
            Prefix(problems, song.id + ": " + DifficultyName(kDifficulties[i]) + " against the voices: ",
                   CheckNotesOnOnsets(ReadLevelNotes(texts[i]).notes, onsets));
        if (!problems.empty()) return result;
        instrumental = RenderInstrumental(score, song.seed);
    }

    namespace fs = std::filesystem;
    const fs::path root(ContentFolder(song, options.outRoot));
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string path = (root / "Level" / LevelFileName(song.file, kDifficulties[i])).string();
        if (!engine::Resources::WriteFileAtomic(path, texts[i])) problems.push_back(song.id + ": could not write " + path);
    }
    if (const std::string events = WriteEventChart(song, score); !events.empty()) {
        const std::string path = (root / "Level" / EventChartFileName(song.file)).string();
        if (!engine::Resources::WriteFileAtomic(path, events)) problems.push_back(song.id + ": could not write " + path);
    }
    // One failed write does not keep the other level files from being tried, but it does stop the
    // audio.
    if (!options.audio || !problems.empty()) return result;

    if (!options.wavFolder.empty()) {
        const fs::path wavs(options.wavFolder);
        // The pairs hold pointers, so the long sample buffers are not copied.
        for (const auto& [pcm, name] : {std::pair{&instrumental, "_Inst.wav"}, std::pair{&voices, "_Voices.wav"}}) {
            const std::string path = (wavs / (song.file + name)).string();
            if (!engine::Resources::WriteFileAtomic(path, WavBytes(*pcm, kSampleRate)))
                problems.push_back(song.id + ": could not write " + path);
        }
    }
    const std::string inst = (root / "MusicData" / (song.file + "_Inst.mp3")).string();
    const std::string voice = (root / "MusicData" / (song.file + "_Voices.mp3")).string();
    // Both tracks are tried even when the first fails, so one run reports both errors.
    for (const auto& [pcm, path] : {std::pair{&instrumental, inst}, std::pair{&voices, voice}}) {
        const std::string error = EncodeMp3(*pcm, path, options.mp3);
        if (!error.empty()) problems.push_back(song.id + ": " + error);
    }
    if (!problems.empty()) return result;

    // What the game will play: decoded without the encoder's delay, the notes still sit on the onsets.
    std::string error;
    const std::vector<float> decoded = DecodeMp3(voice, error);
    if (!error.empty()) {
        problems.push_back(song.id + ": " + error);
        return result;
    }
    // Positive when the decoded track is longer. Up to 1152 samples either way pass, about 26 ms
    // at 44100 Hz; the timing check below is much tighter, with a default tolerance of 44 samples.
    const int64_t lengthDifference = static_cast<int64_t>(decoded.size()) - score.totalSamples;
    if (lengthDifference < -1152 || lengthDifference > 1152)
        problems.push_back(song.id + ": the decoded voices are " + std::to_string(lengthDifference) +
                           " samples off the song's length");
    std::vector<int64_t> starts;
    for (const VoiceNote& n : score.voice) starts.push_back(n.start);
    Prefix(problems, song.id + ": decoded voices: ", CheckSameTiming(starts, voices, decoded));
    result.notes.push_back(song.id + ": " + inst + " " + Kilobytes(inst) + ", " + voice + " " + Kilobytes(voice));
    return result;
}

}  // namespace songgen
