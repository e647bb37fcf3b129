/*
 * Builds each sound effect in code as a buffer of float samples, picked by name in Render. Most
 * recipes start from a silent buffer of fixed length, add instrument notes, noise or oscillators
 * at chosen times, and may add room sound. Sung parts go through Sing, which hands a small score
 * to the song generator. Every recipe ends in Finish, which fades the tail and then sets the peak,
 * so gains inside a recipe only balance its parts against each other. Random choices come from
 * fixed seeds or from the sound's name, so a sound comes out the same on each run.
 */
#include "tools/sfx_generator/sound_book.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/song_generator/dsp.h"
#include "tools/song_generator/instruments.h"
#include "tools/song_generator/rng.h"
#include "tools/song_generator/score.h"
#include "tools/song_generator/voice_synth.h"

namespace sfxgen {

namespace {

using songgen::Biquad;
using songgen::Buffer;
using songgen::Ease;
using songgen::kPi;
using songgen::MidiToHz;
using songgen::Noise;
using songgen::Oscillator;
using songgen::Rng;
using songgen::SecondsToSamples;

// A double, so that dividing an integer sample index by it gives fractional seconds.
constexpr double kRate = songgen::kSampleRate;

int64_t At(double seconds) { return SecondsToSamples(seconds); }

// The length chosen here is final: MixInto never grows a buffer, so tails that run past the end
// are cut.
Buffer Silence(double seconds) { return Buffer(static_cast<size_t>(At(seconds)), 0.0f); }

// A seed of its own for each sound, so adding one never changes another.
uint64_t SeedOf(std::string_view name) {
    // Each character is XORed in and the result multiplied, so the order of letters counts.
    // Unsigned overflow simply wraps. Renaming a sound changes its seed, and with it the result of
    // every recipe that uses the seed.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Samples that fall outside the target are dropped. Adding 5 samples at position 8 of a 10-sample
// buffer writes only 8 and 9, and a start of -2 skips the first two.
void MixInto(Buffer& into, const Buffer& from, double gain, int64_t at = 0) {
    for (size_t i = 0; i < from.size(); ++i) {
        const int64_t k = at + static_cast<int64_t>(i);
        if (k >= 0 && k < static_cast<int64_t>(into.size())) into[k] += static_cast<float>(gain * from[i]);
    }
}

void LowPass(Buffer& b, double hz) {
    // The filter is made anew on each call, so nothing carries over from one sound to the next.
    Biquad f = Biquad::LowPass(hz, 0.7);
    for (float& x : b) x = f.Process(x);
}

// The dry sound keeps its level and the room is added on top. Leave enough silence at the end of
// the buffer, as the room's tail can't extend it.
void AddRoom(Buffer& b, double wet) { MixInto(b, songgen::Room(b), wet); }

// Every sound ends on silence, so nothing clicks when it stops.
void FadeOut(Buffer& b, double seconds) {
    // A fade longer than the buffer is shortened to fit. For n = 4 the curve is read at 0.25, 0.5,
    // 0.75 and 1, so the very last sample takes the end of the fade. With n = 0 the loop, and so
    // the division, never runs.
    const int64_t n = std::min<int64_t>(At(seconds), static_cast<int64_t>(b.size()));
    const int64_t from = static_cast<int64_t>(b.size()) - n;
    for (int64_t i = 0; i < n; ++i) b[from + i] *= static_cast<float>(1 - Ease(double(i + 1) / double(n)));
}

// Scales up as well as down: a loudest sample of 1.6 with a peak of 0.8 halves everything, one of
// 0.4 doubles it. An all-silent buffer is left alone, which avoids dividing by zero.
void Normalize(Buffer& b, float peak) {
    float most = 0;
    for (float x : b) most = std::max(most, std::fabs(x));
    if (most > 0)
        for (float& x : b) x *= peak / most;
}

Buffer Finish(Buffer b, double fade, float peak) {
    // The fade comes first so that the peak is measured on what remains. In the other order, a
    // loudest sample inside the tail would be faded afterwards and the sound would end up below
    // its peak.
    FadeOut(b, fade);
    Normalize(b, peak);
    return b;
}

// Sung notes through the song generator's singers.
struct Sung {
    // Times are in seconds here and become samples in Sing. Recipes fill this struct by position,
    // as in {0.005, 0.22, 67, vowel}, so the order of the fields matters.
    double at, hold;
    int pitch;
    int vowel;
    songgen::Side side = songgen::Side::Player;
    float velocity = 1;
};

// The result is as long as the seconds given, whatever the notes ask for, so recipes use the same
// length for the drums they mix in.
Buffer Sing(const std::vector<Sung>& notes, double seconds, uint64_t seed, float peak = 0.8f) {
    songgen::Score score;
    score.totalSamples = At(seconds);
    for (const Sung& s : notes) {
        songgen::VoiceNote n;
        n.start = At(s.at);
        n.hold = At(s.hold);
        n.pitch = s.pitch;
        n.vowel = s.vowel;
        n.side = s.side;
        n.velocity = s.velocity;
        score.voice.push_back(n);
    }
    // Callers may list notes in any order, as Cheer does with its random start times; the score is
    // put in order of start before rendering.
    std::sort(score.voice.begin(), score.voice.end(),
              [](const songgen::VoiceNote& a, const songgen::VoiceNote& b) { return a.start < b.start; });
    return songgen::RenderVoices(score, seed, peak);
}

// ---- menus and buttons ----

Buffer ButtonTap() {
    Buffer b = Silence(0.12);
    Noise noise(7);
    songgen::Keys(b, 0, 88, 0.6);
    songgen::Rim(b, 0, 0.25, noise);
    return Finish(b, 0.05, 0.55f);
}

// Two quick notes, up for yes and down for no.
Buffer TwoNotes(int first, int second, double seconds, double cutoff) {
    // The direction comes from the arguments: 84 to 91 rises for yes, 79 to 72 falls for no. The
    // lower cutoff of the second call also makes the no duller.
    Buffer b = Silence(seconds);
    Noise noise(11);
    songgen::Keys(b, 0, first, 0.6);
    songgen::Keys(b, At(0.07), second, 0.7);
    songgen::Hat(b, At(0.07), 0.12, false, noise);
    LowPass(b, cutoff);
    return Finish(b, 0.1, 0.6f);
}

// The shooting mode's shot: a snap of noise over a thump that drops fast.
Buffer GunShot() {
    Buffer b = Silence(0.16);
    Noise noise(19);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double snap = noise.Next() * std::exp(-t * 45);
        // The pitch is the slope of the phase, 180 - 1800t Hz, so it falls from 180 Hz to zero at
        // 0.1 s. Past that point the sweep would climb again, but the decay has already brought it
        // down to about 6 percent.
        const double thump = std::sin(2 * kPi * (180 * t - 900 * t * t)) * std::exp(-t * 28);
        b[i] = static_cast<float>(0.55 * snap + 0.6 * thump);
    }
    LowPass(b, 6000);
    return Finish(b, 0.04, 0.6f);
}

Buffer ClickText() {
    Buffer b = Silence(0.07);
    Noise noise(13);
    songgen::Rim(b, 0, 0.5, noise);
    songgen::Hat(b, 0, 0.3, false, noise);
    songgen::Keys(b, 0, 96, 0.3);
    return Finish(b, 0.03, 0.6f);
}

// One square blip and a breath of silence: the dialogue repeats it at its own length.
Buffer PixelText() {
    // Only the first 45 ms are filled; the other half of the buffer stays silent and spaces the
    // blips when they repeat.
    Buffer b = Silence(0.09);
    Oscillator osc;
    Biquad soft = Biquad::LowPass(5000, 0.7);
    const double hz = MidiToHz(79);
    for (int64_t i = 0; i < At(0.045); ++i) {
        const double t = i / kRate;
        osc.Step(hz);
        // The 2 ms rise keeps the square wave from starting with a click, and the exponential then
        // lets it die away.
        b[i] = soft.Process(static_cast<float>(osc.Square(0.5) * Ease(t / 0.002) * std::exp(-t / 0.03)));
    }
    return Finish(b, 0.01, 0.4f);
}

Buffer ConfirmMenu() {
    Buffer b = Silence(0.7);
    Noise noise(17);
    for (int p : {72, 76, 79}) songgen::Stab(b, 0, p, 0.35);
    const int arpeggio[] = {72, 76, 79, 84};
    // The notes start at 0, 45, 90 and 135 ms, each a little louder than the last. The open hat
    // below is placed at 0.135 s to meet the top note, so move them together.
    for (int i = 0; i < 4; ++i) songgen::Keys(b, At(0.045 * i), arpeggio[i], 0.55 + 0.1 * i);
    songgen::Hat(b, At(0.135), 0.2, true, noise);
    AddRoom(b, 0.25);
    return Finish(b, 0.25, 0.7f);
}

// ---- the countdown: three, two, one, go, and a soft breath as play begins ----

Buffer CountTick(int vowel, uint64_t seed) {
    // Three, two and one share pitch 67 and differ in vowel and seed. The go in CountGo is sung at
    // 74, seven semitones higher.
    Buffer b = Sing({{0.005, 0.22, 67, vowel}}, 0.45, seed);
    Buffer drums = Silence(0.45);
    // Noise takes a 32-bit seed, so only the lower half of the sound's seed is used.
    Noise noise(static_cast<uint32_t>(seed));
    songgen::Kick(drums, 0, 0.7, noise);
    songgen::Hat(drums, 0, 0.25, false, noise);
    MixInto(b, drums, 0.6);
    return Finish(b, 0.12, 0.8f);
}

Buffer CountGo(uint64_t seed) {
    Buffer b = Sing({{0.005, 0.4, 74, 2}}, 0.9, seed);
    Buffer drums = Silence(0.9);
    Noise noise(static_cast<uint32_t>(seed));
    songgen::Kick(drums, 0, 1.0, noise);
    songgen::Snare(drums, 0, 0.5, noise);
    songgen::Crash(drums, 0, 0.5, noise);
    MixInto(b, drums, 0.7);
    AddRoom(b, 0.3);
    return Finish(b, 0.35, 0.85f);
}

Buffer CountBreath(uint64_t seed) {
    Buffer b = Silence(0.3);
    Noise noise(static_cast<uint32_t>(seed));
    songgen::Hat(b, 0, 0.4, true, noise);
    songgen::Ride(b, 0, 0.15, noise);
    // The lowest peak in the book, which keeps this breath behind the other countdown sounds.
    return Finish(b, 0.15, 0.35f);
}

// ---- stings ----

// The player takes another go: a rising arpeggio that lands on a bright chord.
Buffer GameOverEnd(uint64_t seed) {
    Buffer b = Silence(1.6);
    Noise noise(static_cast<uint32_t>(seed));
    const int arpeggio[] = {67, 71, 74, 79, 83};
    for (int i = 0; i < 5; ++i) songgen::Keys(b, At(0.06 * i), arpeggio[i], 0.5 + 0.05 * i);
    // The last arpeggio note starts at 0.24 s, so a short gap comes before the landing. Chord,
    // bass, kick and crash all use this one position to strike together.
    const int64_t land = At(0.35);
    for (int p : {72, 76, 79, 84}) songgen::PadNote(b, land, At(0.6), p, 0.25, 0.01, 0.6);
    for (int p : {72, 76, 79}) songgen::Stab(b, land, p, 0.3);
    songgen::BassNote(b, land, At(0.5), 48, 0.7);
    songgen::Kick(b, land, 0.9, noise);
    songgen::Crash(b, land, 0.4, noise);
    AddRoom(b, 0.35);
    return Finish(b, 0.5, 0.8f);
}

// The opponent turns: a detuned, driven fall that crumbles into ever coarser steps and stutters.
Buffer Corrupted(uint64_t seed) {
    const double seconds = 1.3;
    Buffer b = Silence(seconds);
    Oscillator a, c, sub;
    // A different starting phase keeps the two saws from lining up at the first sample.
    c.SetPhase(0.31);
    Biquad low = Biquad::LowPass(3200, 0.9);
    Rng rng(seed);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = i / kRate, x = t / seconds;
        // Falls two octaves at an even musical rate: 220 Hz at the start, 110 halfway and 55 at
        // the end.
        const double hz = 220 * std::pow(0.25, x);
        // One saw is pushed up by 1.2 percent and the other down by as much, which puts the fifth
        // about 41 cents flat.
        a.Step(hz * 1.012);
        c.Step(hz / 1.012 * 1.5);  // a fifth above, out of tune
        sub.Step(hz / 2);
        const double raw = 0.5 * a.Saw() + 0.35 * c.Saw() + 0.4 * sub.Square(0.5);
        // tanh bends the summed waves into the range -1 to 1, which adds the driven edge, and the
        // low-pass then softens it.
        b[i] = low.Process(static_cast<float>(std::tanh(3.0 * raw) * Ease(t / 0.004)));
    }
    // Coarser in time and in level as it goes.
    float held = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double x = double(i) / double(b.size());
        // Each value is held for 1 sample at first, 8 halfway and 14 near the end. The rounding
        // grid coarsens alongside, from 64 levels per unit to about 23 and then 8.
        const size_t step = 1 + static_cast<size_t>(14 * x);
        if (i % step == 0) {
            const double levels = 64 * std::pow(0.125, x);
            held = static_cast<float>(std::round(b[i] * levels) / levels);
        }
        b[i] = held;
    }
    // Stutter: the middle is chopped into short bursts at uneven gaps.
    int64_t pos = At(0.35);
    while (pos < At(0.95)) {
        // A draw of 0.5 gives 45 ms of sound and 30 ms of gap. Gaps are turned down to 8 percent,
        // not muted. The noise below is seeded from the same generator, so an extra draw here
        // changes the drums too.
        const int64_t on = At(0.03 + 0.03 * rng.Unit()), off = At(0.015 + 0.03 * rng.Unit());
        for (int64_t i = pos + on; i < pos + on + off && i < static_cast<int64_t>(b.size()); ++i) b[i] *= 0.08f;
        pos += on + off;
    }
    Noise noise(static_cast<uint32_t>(rng.Next()));
    Buffer hits = Silence(seconds);
    songgen::Kick(hits, 0, 1.0, noise);
    songgen::Crash(hits, 0, 0.4, noise);
    // The two snares mark where the stutter begins and where it ends, so they move with the times
    // in the loop above.
    songgen::Snare(hits, At(0.35), 0.6, noise);
    songgen::Snare(hits, At(0.95), 0.7, noise);
    MixInto(b, hits, 0.5);
    return Finish(b, 0.3, 0.8f);
}

