/*
 * Renders a song's backing track by walking the score bar by bar, playing drums, bass and chords
 * into three separate buffers, then mixing, fading and scaling them to one peak level. The style
 * selects fixed tables of drum hits and bass steps, while the chord patterns are written out in
 * code. Positions within a bar are sixteenths, turned into samples in one place so that the three
 * parts line up. Small changes in loudness come from a generator seeded by the caller, so the
 * order in which notes are played is part of the result.
 */
#include "tools/song_generator/band_synth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/song_generator/composer.h"
#include "tools/song_generator/dsp.h"
#include "tools/song_generator/instruments.h"
#include "tools/song_generator/rng.h"

namespace songgen {

namespace {

// Twelve names map to ten instrument functions in PlayHit: the two hats share one function with a
// flag, and the two congas share one with a different number.
enum class Drum { Kick, Snare, Rim, Brush, Hat, OpenHat, Ride, Clap, Shaker, CongaHigh, CongaLow, Cowbell };
struct Hit {
    int pos;  // sixteenth of the bar
    Drum drum;
    // Loudness before PlayDrums multiplies in its Jitter; the tables below stay between 0.16 and
    // 1.0.
    double vel;
};

// The tables are built on first use and returned by reference. Their order has no effect on
// timing, since pos places each hit, but PlayDrums draws one Jitter per hit in table order, so
// moving entries around changes how loud the hits come out.
const std::vector<Hit>& Groove(Style style) {
    static const std::vector<Hit> calm = {
        {0, Drum::Kick, 0.75}, {10, Drum::Kick, 0.45}, {4, Drum::Rim, 0.4},  {12, Drum::Rim, 0.4},
        {0, Drum::Hat, 0.22},  {4, Drum::Hat, 0.18},   {8, Drum::Hat, 0.22}, {12, Drum::Hat, 0.18},
    };
    static const std::vector<Hit> bounce = {
        {0, Drum::Kick, 0.95},    {4, Drum::Kick, 0.85},   {8, Drum::Kick, 0.95},    {12, Drum::Kick, 0.85},
        {4, Drum::Snare, 0.7},    {12, Drum::Snare, 0.75}, {2, Drum::OpenHat, 0.35}, {6, Drum::OpenHat, 0.35},
        {10, Drum::OpenHat, 0.35}, {14, Drum::OpenHat, 0.35},
    };
    static const std::vector<Hit> drive = {
        {0, Drum::Kick, 1.0},   {6, Drum::Kick, 0.75},  {8, Drum::Kick, 0.9},   {11, Drum::Kick, 0.6},
        {4, Drum::Snare, 0.85}, {12, Drum::Snare, 0.9}, {0, Drum::Hat, 0.4},    {2, Drum::Hat, 0.25},
        {4, Drum::Hat, 0.4},    {6, Drum::Hat, 0.25},   {8, Drum::Hat, 0.4},    {10, Drum::Hat, 0.25},
        {12, Drum::Hat, 0.4},   {14, Drum::OpenHat, 0.3},
    };
    static const std::vector<Hit> swing = {
        {0, Drum::Kick, 0.7},  {8, Drum::Kick, 0.55},  {4, Drum::Brush, 0.5}, {12, Drum::Brush, 0.55},
        {0, Drum::Ride, 0.35}, {4, Drum::Ride, 0.3},   {6, Drum::Ride, 0.22}, {8, Drum::Ride, 0.35},
        {12, Drum::Ride, 0.3}, {14, Drum::Ride, 0.22}, {4, Drum::Hat, 0.2},   {12, Drum::Hat, 0.2},
    };
    // Funk: a kick that skips, ghost notes between the backbeats, busy sixteenth hats.
    static const std::vector<Hit> funk = {
        {0, Drum::Kick, 1.0},    {7, Drum::Kick, 0.7},   {10, Drum::Kick, 0.85},  {4, Drum::Snare, 0.85},
        {12, Drum::Snare, 0.9},  {6, Drum::Snare, 0.18}, {9, Drum::Snare, 0.16},  {15, Drum::Snare, 0.2},
        {0, Drum::Hat, 0.32},    {1, Drum::Hat, 0.16},   {2, Drum::Hat, 0.26},    {3, Drum::Hat, 0.16},
        {4, Drum::Hat, 0.32},    {5, Drum::Hat, 0.16},   {6, Drum::Hat, 0.26},    {7, Drum::Hat, 0.16},
        {8, Drum::Hat, 0.32},    {9, Drum::Hat, 0.16},   {10, Drum::Hat, 0.26},   {11, Drum::Hat, 0.16},
        {12, Drum::Hat, 0.32},   {13, Drum::Hat, 0.16},  {14, Drum::OpenHat, 0.3},
    };
    // Electro: four on the floor, claps on the backbeat, open hats between the kicks.
    static const std::vector<Hit> electro = {
        {0, Drum::Kick, 1.0},     {4, Drum::Kick, 0.95},     {8, Drum::Kick, 1.0},      {12, Drum::Kick, 0.95},
        {4, Drum::Clap, 0.75},    {12, Drum::Clap, 0.8},     {2, Drum::OpenHat, 0.32},  {6, Drum::OpenHat, 0.32},
        {10, Drum::OpenHat, 0.32}, {14, Drum::OpenHat, 0.32}, {1, Drum::Shaker, 0.2},    {3, Drum::Shaker, 0.2},
        {5, Drum::Shaker, 0.2},   {7, Drum::Shaker, 0.2},    {9, Drum::Shaker, 0.2},    {11, Drum::Shaker, 0.2},
        {13, Drum::Shaker, 0.2},  {15, Drum::Shaker, 0.2},
    };
    // Latin: the tresillo on the rim, congas answering it, a shaker and a bell on the beat.
    static const std::vector<Hit> latin = {
        {0, Drum::Kick, 0.85},     {6, Drum::Kick, 0.55},     {8, Drum::Kick, 0.75},    {0, Drum::Rim, 0.45},
        {6, Drum::Rim, 0.42},      {12, Drum::Rim, 0.45},     {3, Drum::CongaHigh, 0.5}, {7, Drum::CongaHigh, 0.42},
        {14, Drum::CongaHigh, 0.5}, {10, Drum::CongaLow, 0.6}, {11, Drum::CongaLow, 0.5}, {0, Drum::Cowbell, 0.28},
        {4, Drum::Cowbell, 0.2},   {8, Drum::Cowbell, 0.28},  {12, Drum::Cowbell, 0.2},  {2, Drum::Shaker, 0.22},
        {6, Drum::Shaker, 0.22},   {10, Drum::Shaker, 0.22},  {14, Drum::Shaker, 0.22},
    };
    switch (style) {
        case Style::Calm: return calm;
        case Style::Bounce: return bounce;
        case Style::Drive: return drive;
        case Style::Swing: return swing;
        case Style::Funk: return funk;
        case Style::Electro: return electro;
        case Style::Latin: return latin;
    }
    // Reached only when the style matches no case; BassLine falls back to the same style, so drums
    // and bass still agree.
    return bounce;
}

void PlayHit(Buffer& out, int64_t at, const Hit& h, Noise& noise) {
    switch (h.drum) {
        case Drum::Kick: Kick(out, at, h.vel, noise); break;
        case Drum::Snare: Snare(out, at, h.vel, noise); break;
        case Drum::Rim: Rim(out, at, h.vel, noise); break;
        case Drum::Brush: Brush(out, at, h.vel, noise); break;
        case Drum::Hat: Hat(out, at, h.vel, false, noise); break;
        case Drum::OpenHat: Hat(out, at, h.vel, true, noise); break;
        case Drum::Ride: Ride(out, at, h.vel, noise); break;
        case Drum::Clap: HandClap(out, at, h.vel, noise); break;
        case Drum::Shaker: Shaker(out, at, h.vel, noise); break;
        case Drum::CongaHigh: Conga(out, at, 330, h.vel, noise); break;
        case Drum::CongaLow: Conga(out, at, 220, h.vel, noise); break;
        case Drum::Cowbell: Cowbell(out, at, h.vel); break;
    }
}

// ---- bass lines ----

struct BassStep {
    // Both count sixteenths. Steps need not touch: funk's {0, 2, 0} followed by {3, 1, 3} leaves
    // sixteenth 2 silent.
    int pos, len;
    int tone;  // 0 root, 1 third, 2 fifth, 3 octave, 4 step below the next root
};

const std::vector<BassStep>& BassLine(Style style) {
    static const std::vector<BassStep> calm = {{0, 8, 0}, {8, 6, 2}, {14, 2, 0}};
    static const std::vector<BassStep> bounce = {{0, 2, 0}, {2, 2, 3}, {4, 2, 0}, {6, 2, 3},
                                                 {8, 2, 0}, {10, 2, 3}, {12, 2, 2}, {14, 2, 3}};
    static const std::vector<BassStep> drive = {{0, 2, 0}, {2, 2, 0}, {4, 2, 0}, {6, 2, 0},
                                                {8, 2, 0}, {10, 2, 0}, {12, 2, 2}, {14, 2, 0}};
    static const std::vector<BassStep> swing = {{0, 4, 0}, {4, 4, 1}, {8, 4, 2}, {12, 4, 4}};
    // Funk pops the octave between roots; electro pumps between the kicks; latin plays the tumbao.
    static const std::vector<BassStep> funk = {{0, 2, 0}, {3, 1, 3}, {4, 2, 0}, {7, 1, 3}, {8, 2, 2},
                                               {10, 2, 0}, {12, 1, 3}, {13, 1, 2}, {14, 2, 0}};
    static const std::vector<BassStep> electro = {{2, 2, 0}, {6, 2, 0}, {10, 2, 3}, {14, 2, 0}};
    static const std::vector<BassStep> latin = {{0, 3, 0}, {6, 6, 2}, {12, 4, 4}};
    switch (style) {
        case Style::Calm: return calm;
        case Style::Bounce: return bounce;
        case Style::Drive: return drive;
        case Style::Swing: return swing;
        case Style::Funk: return funk;
        case Style::Electro: return electro;
        case Style::Latin: return latin;
    }
    return bounce;
}

// Semitones from the root to the chord's third: 3 if some pitch lies a minor third above the root
// in any octave, otherwise 4, also for a chord with no third at all. The second % 12 handles
// pitches below the root: root 60 and pitch 51 give -9, then 3.
int ThirdAbove(const ChordSpan& c) {
    for (int p : c.pitches)
        if (((p - c.root) % 12 + 12) % 12 == 3) return 3;
    return 4;
}

class Band {
public:
    // Keeps a reference to the score, so the score must outlive the Band. The noise seed is drawn
    // from rng_, which works only because rng_ is declared before noise_ and so is initialised
    // first.
    Band(const Score& score, uint64_t seed)
        : score_(score), rng_(seed ^ 0x62616E64ull), noise_(static_cast<uint32_t>(rng_.Next())) {
        // A negative length becomes an empty track instead of a huge unsigned size.
        const size_t n = static_cast<size_t>(std::max<int64_t>(score.totalSamples, 0));
        drums_.assign(n, 0.0f);
        bass_.assign(n, 0.0f);
        chords_.assign(n, 0.0f);
    }

