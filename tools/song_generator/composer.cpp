/*
 * Composes a score from a song description: it lays the turns out in ticks, gives each bar a
 * chord, sings a melody over the chords and finally shortens the notes. Rhythm comes from tables
 * of one-bar cells, pitch from weighted random choices among scale steps. Compose drives it all,
 * and SectionWriter makes one turn at a time as drafts that Compose then places in time and key.
 * One generator seeded from the song serves the progression, rhythms, pitches, vowels and
 * strengths, so adding, removing or moving a draw changes what follows it for the same seed.
 */
#include "tools/song_generator/composer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/song_generator/rng.h"

namespace songgen {

namespace {

// Semitones above the tonic for the seven scale steps; DegreeToSemitones adds the octaves.
constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
// The melody walks these scale steps around each side's tonic.
constexpr int kLowestDegree = -2;
// The range must hold a tone of any triad, or ChordTone and Landing would have nothing to pick
// from. These ten neighbouring steps hold at least one of each.
constexpr int kHighestDegree = 7;
constexpr int kCentreDegree = 2;
// The voice lets go of each note a little early, so every onset is clean.
constexpr double kMinSilenceSeconds = 0.012;
// Caps the 30 percent share of a note that PlaceHolds leaves silent.
constexpr double kLongestGapSeconds = 0.07;
// A note that RestBeforeTurns would have to cut below this is dropped instead.
constexpr double kShortestHoldSeconds = 0.035;
// With "long_notes", about one bar in seven is a long note.
constexpr double kLongCellShare = 0.17;

int64_t Positive(int64_t v) { return v > 0 ? v : 0; }

// Rounds down, where C++ division rounds towards zero: -1 over 7 gives -1, not 0. b must be
// positive.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Steps below the tonic borrow from the octave beneath: degree -2 is octave -1, step 5, so -12 + 9
// = -3 in major and -12 + 8 = -4 in minor. With plain division the table index would be negative.
int DegreeToSemitones(int degree, bool minor) {
    const int* scale = minor ? kMinor : kMajor;
    const int octave = FloorDiv(degree, 7);
    return octave * 12 + scale[degree - octave * 7];
}

// A chord is the scale steps 0, 2 and 4 above its root, in any octave. Degree -1 over root 4 gives
// -5, wrapped to 2, so it belongs.
bool IsChordTone(int degree, int chordRoot) {
    const int d = ((degree - chordRoot) % 7 + 7) % 7;
    return d == 0 || d == 2 || d == 4;
}

// A row holds one chord root per bar, as scale steps with 0 for the tonic. The tables are static
// because Compose keeps a reference to the chosen row while it writes the song.
const std::vector<std::vector<int>>& Progressions(Style style) {
    static const std::vector<std::vector<int>> calm = {{0, 4, 5, 3}, {0, 3, 0, 4}, {0, 5, 3, 4}};
    static const std::vector<std::vector<int>> bounce = {{0, 5, 3, 4}, {0, 3, 4, 3}, {5, 3, 0, 4}};
    static const std::vector<std::vector<int>> drive = {{0, 5, 2, 6}, {0, 6, 5, 6}, {0, 3, 5, 4}};
    static const std::vector<std::vector<int>> swing = {{1, 4, 0, 5}, {0, 5, 1, 4}, {0, 3, 1, 4}};
    // Funk sits on one chord and leans on the next; latin goes round the montuno.
    static const std::vector<std::vector<int>> funk = {{0, 3, 0, 6}, {0, 6, 3, 4}, {0, 0, 3, 6}};
    static const std::vector<std::vector<int>> electro = {{0, 5, 3, 4}, {5, 3, 0, 4}, {0, 4, 5, 3}};
    static const std::vector<std::vector<int>> latin = {{0, 3, 4, 3}, {0, 4, 3, 4}, {5, 1, 4, 0}};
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

// A note before it has a place in time: bar of its section, rhythm and pitch.
struct Draft {
    int bar = 0;
    // Position and length are in sixteenths of a bar; TickOfSixteenth turns them into time later,
    // so a draft knows nothing of swing.
    int pos = 0;
    int len = 0;
    // Scale steps from the singer's own tonic, so an answer can reuse the call's degrees in
    // another octave.
    int degree = 0;
    int vowel = 0;
    float velocity = 1;
};

// Writes the notes of one turn at a time. It keeps references to the generator, song and
// progression, which must outlive it.
class SectionWriter {
public:
    SectionWriter(Rng& rng, const SongDescription& song, const std::vector<int>& progression)
        : rng_(rng), song_(song), progression_(progression) {}

    std::vector<Draft> Fresh(int bars, int chordStart) {
        chordStart_ = chordStart;
        std::vector<Draft> notes;
        for (int b = 0; b < bars; ++b) {
            // The last bar takes an ending cell, so a turn of one bar is an ending alone. Rhythm
            // is drawn for the whole turn before any pitch, as Sing looks ahead to the next note.
            const Cell& cell = b == bars - 1 ? PickEnding() : PickBody();
            for (auto [pos, len] : cell) notes.push_back(Draft{b, pos, len, 0, 0, 1});
        }
        Sing(notes, 0);
        return notes;
    }

    // The answer to a call: its rhythm, its first half, and a new ending.
    std::vector<Draft> Answer(const std::vector<Draft>& call, int bars, int chordStart) {
        chordStart_ = chordStart;
        std::vector<Draft> notes = call;
        // An echo repeats the call's pitches as well and draws nothing from the generator.
        if (song_.echo) return notes;
        // Finds the first note of the second half. With 4 bars, bars 0 and 1 keep their pitches
        // and bars 2 and 3 are sung anew; with 1 bar, 1 / 2 is 0 and the whole turn gets new
        // pitches over the old rhythm.
        size_t from = 0;
        while (from < notes.size() && notes[from].bar < bars / 2) ++from;
        Sing(notes, from);
        return notes;
    }

private:
    const Cell& PickBody() {
        // A bar sung as one long note, for songs that want notes to hold even at speed.
        static const Cell kLongCell = {{0, 12}, {12, 2}, {14, 2}};
        const auto& cells = BodyCells(song_.style);
        size_t most = 1, least = 100;
        for (const Cell& c : cells) {
            most = std::max(most, c.size());
            least = std::min(least, c.size());
        }
        std::vector<double> weights;
        for (const Cell& c : cells) {
            // Places the cell between the sparsest (0) and the fullest (1) of its style. When they
            // all have the same number of notes, 0.5 avoids a division by zero.
            const double busy = most == least ? 0.5 : double(c.size() - least) / double(most - least);
            // Favours cells close to the wanted density. At density 0.8, a cell at 0.5 gets 0.52,
            // squared to about 0.27, while one at 0 hits the floor of 0.05, squared to 0.0025:
            // rare, but still possible.
            const double w = std::max(0.05, 1.0 - 1.6 * std::abs(busy - song_.density));
            weights.push_back(w * w);
        }
        if (song_.longNotes) {
            double total = 0;
            for (double w : weights) total += w;
            // Adding 0.17 of the total makes the long bar's chance 0.17 / 1.17, about 14.5 percent
            // of body bars, whatever the other weights are.
            weights.push_back(total * kLongCellShare);
        }
        const size_t pick = rng_.Pick(weights);
        // An index past the style's cells can only be the extra weight added for the long bar.
        return pick < cells.size() ? cells[pick] : kLongCell;
    }
    const Cell& PickEnding() {
        const auto& cells = EndingCells(song_.style);
        return cells[rng_.Between(0, static_cast<int>(cells.size()) - 1)];
    }

    int ChordOfBar(int bar) const { return progression_[(chordStart_ + bar) % progression_.size()]; }

    // Gives pitches, vowels and strengths to notes[from..].
    void Sing(std::vector<Draft>& notes, size_t from) {
        // Goes on from the last kept note, so an answer's new half joins its old one; a fresh turn
        // starts within one step of the centre.
        int prev = from > 0 ? notes[from - 1].degree : kCentreDegree + rng_.Between(-1, 1);
        // Differs from prev on purpose, so the repeat check below cannot fire on the first note.
        int before = prev + 1;
        for (size_t i = from; i < notes.size(); ++i) {
            Draft& n = notes[i];
            const bool last = i + 1 == notes.size();
            // A phrase is two bars: this marks the last note of bars 1, 3 and so on, except the
            // turn's final note, which Landing handles.
            const bool phraseEnd = !last && notes[i + 1].bar != n.bar && n.bar % 2 == 1;
            const int chord = ChordOfBar(n.bar);
            int d;
            if (last) {
                d = Landing(prev, chord);
            } else if (phraseEnd || AccentAt(n.pos) <= Accent::Beat) {
                // Phrase ends and notes on sixteenths 0, 4, 8 and 12 fit the chord, and the rest
                // move by step between them. The comparison needs Accent to be ordered from
                // strongest to weakest.
                d = ChordTone(prev, chord);
            } else {
                d = Step(prev);
            }
            // Breaks up a third equal pitch in a row, as Step always moves away from prev. It runs
            // after the choice, so it applies to beat notes and the landing too.
            if (d == prev && prev == before) d = Step(prev);
            before = prev;
            prev = d;
            n.degree = d;
            n.vowel = rng_.Between(0, 2);
            // Indexed by Accent, so the order must match the enum: downbeat, beat, offbeat, fill.
            static const float kStrength[4] = {1.0f, 0.92f, 0.85f, 0.78f};
            n.velocity = kStrength[static_cast<int>(AccentAt(n.pos))] + 0.04f * static_cast<float>(rng_.Unit() - 0.5);
        }
    }

    int ChordTone(int prev, int chord) {
        std::vector<int> options;
        std::vector<double> weights;
        for (int d = kLowestDegree; d <= kHighestDegree; ++d) {
            if (!IsChordTone(d, chord)) continue;
            const int leap = std::abs(d - prev);
            double w = 1.0 / std::pow(1.0 + leap, 1.6);
            // Without this, staying put would win far too often. It leaves 0.35 for a repeat, next
            // to about 0.33 for a move of one step and 0.17 for two.
            if (leap == 0) w *= 0.35;
            options.push_back(d);
            weights.push_back(w);
        }
        return options[rng_.Pick(weights)];
    }

    // The last note of a turn: a chord tone near the tonic, so it sounds finished.
    int Landing(int prev, int chord) {
        std::vector<int> options;
        std::vector<double> weights;
        for (int d = kLowestDegree; d <= kHighestDegree; ++d) {
            if (!IsChordTone(d, chord)) continue;
            // Distance to the nearer tonic, degree 0 or the one an octave up at 7.
            const int home = std::min(std::abs(d), std::abs(d - 7));
            options.push_back(d);
            // Nearness to the tonic counts far more than a small leap. From degree 4 over the
            // tonic chord, degree 0 weighs 1 / 2.2, about 0.45, while staying on 4 weighs just
            // 0.1.
            weights.push_back(1.0 / (1.0 + 3.0 * home) / (1.0 + 0.3 * std::abs(d - prev)));
        }
        return options[rng_.Pick(weights)];
    }

    int Step(int prev) {
        const int size = rng_.Chance(0.7) ? 1 : 2;
        // Leans back towards the centre, so the line does not stick to one edge of the range.
        const double up = prev < kCentreDegree ? 0.65 : prev > kCentreDegree ? 0.35 : 0.5;
        int d = prev + (rng_.Chance(up) ? size : -size);
        // Turns back at the edge instead of stopping there: from 7, a step up of 1 lands on 6.
        // Clamping could return prev and defeat the repeat check in Sing.
        if (d > kHighestDegree) d = prev - size;
        if (d < kLowestDegree) d = prev + size;
        return d;
    }

    Rng& rng_;
    const SongDescription& song_;
    const std::vector<int>& progression_;
    // Where the turn's first bar falls in the progression. Fresh and Answer set it before Sing
    // reads it through ChordOfBar.
    int chordStart_ = 0;
};

// Sets how long each note sounds within its written length. The voice must be in time order, since
// a note is also cut off at the start of the next one.
void PlaceHolds(std::vector<VoiceNote>& voice, const Score& score) {
    const int64_t release = SecondsToSamples(kVoiceReleaseSeconds);
    const int64_t silence = SecondsToSamples(kMinSilenceSeconds);
    const int64_t longestGap = SecondsToSamples(kLongestGapSeconds);
    for (size_t i = 0; i < voice.size(); ++i) {
        VoiceNote& n = voice[i];
        int64_t end = score.Sample(n.tick + n.ticks);
        if (i + 1 < voice.size()) end = std::min(end, voice[i + 1].start);
        const int64_t length = end - n.start;
        // The silence is 30 percent of the note, at most 70 ms, but never less than the release
        // plus 12 ms. By the share alone, a 200 ms note leaves 60 ms and a 500 ms one is capped at
        // 70 ms.
        const int64_t gap = std::max(release + silence, std::min(longestGap, length * 3 / 10));
        // A note shorter than its gap gets a hold of 0 rather than a negative one.
        n.hold = Positive(length - gap);
    }
}

// Each turn ends with a rest, so the players hear (and the game shows) who is next.
void RestBeforeTurns(std::vector<VoiceNote>& voice, const Score& score) {
    const int64_t rest = SecondsToSamples(TurnRestSeconds(score.bpm));
    const int64_t shortest = SecondsToSamples(kShortestHoldSeconds);
    std::vector<VoiceNote> kept;
    for (size_t s = 0; s < score.sections.size(); ++s) {
        std::vector<VoiceNote> turn;
        for (const VoiceNote& n : voice)
            if (n.section == static_cast<int>(s)) turn.push_back(n);
        const int64_t limit = score.sections[s].end - rest;
        // Works back from the turn's end until a note fits. With the limit at 9.25 s, a note from
        // 9.0 s held for 0.5 s is cut to 0.25 s; one from 9.22 s would keep just 0.03 s, so it is
        // dropped and the note before it is tried. Only the hold changes, not the written ticks.
        while (!turn.empty()) {
            VoiceNote& last = turn.back();
            if (last.start + last.hold <= limit) break;
            const int64_t hold = limit - last.start;
            if (hold >= shortest) {
                last.hold = hold;
                break;
            }
            turn.pop_back();
        }
        kept.insert(kept.end(), turn.begin(), turn.end());
    }
    voice = std::move(kept);
}

std::vector<int> Voicing(int chordDegree, int keyRoot, bool minor, const std::vector<int>& previous) {
    std::vector<int> tones;
    for (int k = 0; k < 3; ++k) tones.push_back(60 + keyRoot + DegreeToSemitones(chordDegree + 2 * k, minor));
    // Pick the inversion nearest the previous chord, inside G3..G4 for the lowest note.
    std::vector<int> best;
    int bestCost = 1 << 30;
    for (int inversion = 0; inversion < 3; ++inversion) {
        std::vector<int> v;
        // Tones moved past the end of the triad go up an octave: inversion 1 is the third, the
        // fifth, then the root plus 12.
        for (int k = 0; k < 3; ++k) v.push_back(tones[(k + inversion) % 3] + (k + inversion >= 3 ? 12 : 0));
        for (int shift = -24; shift <= 12; shift += 12) {
            std::vector<int> w;
            for (int p : v) w.push_back(p + shift);
            if (w[0] < 55 || w[0] > 67) continue;
            int cost = 0;
            // Cost is the summed movement of the three voices. The first chord has nothing before
            // it and is placed by how near its lowest note is to 60.
            if (previous.size() == w.size()) {
                for (size_t k = 0; k < w.size(); ++k) cost += std::abs(w[k] - previous[k]);
            } else {
                cost = std::abs(w[0] - 60);
            }
            // On equal cost the earlier candidate stays, so the lower inversion wins.
            if (cost < bestCost) {
                bestCost = cost;
                best = w;
            }
        }
    }
    return best;
}

}  // namespace

// The widest spacing is tested first, because 8 also divides by 4 and 2. In a bar, 0 and 8 are
// downbeats, 4 and 12 beats, other even positions offbeats and odd ones fills.
Accent AccentAt(int sixteenth) {
    if (sixteenth % 8 == 0) return Accent::Downbeat;
    if (sixteenth % 4 == 0) return Accent::Beat;
    if (sixteenth % 2 == 0) return Accent::Offbeat;
    return Accent::Fill;
}

int64_t TickOfSixteenth(int sixteenth, Style style) {
    // The position may be 16, the end of a bar: it gives beat 4, the first tick of the next bar.
    // Compose relies on this for notes that fill the bar.
    const int beat = sixteenth / 4, within = sixteenth % 4;
    // Swing: the "and" lands two thirds into the beat, a grace note a third in.
    if (style == Style::Swing && within == 1) return beat * kTicksPerBeat + 4;
    if (style == Style::Swing && within == 2) return beat * kTicksPerBeat + 8;
    return beat * kTicksPerBeat + within * (kTicksPerBeat / 4);
}

// A cell is one bar of {position, length} pairs in sixteenths; positions not covered are rests.
// Notes must be in rising order without overlap and end by 16, because Sing and PlaceHolds look at
// the next note as the later one. PickBody ranks cells by note count, so a new fullest or sparsest
// cell shifts the weights of its whole style.
const std::vector<Cell>& BodyCells(Style style) {
    static const std::vector<Cell> calm = {
        {{0, 4}, {4, 4}, {8, 4}, {12, 4}}, {{0, 4}, {4, 4}, {8, 8}},           {{0, 8}, {8, 4}, {12, 4}},
        {{0, 4}, {4, 2}, {6, 2}, {8, 4}, {12, 4}}, {{0, 6}, {6, 2}, {8, 4}, {12, 4}}, {{0, 12}, {12, 4}},
        {{0, 4}, {4, 4}, {8, 4}, {12, 2}, {14, 2}}, {{0, 8}, {8, 8}},
    };
    static const std::vector<Cell> bounce = {
        {{0, 2}, {2, 2}, {4, 4}, {8, 2}, {10, 2}, {12, 4}},
        {{0, 4}, {6, 2}, {8, 4}, {12, 2}, {14, 2}},
        {{0, 3}, {3, 3}, {6, 2}, {8, 8}},
        {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 8}},
        {{0, 4}, {4, 4}, {8, 2}, {10, 2}, {12, 4}},
        {{0, 6}, {6, 2}, {8, 4}, {12, 4}},
        {{0, 4}, {4, 2}, {6, 1}, {7, 1}, {8, 8}},
        {{0, 8}, {8, 4}, {12, 4}},
    };
    static const std::vector<Cell> drive = {
        {{0, 2}, {2, 2}, {4, 2}, {6, 1}, {7, 1}, {8, 4}, {12, 4}},
        {{0, 4}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 2}, {14, 2}},
        {{0, 6}, {6, 2}, {8, 6}, {14, 1}, {15, 1}},
        {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 4}},
        {{0, 3}, {3, 3}, {6, 2}, {8, 3}, {11, 3}, {14, 2}},
        {{0, 8}, {8, 2}, {10, 2}, {12, 2}, {14, 1}, {15, 1}},
        {{0, 4}, {4, 4}, {8, 2}, {10, 2}, {12, 4}},
    };
    // Through the swing timing, {0, 1}, {1, 1}, {2, 2} start at ticks 0, 4 and 8 and last 4 ticks
    // each: an even triplet.
    static const std::vector<Cell> swing = {
        {{0, 4}, {4, 2}, {6, 2}, {8, 4}, {12, 4}},
        {{0, 6}, {6, 2}, {8, 8}},
        {{0, 2}, {2, 2}, {4, 4}, {10, 2}, {12, 4}},
        {{0, 4}, {6, 2}, {8, 2}, {10, 2}, {12, 4}},
        {{2, 2}, {4, 4}, {8, 4}, {12, 2}, {14, 2}},
        {{0, 8}, {8, 2}, {10, 2}, {12, 2}, {14, 2}},
        {{0, 4}, {4, 4}, {8, 8}},
        {{0, 1}, {1, 1}, {2, 2}, {4, 4}, {8, 4}, {12, 2}, {14, 2}},   // a triplet turn into the bar
        {{0, 4}, {4, 2}, {6, 2}, {8, 1}, {9, 1}, {10, 2}, {12, 4}},
    };
    // Funk: sixteenths that land off the beat and leave holes on it.
    static const std::vector<Cell> funk = {
        {{0, 2}, {3, 1}, {4, 2}, {6, 2}, {10, 2}, {12, 2}, {14, 2}},
        {{0, 3}, {3, 3}, {6, 2}, {10, 1}, {11, 1}, {12, 4}},
        {{0, 2}, {2, 1}, {3, 1}, {6, 2}, {8, 2}, {11, 3}, {14, 2}},
        {{0, 4}, {6, 2}, {8, 1}, {9, 1}, {10, 2}, {14, 2}},
        {{2, 2}, {4, 2}, {7, 1}, {8, 4}, {12, 2}, {14, 2}},
        {{0, 2}, {2, 2}, {4, 4}, {10, 2}, {12, 1}, {13, 1}, {14, 2}},
        {{0, 3}, {3, 1}, {4, 2}, {8, 3}, {11, 1}, {12, 4}},
    };
    // Electro: even eighths like an arpeggiator, now and then doubled.
    static const std::vector<Cell> electro = {
        {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 2}, {14, 2}},
        {{0, 3}, {3, 3}, {6, 2}, {8, 3}, {11, 3}, {14, 2}},
        {{0, 4}, {4, 2}, {6, 2}, {8, 4}, {12, 2}, {14, 2}},
        {{0, 2}, {2, 2}, {4, 4}, {8, 2}, {10, 2}, {12, 4}},
        {{0, 6}, {6, 2}, {8, 2}, {10, 2}, {12, 4}},
        {{0, 1}, {1, 1}, {2, 2}, {4, 2}, {6, 2}, {8, 1}, {9, 1}, {10, 2}, {12, 4}},
        {{0, 2}, {4, 2}, {6, 2}, {8, 2}, {12, 2}, {14, 2}},
    };
    // Latin: the three-three-two of the tresillo and notes that jump the beat.
    static const std::vector<Cell> latin = {
        {{0, 3}, {3, 3}, {6, 2}, {8, 3}, {11, 3}, {14, 2}},
        {{0, 2}, {3, 3}, {6, 2}, {8, 2}, {10, 2}, {12, 4}},
        {{0, 3}, {3, 1}, {4, 2}, {6, 2}, {8, 4}, {12, 2}, {14, 2}},
        {{2, 2}, {4, 2}, {6, 2}, {8, 3}, {11, 3}, {14, 2}},
        {{0, 3}, {3, 3}, {6, 6}, {12, 2}, {14, 2}},
        {{0, 2}, {2, 1}, {3, 3}, {6, 2}, {8, 4}, {12, 4}},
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
    return bounce;
}