// ---- the crowd ----

// A short clap: three quick noise bursts, as hands never meet at once.
void Clap(Buffer& out, int64_t at, double vel, Noise& noise) {
    // The filter belongs to a single clap, while the noise is passed by reference and runs on, so
    // no two claps repeat the same samples.
    Biquad band = Biquad::BandPass(1150, 1.1);
    const int64_t length = At(0.09);
    for (int64_t i = 0; i < length; ++i) {
        const int64_t k = at + i;
        if (k < 0 || k >= static_cast<int64_t>(out.size())) continue;
        const double t = i / kRate;
        double env = 0;
        for (int burst = 0; burst < 3; ++burst) {
            const double s = t - burst * 0.008;
            // The bursts start at 0, 8 and 16 ms. The first two die in a few milliseconds and the
            // last rings five times longer. At 10 ms the first gives 0.06 and the second 0.42, and
            // the third has not begun.
            if (s >= 0) env += std::exp(-s / (burst == 2 ? 0.02 : 0.004)) * (burst == 2 ? 1.0 : 0.7);
        }
        out[k] += static_cast<float>(vel * env * band.Process(noise.Next()) * 2.5);
    }
}

Buffer Cheer(uint64_t seed) {
    const double seconds = 2.6;
    Rng rng(seed);
    // Voices: a crowd of our singers, each a whoop of its own pitch and vowel.
    std::vector<Sung> whoops;
    for (int i = 0; i < 36; ++i) {
        // Values in braces are evaluated from left to right, so the order of the random draws is
        // fixed. Even a draw of 1 for both times ends the note at 0.52 + 1.6 = 2.12 s, inside the
        // 2.6 s buffer.
        Sung s{0.02 + 0.5 * rng.Unit(), 0.5 + 1.1 * rng.Unit(), rng.Between(62, 81), rng.Between(0, 2)};
        s.side = rng.Chance(0.5) ? songgen::Side::Player : songgen::Side::Opponent;
        s.velocity = static_cast<float>(0.4 + 0.6 * rng.Unit());
        whoops.push_back(s);
    }
    Buffer b = Sing(whoops, seconds, rng.Next(), 0.7f);

    // The roar under them: breathy noise that swells, wavers and dies away.
    Noise noise(static_cast<uint32_t>(rng.Next()));
    Biquad band = Biquad::BandPass(1400, 0.5), air = Biquad::HighPass(300, 0.7);
    const double wobble[3] = {rng.Unit() * 2 * kPi, rng.Unit() * 2 * kPi, rng.Unit() * 2 * kPi};
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = i / kRate;
        // Swells over the first quarter second, then fades from 1.2 s to 2.5 s. This counts on
        // Ease holding its end values for arguments below 0 and above 1.
        const double env = Ease(t / 0.25) * (1 - Ease((t - 1.2) / 1.3));
        // Three unrelated slow rates keep the wobble from sounding regular. Their depths add up to
        // 0.38, so the level stays between 0.62 and 1.38.
        const double waver = 1 + 0.18 * std::sin(2 * kPi * 3.1 * t + wobble[0]) +
                             0.12 * std::sin(2 * kPi * 5.3 * t + wobble[1]) + 0.08 * std::sin(2 * kPi * 8.9 * t + wobble[2]);
        b[i] += static_cast<float>(0.45 * env * waver * air.Process(band.Process(noise.Next())));
    }

    Buffer claps = Silence(seconds);
    for (int i = 0; i < 60; ++i) Clap(claps, At(0.15 + 2.1 * rng.Unit()), 0.3 + 0.5 * rng.Unit(), noise);
    MixInto(b, claps, 0.5);

    // Somebody whistles.
    Oscillator whistle;
    // The whistle ends at 0.85 s, well within the buffer. The loop below writes without a range
    // check, so these times must stay inside the sound's length.
    const int64_t from = At(0.3), length = At(0.55);
    for (int64_t i = 0; i < length; ++i) {
        const double x = double(i) / double(length);
        // Ease reaches its end at x = 0.625, so the whistle slides from 1800 to 2600 Hz and then
        // holds that pitch.
        whistle.Step(1800 + 800 * Ease(x * 1.6));
        b[from + i] += static_cast<float>(0.12 * whistle.Sine() * Ease(x / 0.08) * (1 - Ease((x - 0.75) / 0.25)));
    }
    AddRoom(b, 0.4);
    return Finish(b, 0.9, 0.75f);
}

