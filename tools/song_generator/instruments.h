#pragma once
// The band's instruments, one note or hit at a time, each added into a mono
// 44100 Hz buffer at a sample position (clipped to the buffer). The band plays
// them to a score; the sound-effect generator plays them by hand.
#include <cstdint>
#include <vector>

#include "tools/song_generator/dsp.h"

namespace songgen {

using Buffer = std::vector<float>;

// Adds `length` samples of f(i) at `at`, clipped to the buffer.
template <class F>
void Add(Buffer& out, int64_t at, int64_t length, F&& f) {
    for (int64_t i = 0; i < length; ++i) {
        const int64_t k = at + i;
        if (k < 0) continue;
        if (k >= static_cast<int64_t>(out.size())) break;
        out[k] += static_cast<float>(f(i, SamplesToSeconds(i)));
    }
}

// Drums: noise and sine sweeps. Each draws its noise from `noise`.
void Kick(Buffer& out, int64_t at, double vel, Noise& noise);
void Snare(Buffer& out, int64_t at, double vel, Noise& noise);
void Rim(Buffer& out, int64_t at, double vel, Noise& noise);
void Brush(Buffer& out, int64_t at, double vel, Noise& noise);
void Hat(Buffer& out, int64_t at, double vel, bool open, Noise& noise);
void Ride(Buffer& out, int64_t at, double vel, Noise& noise);
void Crash(Buffer& out, int64_t at, double vel, Noise& noise);
// A hand clap: a few quick bursts of noise, then its tail.
void HandClap(Buffer& out, int64_t at, double vel, Noise& noise);
void Shaker(Buffer& out, int64_t at, double vel, Noise& noise);
// A hand drum tuned to hz: a skin that drops in pitch, with a slap on top.
void Conga(Buffer& out, int64_t at, double hz, double vel, Noise& noise);
void Cowbell(Buffer& out, int64_t at, double vel);
// A hiss that rises into `end`, cut off there.
void Swell(Buffer& out, int64_t end, double seconds, double vel, Noise& noise);

// Pitched voices; `pitch` is a MIDI note, `length` the samples held before the release.
void BassNote(Buffer& out, int64_t at, int64_t length, int pitch, double vel);
void PadNote(Buffer& out, int64_t at, int64_t length, int pitch, double vel, double attack, double release);
void Stab(Buffer& out, int64_t at, int pitch, double vel);
void Chug(Buffer& out, int64_t at, int64_t length, int pitch, double vel);
// A soft electric piano: a few decaying sine partials, 0.6 s.
void Keys(Buffer& out, int64_t at, int pitch, double vel);
// A plucked synth: a saw whose filter closes fast, for arpeggios.
void Pluck(Buffer& out, int64_t at, int pitch, double vel);
// A clavinet-like chop: a thin pulse, bright and short.
void Clav(Buffer& out, int64_t at, int pitch, double vel);

// A small room: the reverberation alone (mix it under the dry sound).
Buffer Room(const Buffer& in);

}  // namespace songgen