    // Fills the three buffers, then mixes them. To be called once per Band, since the buffers and
    // generators are not reset and a second call would play on top of the first.
    Buffer Play(float peak) {
        // The score holds one chord span per bar, so their number is also the number of bars.
        const int bars = static_cast<int>(score_.chords.size());
        for (int bar = 0; bar < bars; ++bar) {
            PlayDrums(bar, bars);
            PlayBass(bar, bars);
            PlayChords(bar, bars);
        }
        MarkTurns();
        // Only the chords get the room effect; drums and bass stay dry. It is computed after the
        // loop because it needs the finished chord buffer, and it must be at least as long as the
        // mix that indexes it.
        const Buffer room = Room(chords_);
        Buffer mix(drums_.size(), 0.0f);
        // tanh squeezes loud moments instead of cutting them off: a weighted sum of 1.0 comes out
        // near 0.72 and a sum of 2.0 near 0.95.
        for (size_t i = 0; i < mix.size(); ++i)
            mix[i] = static_cast<float>(std::tanh(0.9 * (drums_[i] + 0.8 * bass_[i] + 0.5 * chords_[i] + 0.3 * room[i])));
        // Fading comes before the peak is measured, so the loudest sample that remains is the one
        // scaled to the requested peak.
        FadeTail(mix);
        float most = 0;
        for (float x : mix) most = std::max(most, std::fabs(x));
        // A silent or empty mix has no peak, and dividing by it would fill the track with invalid
        // numbers.
        if (most > 0)
            for (float& x : mix) x *= peak / most;
        return mix;
    }

private:
    // Sample position of a sixteenth in a bar. Drums, bass and chords all go through here with the
    // score's style, so any shift the style gives its sixteenths applies to the three alike.
    int64_t At(int bar, int sixteenth) const {
        return score_.Sample(int64_t(bar) * kTicksPerBar + TickOfSixteenth(sixteenth, score_.style));
    }
    // Loudness factor for one note; a draw of 0.5 gives 0.98. Each call advances rng_, so adding
    // or removing one changes the loudness of the notes after it.
    double Jitter() { return 0.94 + 0.08 * rng_.Unit(); }