// The last bar of a turn. These cells stop at sixteenth 12, which leaves the final beat free
// before the next singer. PickEnding chooses evenly among them, without regard to density.
const std::vector<Cell>& EndingCells(Style style) {
    static const std::vector<Cell> calm = {{{0, 4}, {4, 4}, {8, 4}}, {{0, 8}, {8, 4}}, {{0, 12}}, {{0, 4}, {4, 8}}};
    static const std::vector<Cell> bounce = {
        {{0, 2}, {2, 2}, {4, 4}, {8, 4}}, {{0, 4}, {4, 2}, {6, 2}, {8, 4}}, {{0, 6}, {6, 2}, {8, 4}}};
    static const std::vector<Cell> drive = {
        {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 4}}, {{0, 4}, {4, 2}, {6, 1}, {7, 1}, {8, 4}}, {{0, 8}, {8, 4}}};
    static const std::vector<Cell> swing = {
        {{0, 4}, {4, 2}, {6, 2}, {8, 4}}, {{0, 6}, {6, 2}, {8, 4}}, {{0, 4}, {4, 8}}};
    static const std::vector<Cell> funk = {
        {{0, 2}, {3, 1}, {4, 2}, {6, 2}, {8, 4}}, {{0, 3}, {3, 3}, {6, 2}, {8, 4}}, {{0, 2}, {2, 2}, {4, 2}, {8, 4}}};
    static const std::vector<Cell> electro = {
        {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 4}}, {{0, 3}, {3, 3}, {6, 2}, {8, 4}}, {{0, 4}, {4, 4}, {8, 4}}};
    static const std::vector<Cell> latin = {
        {{0, 3}, {3, 3}, {6, 2}, {8, 4}}, {{0, 2}, {3, 3}, {6, 2}, {8, 4}}, {{0, 3}, {3, 3}, {6, 6}}};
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

