#pragma once
// What the composer decides and everything else reads: the sung notes, the
// chords and the sections, on one beat grid. Times are whole ticks (twelve a
// beat, so sixteenths and swung eighths both land on the grid) and whole
// samples of the 44100 Hz audio, so the charts, the voices and the band all
// agree to the sample.
#include <cstdint>
#include <vector>

#include "tools/song_generator/song_description.h"

namespace songgen {

constexpr int kSampleRate = 44100;
constexpr int kTicksPerBeat = 12;
constexpr int kBeatsPerBar = 4;
constexpr int kTicksPerBar = kTicksPerBeat * kBeatsPerBar;
// The voice sounds this long after each note's hold, fading out.
constexpr double kVoiceReleaseSeconds = 0.025;

// The first sample of a tick at a tempo, rounded to the nearest sample in
// integers so every platform gets the same answer.
inline int64_t TickToSample(int64_t tick, int bpm) {
    const int64_t num = tick * (60 * kSampleRate / kTicksPerBeat) * 2;  // 220500 samples per tick per bpm, doubled
    return (num + bpm) / (2 * bpm);
}

inline double SamplesToSeconds(int64_t samples) { return static_cast<double>(samples) / kSampleRate; }
inline int64_t SecondsToSamples(double seconds) { return static_cast<int64_t>(seconds * kSampleRate + 0.5); }

// How strongly a note sits in the bar: easier charts keep the stronger ones.
enum class Accent {
    Downbeat,  // beats 1 and 3
    Beat,      // beats 2 and 4
    Offbeat,   // the "and" between beats
    Fill,      // sixteenths between those
};

struct VoiceNote {
    int64_t tick = 0;    // start on the grid
    int64_t ticks = 0;   // written length on the grid
    int64_t start = 0;   // first sample
    int64_t hold = 0;    // samples sung before the release
    int pitch = 60;      // MIDI note
    int degree = 0;      // scale step above the side's tonic
    Side side = Side::Opponent;
    Accent accent = Accent::Downbeat;
    int bar = 0;         // bar of the song
    int section = 0;
    int phrase = 0;      // a call and its answer share one
    int vowel = 0;
    float velocity = 1.0f;
};

struct SectionSpan {
    Side side = Side::Opponent;
    int64_t startTick = 0, endTick = 0;
    int64_t start = 0, end = 0;  // samples
};

struct ChordSpan {
    int64_t startTick = 0, endTick = 0;
    int root = 48;             // MIDI note of the root, bass register
    std::vector<int> pitches;  // MIDI notes of the chord, middle register
};

struct Score {
    int bpm = 100;
    Style style = Style::Bounce;
    Voice opponentVoice = Voice::Deep;
    int64_t totalSamples = 0;
    int64_t musicEndTick = 0;  // end of the outro
    int introBars = 2;
    std::vector<VoiceNote> voice;  // in time order, never two at once
    std::vector<SectionSpan> sections;
    std::vector<ChordSpan> chords;  // one or more a bar, from the start to the end of the outro

    int64_t Sample(int64_t tick) const { return TickToSample(tick, bpm); }
    double BeatSeconds() const { return 60.0 / bpm; }
};

}  // namespace songgen