    // True for the last bar of a section. A section whose endTick is 8 * kTicksPerBar ends with
    // bar 7, counting from 0.
    bool EndsTurn(int bar) const {
        for (const SectionSpan& s : score_.sections)
            if (s.endTick / kTicksPerBar == bar + 1) return true;
        return false;
    }

    void PlayDrums(int bar, int bars) {
        // Tested before the count-in, so a song of a single bar gets the closing hit and not the
        // four hats.
        if (bar == bars - 1) {  // the last chord: one hit and let it ring
            Kick(drums_, At(bar, 0), 1.0, noise_);
            Crash(drums_, At(bar, 0), 0.45, noise_);
            return;
        }
        if (bar == 0) {  // count-in
            for (int beat = 0; beat < 4; ++beat) Hat(drums_, At(bar, beat * 4), 0.3, false, noise_);
            return;
        }
        // The bar before the intro ends gets a fill too: with introBars at 4 that is bar 3. With a
        // one-bar intro the count-in has already returned, so no fill is played.
        const bool fill = EndsTurn(bar) || bar == score_.introBars - 1;
        for (const Hit& h : Groove(score_.style)) {
            // The last beat is cleared for the snare roll below; only the kick plays on through
            // it.
            if (fill && h.pos >= 12 && h.drum != Drum::Kick) continue;
            PlayHit(drums_, At(bar, h.pos), Hit{h.pos, h.drum, h.vel * Jitter()}, noise_);
        }
        if (fill) {
            const bool swung = score_.style == Style::Swing;
            // The roll grows louder: 0.45, 0.57, 0.69 and 0.81 before Jitter. Swing plays only
            // positions 12 and 14, at 0.45 and 0.69.
            for (int pos = 12; pos < 16; pos += swung ? 2 : 1)
                Snare(drums_, At(bar, pos), (0.45 + 0.12 * (pos - 12)) * Jitter(), noise_);
        }
    }