// A caught lucky star: a quick sparkle of high notes over a shimmer of cymbal, rising into a held chime.
Buffer LuckyStar(uint64_t seed) {
    Buffer b = Silence(0.9);
    Noise noise(static_cast<uint32_t>(seed));
    const int sparkle[] = {84, 88, 91, 96, 100};
    for (int i = 0; i < 5; ++i) {
        songgen::Pluck(b, At(0.035 * i), sparkle[i], 0.45 + 0.05 * i);
        // Doubles each plucked note an octave higher and more softly. The last pair starts at 0.14
        // s, just before the held chime at 0.18 s.
        songgen::Keys(b, At(0.035 * i), sparkle[i] + 12, 0.2);
    }
    const int64_t ring = At(0.18);
    for (int p : {96, 100, 103}) songgen::PadNote(b, ring, At(0.35), p, 0.18, 0.005, 0.3);
    songgen::Hat(b, 0, 0.25, true, noise);
    songgen::Ride(b, ring, 0.2, noise);
    AddRoom(b, 0.3);
    return Finish(b, 0.35, 0.7f);
}

}  // namespace

const std::vector<SoundRecipe>& Sounds() {
    // Built once on first use and kept until the program ends, so the pointers FindSound returns
    // stay valid. The number closing each entry is no smaller than the length its recipe renders:
    // Cheer makes 2.6 s against 2.7 here.
    static const std::vector<SoundRecipe> sounds = {
        {"confirmMenu", "a bright chord and arpeggio: a choice is made", 0.8},
        {"clickText", "a crisp tick: a word or a letter is picked", 0.1},
        {"pixelText", "one dialogue blip, repeated at its own length while a line is typed", 0.12},
        {"se_bt", "a button tap", 0.15},
        {"gunShot", "a snap and a thump: the shooting mode's gun fires", 0.16},
        {"se_bt_ok", "two notes up: a button says yes", 0.35},
        {"se_bt_cancel", "two notes down: a button says no", 0.35},
        {"intro1", "the countdown's three: a sung note on a kick", 0.5},
        {"intro2", "the countdown's two", 0.5},
        {"intro3", "the countdown's one", 0.5},
        {"intro4", "the countdown's go: higher, with a crash", 1.0},
        {"intro5", "a soft breath of cymbal as play begins", 0.5},
        {"gameOverEnd", "a rising arpeggio onto a bright chord: another go", 1.7},
        {"corrupted", "a detuned, crumbling fall: the opponent turns", 1.4},
        {"cheeringppl", "a crowd cheering, with claps and a whistle", 2.7},
        {"luckyStar", "a sparkle rising into a chime: a lucky star is caught", 1.0},
    };
    return sounds;
}

