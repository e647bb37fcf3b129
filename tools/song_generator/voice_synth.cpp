/*
 * Sings the score's notes into one mono buffer by shaping a saw, pulse and noise source with
 * band-pass formants. RenderVoices sizes the buffer, passes the notes in list order to SingNote,
 * which adds each one in, and scales the peak once all are mixed. One Rng runs through the whole
 * song, so the sound of a note depends on the seed and on the notes sung before it.
 */
#include "tools/song_generator/voice_synth.h"

#include <algorithm>
#include <cmath>

#include "tools/song_generator/dsp.h"
#include "tools/song_generator/rng.h"

namespace songgen {

namespace {

struct Vowel {
    double f1, f2, f3;
};
// Rough formant centres of five open vowels (Hz).
constexpr Vowel kA{730, 1090, 2440};
constexpr Vowel kE{530, 1840, 2480};
constexpr Vowel kO{570, 840, 2410};
constexpr Vowel kU{330, 870, 2240};

// pulse is a crossfade: at 0 the source is pure saw and pulseWidth has no effect, at 0.9 it is
// nearly all pulse.
struct Timbre {
    Vowel vowels[3];
    double formantScale;  // larger: a smaller, brighter-sounding singer
    double pulse;         // share of a narrow pulse in the source: buzzier
    double pulseWidth;
    double vibratoHz, vibratoSemitones;
    double breath;
    double gain;
};

// The side is tested first, so the voice setting never alters the player.
const Timbre& TimbreOf(Side side, Voice voice) {
    static const Timbre player{{kA, kE, kO}, 1.12, 0.0, 0.5, 5.6, 0.38, 0.035, 0.9};
    static const Timbre deep{{kO, kA, kU}, 0.9, 0.45, 0.3, 4.8, 0.32, 0.025, 1.4};
    // Opponents of other voices: a clear one, a square-wave one that barely wavers, a breathy one.
    static const Timbre bright{{kA, kE, kO}, 1.04, 0.15, 0.4, 5.2, 0.3, 0.03, 1.1};
    static const Timbre robot{{kO, kA, kE}, 0.96, 0.9, 0.25, 7.5, 0.05, 0.0, 1.0};
    static const Timbre husky{{kA, kO, kU}, 0.84, 0.2, 0.5, 4.2, 0.26, 0.09, 1.3};
    if (side == Side::Player) return player;
    switch (voice) {
        case Voice::Deep: return deep;
        case Voice::Bright: return bright;
        case Voice::Robot: return robot;
        case Voice::Husky: return husky;
    }
    return deep;
}

constexpr double kAttackSeconds = 0.012;
constexpr double kLegatoSeconds = 0.12;

// The early return comes before the first random draw, so a skipped note leaves the draws of later
// notes unchanged. Adding or reordering draws below changes every note that follows.
void SingNote(std::vector<float>& out, const VoiceNote& n, const VoiceNote* previous, Voice voice, Rng& rng) {
    const Timbre& t = TimbreOf(n.side, voice);
    const Vowel& v = t.vowels[n.vowel % 3];
    const int64_t release = VoiceReleaseSamples();
    const int64_t length = n.hold + release;
    if (n.hold <= 0 || n.start >= static_cast<int64_t>(out.size())) return;

    // The filter's sharpness is its centre over a fixed width: 570 Hz scaled by 0.9 is 513 Hz, and
    // 513 / 90 gives 5.7. Filters are built anew per note, so no ringing carries over.
    Biquad f1 = Biquad::BandPass(v.f1 * t.formantScale, v.f1 * t.formantScale / 90.0);
    Biquad f2 = Biquad::BandPass(v.f2 * t.formantScale, v.f2 * t.formantScale / 110.0);
    Biquad f3 = Biquad::BandPass(v.f3 * t.formantScale, v.f3 * t.formantScale / 160.0);
    Biquad body = Biquad::LowPass(900 * t.formantScale, 0.7);
    Biquad hiss = Biquad::BandPass(3800, 0.9);
    Noise noise(static_cast<uint32_t>(rng.Next()));
    Oscillator osc;
    osc.SetPhase(rng.Unit());

    // Slide from the note before when it just ended, else scoop up a little into the pitch.
    double from = -0.6, slide = 0.04;
    // Only the list neighbour counts, so a note of the other side in between brings the scoop
    // back. The bend is in semitones: from 67 down to 60 the difference of 7 is clamped to 5.
    if (previous && previous->side == n.side &&
        n.start - (previous->start + previous->hold) < SecondsToSamples(kLegatoSeconds)) {
        from = std::clamp(double(previous->pitch - n.pitch), -5.0, 5.0);
        slide = 0.05;
    }
    const double vibratoHz = t.vibratoHz * (0.95 + 0.1 * rng.Unit());
    const double vibratoPhase = rng.Unit() * 2 * kPi;
    const double seconds = SamplesToSeconds(n.hold);

    for (int64_t i = 0; i < length && n.start + i < static_cast<int64_t>(out.size()); ++i) {
        const double s = SamplesToSeconds(i);
        const double bend = from * (1 - Ease(s / slide));
        // The ramp's input passes 0 at 0.12 s and 1 at 0.47 s, which keeps short notes steady.
        const double vibrato = t.vibratoSemitones * Ease((s - 0.12) / 0.35) *
                               std::sin(2 * kPi * vibratoHz * s + vibratoPhase);
        osc.Step(MidiToHz(n.pitch + bend + vibrato));
        const double source = (1 - t.pulse) * osc.Saw() + t.pulse * osc.Square(t.pulseWidth) +
                              t.breath * noise.Next();
        const double voiced = f1.Process(float(source)) + 0.6 * f2.Process(float(source)) +
                              0.3 * f3.Process(float(source)) + 0.12 * body.Process(float(source));

        // Loudness sags by 15% over the hold: halfway through, the factor is 0.925. The 0.001
        // floor keeps a tiny hold from dividing by almost nothing.
        double env = Ease(s / kAttackSeconds) * (1 - 0.15 * std::min(1.0, s / std::max(seconds, 0.001)));
        if (i >= n.hold) env *= 1 - Ease(SamplesToSeconds(i - n.hold) / kVoiceReleaseSeconds);
        // A soft "d": a breath of hiss that starts the syllable.
        const double consonant = s < 0.012 ? Ease(s / 0.0007) * std::exp(-s / 0.004) : 0.0;
        const double h = hiss.Process(noise.Next());
        out[n.start + i] += static_cast<float>(n.velocity * t.gain * (voiced * env + 0.25 * consonant * h));
    }
}

}  // namespace

int64_t VoiceReleaseSamples() { return SecondsToSamples(kVoiceReleaseSeconds); }

std::vector<float> RenderVoices(const Score& score, uint64_t seed, float peak) {
    std::vector<float> out(static_cast<size_t>(std::max<int64_t>(score.totalSamples, 0)), 0.0f);
    // The xor gives this stage a different random stream from a generator started on the plain
    // seed.
    Rng rng(seed ^ 0x766F696365ull);
    for (size_t i = 0; i < score.voice.size(); ++i)
        SingNote(out, score.voice[i], i > 0 ? &score.voice[i - 1] : nullptr, score.opponentVoice, rng);
    // With a loudest sample of 2.0 and a peak of 0.8, everything is multiplied by 0.4. A silent
    // buffer is left alone, as the division would be by zero.
    float most = 0;
    for (float x : out) most = std::max(most, std::fabs(x));
    if (most > 0)
        for (float& x : out) x *= peak / most;
    return out;
}

}  // namespace songgen