    void PlayBass(int bar, int bars) {
        const ChordSpan& c = score_.chords[bar];
        // The bass rests through the count-in, although PlayChords already plays in that bar.
        if (bar == 0) return;
        if (bar == bars - 1) {
            BassNote(bass_, At(bar, 0), SecondsToSamples(2.5), c.root, 0.9);
            return;
        }
        const int nextRoot = bar + 1 < bars ? score_.chords[bar + 1].root : c.root;
        for (const BassStep& s : BassLine(score_.style)) {
            int pitch = c.root;
            switch (s.tone) {
                case 0: pitch = c.root; break;
                case 1: pitch = c.root + ThirdAbove(c); break;
                case 2: pitch = c.root + 7; break;
                case 3: pitch = c.root + 12; break;
                // Leads into the next bar by a semitone, from below when the root rises and from
                // above when it falls or stays. From root 48, a next root of 53 gives 52, and a
                // next root of 48 gives 49.
                case 4: pitch = nextRoot + (nextRoot > c.root ? -1 : 1); break;
            }
            const int64_t start = At(bar, s.pos);
            // A step that reaches the end of the bar stops at the next bar line, so At is not
            // asked for a sixteenth past 15.
            const int64_t end = s.pos + s.len >= 16 ? At(bar + 1, 0) : At(bar, s.pos + s.len);
            // Ends each note 0.02 s early so that repeated pitches stay separate, but never lets
            // the length fall below one sample at fast tempos.
            BassNote(bass_, start, std::max<int64_t>(end - start - SecondsToSamples(0.02), 1), pitch,
                     (s.pos % 4 == 0 ? 0.85 : 0.7) * Jitter());
        }
    }

