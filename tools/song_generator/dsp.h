#pragma once
// Small sound-making parts shared by the band and the voices: filters, noise
// and band-limited oscillators. All of it plain arithmetic, so a seed makes
// the same sound on every run.
#include <cmath>
#include <cstdint>

#include "tools/song_generator/score.h"

namespace songgen {

constexpr double kPi = 3.14159265358979323846;

// Two-pole filter (direct form I) with the usual cookbook designs.
class Biquad {
public:
    static Biquad LowPass(double hz, double q) { return Design(hz, q, Kind::Low); }
    static Biquad HighPass(double hz, double q) { return Design(hz, q, Kind::High); }
    // Peak gain 1 at the centre.
    static Biquad BandPass(double hz, double q) { return Design(hz, q, Kind::Band); }

    float Process(float x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }

private:
    enum class Kind { Low, High, Band };
    static Biquad Design(double hz, double q, Kind kind) {
        const double nyquistSafe = std::fmin(hz, kSampleRate * 0.45);
        const double w = 2 * kPi * nyquistSafe / kSampleRate;
        const double cw = std::cos(w), alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        Biquad f;
        switch (kind) {
            case Kind::Low:
                f.b0_ = (1 - cw) / 2 / a0;
                f.b1_ = (1 - cw) / a0;
                f.b2_ = f.b0_;
                break;
            case Kind::High:
                f.b0_ = (1 + cw) / 2 / a0;
                f.b1_ = -(1 + cw) / a0;
                f.b2_ = f.b0_;
                break;
            case Kind::Band:
                f.b0_ = alpha / a0;
                f.b1_ = 0;
                f.b2_ = -alpha / a0;
                break;
        }
        f.a1_ = -2 * cw / a0;
        f.a2_ = (1 - alpha) / a0;
        return f;
    }
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// White noise in [-1, 1) from a 32-bit xorshift.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }

private:
    uint32_t state_;
};

// The correction that takes the alias out of a saw or square step (polyBLEP).
inline double Blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// A phase in [0, 1) and band-limited shapes read from it.
class Oscillator {
public:
    // Advances by one sample at the given pitch.
    void Step(double hz) {
        dt_ = hz / kSampleRate;
        phase_ += dt_;
        if (phase_ >= 1) phase_ -= std::floor(phase_);
    }
    double Saw() const { return 2 * phase_ - 1 - Blep(phase_, dt_); }
    double Square(double width) const {
        double shifted = phase_ + 1 - width;
        shifted -= std::floor(shifted);
        return (phase_ < width ? 1.0 : -1.0) + Blep(phase_, dt_) - Blep(shifted, dt_);
    }
    double Sine() const { return std::sin(2 * kPi * phase_); }
    void SetPhase(double p) { phase_ = p - std::floor(p); }

private:
    double phase_ = 0;
    double dt_ = 0;
};

inline double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// A smooth 0-to-1 step over [0, 1].
inline double Ease(double x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    return 0.5 - 0.5 * std::cos(kPi * x);
}

}  // namespace songgen