// One beat at 80 bpm and below, and 0.75 s above that. At 120 bpm a beat is 0.5 s, so the rest is
// longer than the beat an ending cell leaves free and RestBeforeTurns may trim the last note. bpm
// must be above zero.
double TurnRestSeconds(int bpm) { return std::max(0.75, 60.0 / bpm); }

Score Compose(const SongDescription& song) {
    Rng rng(song.seed);
    Score score;
    score.bpm = song.bpm;
    score.style = song.style;
    score.opponentVoice = song.voice;
    score.introBars = song.introBars;
    score.totalSamples = SecondsToSamples(song.length);

    const auto& progressions = Progressions(song.style);
    const std::vector<int>& progression = progressions[rng.Between(0, static_cast<int>(progressions.size()) - 1)];

    // Turns, one after another after the intro.
    int64_t tick = int64_t(song.introBars) * kTicksPerBar;
    for (const Section& s : song.sections) {
        SectionSpan span;
        span.side = s.side;
        span.startTick = tick;
        tick += int64_t(s.bars) * kTicksPerBar;
        span.endTick = tick;
        span.start = score.Sample(span.startTick);
        span.end = score.Sample(span.endTick);
        score.sections.push_back(span);
    }
    score.musicEndTick = tick + int64_t(song.outroBars) * kTicksPerBar;

    // Where each turn is in the chord progression: an answer sits on the chords
    // of its call, and the next call goes on from there.
    std::vector<int> chordStart(song.sections.size(), 0);
    std::vector<bool> answers(song.sections.size(), false);
    // Bars of the progression used so far. Answers do not advance it: a 4-bar call, its 4-bar
    // answer and the next call start at 0, 0 and 4.
    int running = 0;
    for (size_t s = 0; s < song.sections.size(); ++s) {
        const Section& sec = song.sections[s];
        // A player turn answers only when it directly follows an opponent turn of the same length;
        // otherwise it gets a melody and chords of its own.
        answers[s] = sec.side == Side::Player && s > 0 && song.sections[s - 1].side == Side::Opponent &&
                     song.sections[s - 1].bars == sec.bars;
        if (answers[s]) {
            chordStart[s] = chordStart[s - 1];
        } else {
            chordStart[s] = running;
            running += sec.bars;
        }
    }
    const int n = static_cast<int>(progression.size());
    // Intro bars count backwards from the first turn, so the index can be negative and needs a
    // true modulo.
    auto wrap = [n](int i) { return ((i % n) + n) % n; };
    const int totalBars = static_cast<int>(score.musicEndTick / kTicksPerBar);
    // Reads the last section, so the song must have at least one.
    const int outroBar = static_cast<int>(score.sections.back().endTick / kTicksPerBar);
    std::vector<int> barChord;
    for (int bar = 0; bar < totalBars; ++bar) {
        // The value for bars outside the turns; the loop below replaces it inside them. Two intro
        // bars give -2 and -1, the last two chords of the progression, which lead into its first
        // chord. The outro goes on where the turns stopped.
        int at = bar < song.introBars ? bar - song.introBars : running + bar - outroBar;
        for (size_t s = 0; s < score.sections.size(); ++s) {
            const int first = static_cast<int>(score.sections[s].startTick / kTicksPerBar);
            if (bar >= first && bar < score.sections[s].endTick / kTicksPerBar) at = chordStart[s] + bar - first;
        }
        // The final bar always takes the tonic chord.
        barChord.push_back(bar == totalBars - 1 ? 0 : progression[wrap(at)]);
    }
    // Each voicing is chosen against the one before, so bars must be handled in order.
    std::vector<int> previous;
    for (int bar = 0; bar < totalBars; ++bar) {
        ChordSpan c;
        c.startTick = int64_t(bar) * kTicksPerBar;
        c.endTick = c.startTick + kTicksPerBar;
        const int degree = barChord[bar];
        // Moved by octaves into 40 to 51: in key 0, step 4 is 7 semitones and rises through 19 and
        // 31 to 43.
        int root = song.keyRoot + DegreeToSemitones(degree, song.minor);
        while (root < 40) root += 12;
        while (root >= 52) root -= 12;
        c.root = root;
        c.pitches = Voicing(degree, song.keyRoot, song.minor, previous);
        previous = c.pitches;
        score.chords.push_back(c);
    }

    // The melody of each turn.
    SectionWriter writer(rng, song, progression);
    // Holds the drafts of the turn just written. An answer always follows an opponent turn, so
    // this is then its call, as written before any note is shortened or dropped.
    std::vector<Draft> call;
    // Starts at -1 because the first turn is never an answer and raises it to 0. A call and its
    // answer share one number.
    int phrase = -1;
    for (size_t s = 0; s < song.sections.size(); ++s) {
        if (!answers[s]) ++phrase;
        const Section& sec = song.sections[s];
        const std::vector<Draft> drafts =
            answers[s] ? writer.Answer(call, sec.bars, chordStart[s]) : writer.Fresh(sec.bars, chordStart[s]);
        call = drafts;
        // The player's tonic between G3 and F#4, the opponent an octave lower.
        const int tonic = 55 + (song.keyRoot + 5) % 12 - (sec.side == Side::Player ? 0 : 12);
        for (const Draft& d : drafts) {
            VoiceNote n;
            const int64_t barTick = score.sections[s].startTick + int64_t(d.bar) * kTicksPerBar;
            n.tick = barTick + TickOfSixteenth(d.pos, song.style);
            // Taken as the difference of two placed ticks, so swing is right: a note at 2 of
            // length 2 lasts 12 - 8 = 4 ticks, where straight time gives 6.
            n.ticks = barTick + TickOfSixteenth(d.pos + d.len, song.style) - n.tick;
            n.start = score.Sample(n.tick);
            n.degree = d.degree;
            n.pitch = tonic + DegreeToSemitones(d.degree, song.minor);
            n.side = sec.side;
            n.accent = AccentAt(d.pos);
            n.bar = static_cast<int>(barTick / kTicksPerBar);
            n.section = static_cast<int>(s);
            n.phrase = phrase;
            n.vowel = d.vowel;
            n.velocity = d.velocity;
            score.voice.push_back(n);
        }
    }
    // Holds come first: PlaceHolds works them out afresh from the written lengths, so running it
    // after RestBeforeTurns would undo the cuts.
    PlaceHolds(score.voice, score);
    RestBeforeTurns(score.voice, score);
    return score;
}

}  // namespace songgen
