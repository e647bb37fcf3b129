#pragma once
// Makes one song's files from its description: the three level files and the
// two audio tracks, from the same score, then listens to them by inspection.
// Nothing is written unless the charts pass their checks.
#include <string>
#include <vector>

#include "tools/song_generator/mp3_encoder.h"
#include "tools/song_generator/song_description.h"

namespace songgen {

struct BuildOptions {
    std::string outRoot = "assets";  // gets Level/ and MusicData/ (a pack's song: packs/<pack>/ gets them)
    bool audio = true;
    std::string wavFolder;  // when set, the rendered tracks are also kept there as WAV files
    Mp3Settings mp3;
};

struct BuildResult {
    std::vector<std::string> notes;     // what was made, for the person running the tool
    std::vector<std::string> problems;  // empty when everything was made and checked
    bool ok() const { return problems.empty(); }
};

// Where a song's Level/ and MusicData/ go under an assets folder: the folder
// itself, or its pack's folder "packs/<pack>" for a song kept out of the build.
std::string ContentFolder(const SongDescription& song, const std::string& assetsRoot);

// The three level texts in the order easy, normal, hard.
std::vector<std::string> LevelTexts(const SongDescription& song);

BuildResult BuildSong(const SongDescription& song, const BuildOptions& options);

}  // namespace songgen