    void PlayChords(int bar, int bars) {
        const ChordSpan& c = score_.chords[bar];
        const int64_t start = At(bar, 0);
        const int64_t barLength = At(bar + 1, 0) - start;
        if (bar == bars - 1) {
            for (int p : c.pitches) PadNote(chords_, start, SecondsToSamples(2.0), p, 0.3, 0.05, 1.5);
            return;
        }
        switch (score_.style) {
            case Style::Calm:
                for (int p : c.pitches) PadNote(chords_, start, barLength, p, 0.3, 0.3, 0.4);
                break;
            case Style::Bounce:
                for (int pos : {2, 6, 10, 14})
                    for (int p : c.pitches) Stab(chords_, At(bar, pos), p, 0.28 * Jitter());
                for (int p : c.pitches) PadNote(chords_, start, barLength, p - 12, 0.08, 0.2, 0.3);
                break;
            case Style::Drive:
                for (int pos = 0; pos < 16; pos += 2) {
                    // One draw for the whole chord, so its three notes keep the same loudness; the
                    // Bounce, Swing, Funk and Latin patterns draw again for each note.
                    const double vel = (pos % 4 == 0 ? 0.36 : 0.26) * Jitter();
                    // Octave, fifth and second octave above the root. Without a third, the same
                    // shape fits major and minor chords.
                    for (int p : {c.root + 12, c.root + 19, c.root + 24})
                        Chug(chords_, At(bar, pos), SecondsToSamples(0.22), p, vel);
                }
                break;
            case Style::Swing:
                for (int pos : {4, 14})
                    for (int p : c.pitches) Keys(chords_, At(bar, pos), p, 0.3 * Jitter());
                for (int p : c.pitches) PadNote(chords_, start, barLength, p, 0.07, 0.3, 0.3);
                break;
            case Style::Funk:
                for (int pos : {2, 5, 10, 14})
                    for (int p : c.pitches) Clav(chords_, At(bar, pos), p, 0.22 * Jitter());
                for (int p : c.pitches) PadNote(chords_, start, barLength, p - 12, 0.06, 0.2, 0.3);
                break;
            case Style::Electro: {
                // Up and down the chord, an octave up, a sixteenth a step.
                static const int kOrder[8] = {0, 1, 2, 3, 2, 1, 0, 1};
                for (int pos = 0; pos < 16; ++pos) {
                    const int k = kOrder[pos % 8];
                    // Step 3 is the first chord tone two octaves up, so the chord must have at
                    // least three pitches for steps 0 to 2.
                    const int p = k < 3 ? c.pitches[static_cast<size_t>(k)] + 12 : c.pitches[0] + 24;
                    Pluck(chords_, At(bar, pos), p, (pos % 4 == 0 ? 0.24 : 0.17) * Jitter());
                }
                for (int p : c.pitches) PadNote(chords_, start, barLength, p, 0.07, 0.4, 0.4);
                break;
            }
            case Style::Latin:
                // The montuno: two chord tones at a time, jumping the beat.
                for (int pos : {0, 3, 6, 8, 11, 14}) {
                    // With three pitches, positions 0, 3 and 6 play tones 0 and 1, while 8, 11 and
                    // 14 play tones 2 and 0. The chord must not be empty, or the remainder would
                    // divide by zero.
                    const size_t k = static_cast<size_t>(pos) % c.pitches.size();
                    for (size_t j : {k, (k + 1) % c.pitches.size()})
                        Keys(chords_, At(bar, pos), c.pitches[j] + 12, 0.2 * Jitter());
                }
                break;
        }
    }

    // A crash at each change of turn; a rising hiss before each of the player's.
    void MarkTurns() {
        // Section starts are already in samples, so they bypass At. This runs after every bar has
        // been played and draws on the same noise source as the drums.
        for (const SectionSpan& s : score_.sections) {
            Crash(drums_, s.start, 0.35, noise_);
            if (s.side == Side::Player) Swell(drums_, s.start, score_.BeatSeconds(), 0.25, noise_);
        }
    }

    void FadeTail(Buffer& mix) const {
        // A track shorter than one second is faded over its whole length, which keeps the start
        // index from going negative.
        const int64_t fade = std::min<int64_t>(SecondsToSamples(1.0), static_cast<int64_t>(mix.size()));
        const int64_t from = static_cast<int64_t>(mix.size()) - fade;
        // Counting from i + 1 makes the final sample use the full Ease(1.0) step.
        for (int64_t i = 0; i < fade; ++i) mix[from + i] *= static_cast<float>(1 - Ease(double(i + 1) / double(fade)));
    }

    const Score& score_;
    Rng rng_;
    Noise noise_;
    Buffer drums_, bass_, chords_;
};

}  // namespace

std::vector<float> RenderInstrumental(const Score& score, uint64_t seed, float peak) {
    // The Band is gone when this statement ends, so its reference to the score never outlasts the
    // call.
    return Band(score, seed).Play(peak);
}

}  // namespace songgen
