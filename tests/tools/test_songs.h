#pragma once
// Small songs and hand-made scores for the song generator's tests.
#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "tools/song_generator/score.h"
#include "tools/song_generator/song_description.h"

namespace songgen_test {

// 16 s at 120 bpm: two bars of intro, an opponent's turn and the player's
// answer of two bars each, one bar of outro.
inline songgen::SongDescription ShortSong(uint64_t seed = 5) {
    songgen::SongDescription song;
    song.id = "short";
    song.file = "short";
    song.title = "Short Song";
    song.singer = "Tester";
    song.bpm = 120;
    song.length = 16;
    song.seed = seed;
    song.style = songgen::Style::Bounce;
    song.density = 0.6;
    song.introBars = 2;
    song.outroBars = 1;
    song.sections = {{songgen::Side::Opponent, 2}, {songgen::Side::Player, 2}};
    return song;
}

struct HandNote {
    double at;  // seconds
    songgen::Accent accent = songgen::Accent::Downbeat;
    double hold = 0.1;  // seconds sung
    int degree = 0;
    int section = 0;
};

// A 120 bpm score of one or more turns (each 4 s from 4 s on, the player's
// second) holding exactly these notes.
inline songgen::Score HandScore(std::initializer_list<HandNote> notes, int turns = 1) {
    using namespace songgen;
    Score score;
    score.bpm = 120;
    score.totalSamples = SecondsToSamples(4.0 + 4.0 * turns + 4.0);
    for (int t = 0; t < turns; ++t) {
        SectionSpan s;
        s.side = t % 2 ? Side::Player : Side::Opponent;
        s.start = SecondsToSamples(4.0 + 4.0 * t);
        s.end = SecondsToSamples(8.0 + 4.0 * t);
        score.sections.push_back(s);
    }
    for (const HandNote& h : notes) {
        VoiceNote n;
        n.start = SecondsToSamples(h.at);
        n.hold = SecondsToSamples(h.hold);
        n.accent = h.accent;
        n.degree = h.degree;
        n.pitch = 60 + h.degree;
        n.section = h.section;
        n.phrase = h.section;
        n.side = score.sections[h.section].side;
        score.voice.push_back(n);
    }
    return score;
}

// The song descriptions we ship (tests run from the repository's root).
inline std::vector<std::string> ShippedSongFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator("tools/songs"))
        if (entry.path().extension() == ".json") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace songgen_test
