/*
 * Builds hits and notes sample by sample: a function sets up its filters and oscillators, then
 * hands Add a lambda that returns one sample at a time, mixed onto what the buffer already holds.
 * That state lives only for the call, so overlapping notes do not disturb each other. The caller's
 * Noise is the exception: it moves on with each draw, so adding, dropping or reordering hits
 * changes the noise of later ones that share it. Room stands apart: it reads a whole mixed buffer
 * and returns a new one.
 */
#include "tools/song_generator/instruments.h"

#include <array>
#include <cmath>

namespace songgen {

// ---- drums ----

void Kick(Buffer& out, int64_t at, double vel, Noise& noise) {
    // The pitch glides, so the phase is summed step by step. Putting a changing frequency into
    // sin(2*pi*f*t) would bend the pitch further than the sweep asks for. It starts at 46 + 105 =
    // 151 Hz and settles towards 46 Hz.
    double phase = 0;
    Add(out, at, SecondsToSamples(0.42), [&](int64_t, double t) {
        phase += (46 + 105 * std::exp(-t / 0.03)) / kSampleRate;
        // Noise is drawn only during the first 3 ms, samples 0 to 132 at 44100 Hz, so an unclipped
        // kick moves the shared noise on by 133 draws.
        const double click = t < 0.003 ? noise.Next() * 0.35 * (1 - t / 0.003) : 0;
        return vel * (std::sin(2 * kPi * phase) * std::exp(-t / 0.2) * Ease(t / 0.001) + click);
    });
}

void Snare(Buffer& out, int64_t at, double vel, Noise& noise) {
    Biquad band = Biquad::BandPass(1900, 0.6);
    Add(out, at, SecondsToSamples(0.3), [&](int64_t, double t) {
        const double tone = std::sin(2 * kPi * 185 * t) * std::exp(-t / 0.05) * 0.55;
        // The rattle decays more slowly than the tone (0.09 s against 0.05 s), so the hit starts
        // with a pitch and ends as noise.
        const double rattle = band.Process(noise.Next()) * std::exp(-t / 0.09) * 1.6;
        return vel * (tone + rattle) * Ease(t / 0.001);
    });
}

void Rim(Buffer& out, int64_t at, double vel, Noise& noise) {
    Biquad band = Biquad::BandPass(1300, 2.0);
    Add(out, at, SecondsToSamples(0.07), [&](int64_t, double t) {
        return vel * (std::sin(2 * kPi * 820 * t) * 0.5 + band.Process(noise.Next()) * 1.2) * std::exp(-t / 0.012);
    });
}

void Brush(Buffer& out, int64_t at, double vel, Noise& noise) {
    Biquad band = Biquad::BandPass(2600, 0.5);
    Add(out, at, SecondsToSamples(0.3), [&](int64_t, double t) {
        return vel * band.Process(noise.Next()) * Ease(t / 0.006) * std::exp(-t / 0.11) * 1.4;
    });
}

void Hat(Buffer& out, int64_t at, double vel, bool open, Noise& noise) {
    Biquad high = Biquad::HighPass(7200, 0.7);
    // This is the time in which the hiss falls to about 37%. The length below goes with it: both
    // kinds run for roughly three to four decay times, so a longer decay needs a longer length
    // too.
    const double decay = open ? 0.13 : 0.022;
    Add(out, at, SecondsToSamples(open ? 0.38 : 0.09), [&](int64_t, double t) {
        return vel * high.Process(noise.Next()) * std::exp(-t / decay) * Ease(t / 0.0005);
    });
}

void Ride(Buffer& out, int64_t at, double vel, Noise& noise) {
    Biquad high = Biquad::HighPass(5200, 0.7);
    Add(out, at, SecondsToSamples(0.45), [&](int64_t, double t) {
        const double ping = std::sin(2 * kPi * 3150 * t) * 0.25 + std::sin(2 * kPi * 4730 * t) * 0.15;
        return vel * (high.Process(noise.Next()) * 0.8 + ping) * std::exp(-t / 0.22) * Ease(t / 0.0008);
    });
}

void Crash(Buffer& out, int64_t at, double vel, Noise& noise) {
    Biquad high = Biquad::HighPass(3600, 0.6);
    Add(out, at, SecondsToSamples(2.2), [&](int64_t, double t) {
        return vel * high.Process(noise.Next()) * std::exp(-t / 0.75) * Ease(t / 0.002);
    });
}

void HandClap(Buffer& out, int64_t at, double vel, Noise& noise) {
    Biquad band = Biquad::BandPass(1250, 1.1);
    Add(out, at, SecondsToSamples(0.22), [&](int64_t, double t) {
        // Three hands a few milliseconds apart, then the room.
        const double bursts = std::exp(-std::fmod(t, 0.009) / 0.0025) * (t < 0.027 ? 1.0 : 0.0);
        // The tail starts with the third burst at 18 ms, not after it. The bursts restart at 0, 9
        // and 18 ms, and the gate at 27 ms keeps a fourth from sounding.
        const double tail = t >= 0.018 ? std::exp(-(t - 0.018) / 0.06) : 0.0;
        return vel * band.Process(noise.Next()) * (bursts + 0.8 * tail) * 2.2;
    });
}

void Shaker(Buffer& out, int64_t at, double vel, Noise& noise) {
    Biquad high = Biquad::HighPass(5600, 0.8);
    Add(out, at, SecondsToSamples(0.08), [&](int64_t, double t) {
        return vel * high.Process(noise.Next()) * Ease(t / 0.012) * std::exp(-t / 0.025);
    });
}

void Conga(Buffer& out, int64_t at, double hz, double vel, Noise& noise) {
    Biquad band = Biquad::BandPass(hz * 4, 1.5);
    double phase = 0;
    Add(out, at, SecondsToSamples(0.35), [&](int64_t, double t) {
        // The skin starts 35% sharp and drops to its tuning within a few hundredths of a second:
        // for hz = 200 it goes from 270 down to 200.
        phase += hz * (1 + 0.35 * std::exp(-t / 0.012)) / kSampleRate;
        const double skin = std::sin(2 * kPi * phase) * std::exp(-t / 0.11);
        const double slap = band.Process(noise.Next()) * std::exp(-t / 0.008);
        return vel * (skin + 0.6 * slap) * Ease(t / 0.0008);
    });
}

void Cowbell(Buffer& out, int64_t at, double vel) {
    Oscillator a, b;
    Biquad band = Biquad::BandPass(800, 1.2);
    Add(out, at, SecondsToSamples(0.25), [&](int64_t, double t) {
        a.Step(562);
        b.Step(845);
        const double ring = band.Process(float(0.5 * (a.Square(0.5) + b.Square(0.5))));
        // The two decays have weights that add up to 1: a 10 ms knock on top of an 80 ms ring.
        return vel * ring * Ease(t / 0.001) * (0.4 * std::exp(-t / 0.01) + 0.6 * std::exp(-t / 0.08)) * 1.8;
    });
}

// A hiss that rises into `end`, cut off on the beat.
void Swell(Buffer& out, int64_t end, double seconds, double vel, Noise& noise) {
    // The start is counted back from `end`. If that falls before the buffer, Add skips those
    // samples and the hiss enters partway up its rise. With a zero length the lambda never runs,
    // so the division by length is not reached.
    const int64_t length = SecondsToSamples(seconds);
    Add(out, end - length, length, [&, f = Biquad::BandPass(500, 1.2), last = 0.0](int64_t i, double) mutable {
        const double x = double(i) / double(length);
        // The centre climbs with the square of the progress, from 500 Hz towards 6000 Hz; halfway
        // it is only 500 + 5500 * 0.25 = 1875 Hz. The filter is redesigned once in 64 samples,
        // which spares a sine and cosine on each one.
        if (i % 64 == 0) f = Biquad::BandPass(500 + 5500 * x * x, 1.2);
        last = f.Process(noise.Next());
        return vel * last * x * x * 1.5;
    });
}

// ---- bass ----

void BassNote(Buffer& out, int64_t at, int64_t length, int pitch, double vel) {
    Oscillator osc;
    Biquad low = Biquad::LowPass(650, 0.9);
    const double hz = MidiToHz(pitch);
    // Must stay equal to the 0.03 in the envelope below. A shorter tail would cut the note off
    // before its fade reaches zero.
    const int64_t release = SecondsToSamples(0.03);
    Add(out, at, length + release, [&](int64_t i, double t) {
        osc.Step(hz);
        double env = Ease(t / 0.004) * (0.7 + 0.3 * std::exp(-t / 0.15));
        // The release scales whatever level the envelope has reached, so a note let go during its
        // attack or early decay fades without a jump.
        if (i >= length) env *= 1 - Ease(SamplesToSeconds(i - length) / 0.03);
        return vel * env * low.Process(float(0.6 * osc.Saw() + 0.7 * osc.Sine()));
    });
}

// ---- chords ----

void PadNote(Buffer& out, int64_t at, int64_t length, int pitch, double vel, double attack, double release) {
    Oscillator a, b;
    // Offsets the second saw so that the two do not start in step and add up to one tall edge at
    // the note's onset.
    b.SetPhase(0.37);
    Biquad low = Biquad::LowPass(1700, 0.7);
    const double hz = MidiToHz(pitch);
    const int64_t tail = SecondsToSamples(release);
    Add(out, at, length + tail, [&](int64_t i, double t) {
        // One saw is tuned up and the other down by the same ratio, so the pair stays centred on
        // the note. For 440 Hz that is about 441.8 and 438.2, a slow beat of 3.5 Hz.
        a.Step(hz * 1.004);
        b.Step(hz / 1.004);
        // `attack` must be above zero: at the first sample t is 0, and 0 / 0 would put a NaN into
        // the filter and the mix.
        double env = Ease(t / attack);
        if (i >= length) env *= 1 - Ease(SamplesToSeconds(i - length) / release);
        return vel * env * low.Process(float(0.5 * (a.Saw() + b.Saw())));
    });
}

void Stab(Buffer& out, int64_t at, int pitch, double vel) {
    Oscillator osc;
    Biquad low = Biquad::LowPass(2400, 0.8);
    const double hz = MidiToHz(pitch);
    Add(out, at, SecondsToSamples(0.2), [&](int64_t, double t) {
        osc.Step(hz);
        return vel * Ease(t / 0.003) * std::exp(-t / 0.07) * low.Process(float(osc.Square(0.5)));
    });
}

void Chug(Buffer& out, int64_t at, int64_t length, int pitch, double vel) {
    Oscillator osc;
    Biquad low = Biquad::LowPass(1900, 0.7);
    const double hz = MidiToHz(pitch);
    Add(out, at, length, [&](int64_t, double t) {
        osc.Step(hz);
        // The saw is driven before the low-pass, so the filter also softens the harmonics that the
        // distortion adds.
        const double driven = std::tanh(2.5 * osc.Saw());
        // The last factor closes between 0.18 and 0.22 s, so a longer `length` adds only silence.
        return vel * Ease(t / 0.003) * std::exp(-t / 0.12) * (1 - Ease((t - 0.18) / 0.04)) * low.Process(float(driven));
    });
}

void Keys(Buffer& out, int64_t at, int pitch, double vel) {
    const double hz = MidiToHz(pitch);
    Add(out, at, SecondsToSamples(0.6), [&](int64_t, double t) {
        // The phases come straight from t because the pitch is fixed. Higher partials die sooner,
        // so the tone starts bright and mellows to a near sine.
        const double body = std::sin(2 * kPi * hz * t) * std::exp(-t / 0.35) +
                            0.35 * std::sin(4 * kPi * hz * t) * std::exp(-t / 0.12) +
                            0.12 * std::sin(6 * kPi * hz * t) * std::exp(-t / 0.05);
        // Ease gives 0 for negative input, so the closing factor stays at 1 until 0.5 s and then
        // reaches zero just as the 0.6 s run out.
        return vel * Ease(t / 0.002) * body * (1 - Ease((t - 0.5) / 0.1));
    });
}

void Pluck(Buffer& out, int64_t at, int pitch, double vel) {
    Oscillator a, b;
    b.SetPhase(0.21);
    const double hz = MidiToHz(pitch);
    // Two one-pole low-passes whose corner falls as the note dies: no state to lose as it moves.
    double y1 = 0, y2 = 0;
    Add(out, at, SecondsToSamples(0.28), [&](int64_t, double t) {
        const double corner = 500 + 3700 * std::exp(-t / 0.06);
        // Turns the corner frequency into the share of the gap closed per sample: about 0.45 at
        // the opening 4200 Hz, and 0.07 near 500 Hz.
        const double k = 1 - std::exp(-2 * kPi * corner / kSampleRate);
        a.Step(hz * 1.003);
        b.Step(hz / 1.003);
        y1 += k * (0.5 * (a.Saw() + b.Saw()) - y1);
        y2 += k * (y1 - y2);
        return vel * Ease(t / 0.002) * std::exp(-t / 0.12) * (1 - Ease((t - 0.24) / 0.04)) * y2;
    });
}

void Clav(Buffer& out, int64_t at, int pitch, double vel) {
    Oscillator osc;
    Biquad high = Biquad::HighPass(300, 0.7);
    const double hz = MidiToHz(pitch);
    Add(out, at, SecondsToSamples(0.16), [&](int64_t, double t) {
        osc.Step(hz);
        return vel * Ease(t / 0.0015) * std::exp(-t / 0.05) * (1 - Ease((t - 0.13) / 0.03)) *
               high.Process(float(osc.Square(0.22)));
    });
}

// A small room: four damped combs into two all-passes.
Buffer Room(const Buffer& in) {
    // The delays are in samples, roughly 32 to 35 ms at 44100 Hz. They differ so that the echoes
    // of the four combs do not keep landing together.
    static constexpr std::array<int, 4> kCombs = {1557, 1617, 1491, 1422};
    static constexpr std::array<int, 2> kPasses = {556, 225};
    // The result is as long as the input, so any ringing past the end is dropped; silence at the
    // end of `in` leaves room for it.
    Buffer wet(in.size(), 0.0f);
    for (int delay : kCombs) {
        std::vector<float> line(delay, 0.0f);
        float damp = 0;
        size_t pos = 0;
        for (size_t i = 0; i < in.size(); ++i) {
            const float y = line[pos];
            // A one-pole low-pass in the feedback path makes high tones fade faster than low ones.
            // Its gain is 1 at most, so the 0.8 below keeps the loop under 1 and the echoes die
            // out.
            damp = 0.7f * y + 0.3f * damp;
            line[pos] = in[i] + 0.8f * damp;
            pos = (pos + 1) % line.size();
            wet[i] += y * 0.25f;
        }
    }
    // These run one after the other in place, the second on the output of the first, unlike the
    // combs, which all read the dry input and are summed.
    for (int delay : kPasses) {
        std::vector<float> line(delay, 0.0f);
        size_t pos = 0;
        for (float& x : wet) {
            // Read before the write: this slot holds what was stored `delay` samples ago.
            const float y = line[pos];
            line[pos] = x + 0.5f * y;
            x = y - 0.5f * x;
            pos = (pos + 1) % line.size();
        }
    }
    return wet;
}

}  // namespace songgen