// Returns null for an unknown name. Names are compared exactly, including case.
const SoundRecipe* FindSound(std::string_view name) {
    for (const SoundRecipe& s : Sounds())
        if (s.name == name) return &s;
    return nullptr;
}

// A new sound needs a branch here as well as an entry in Sounds. With only the entry, FindSound
// accepts the name but the result is an empty buffer.
std::vector<float> Render(std::string_view name) {
    const uint64_t seed = SeedOf(name);
    if (name == "confirmMenu") return ConfirmMenu();
    if (name == "clickText") return ClickText();
    if (name == "pixelText") return PixelText();
    if (name == "se_bt") return ButtonTap();
    if (name == "gunShot") return GunShot();
    if (name == "se_bt_ok") return TwoNotes(84, 91, 0.32, 9000);
    if (name == "se_bt_cancel") return TwoNotes(79, 72, 0.3, 2500);
    if (name == "intro1") return CountTick(1, seed);
    if (name == "intro2") return CountTick(2, seed);
    if (name == "intro3") return CountTick(0, seed);
    if (name == "intro4") return CountGo(seed);
    if (name == "intro5") return CountBreath(seed);
    if (name == "gameOverEnd") return GameOverEnd(seed);
    if (name == "corrupted") return Corrupted(seed);
    if (name == "cheeringppl") return Cheer(seed);
    if (name == "luckyStar") return LuckyStar(seed);
    return {};
}

}  // namespace sfxgen
