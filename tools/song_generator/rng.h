#pragma once
// The generator's dice. Our own small generator and our own draws, so a seed
// gives the same song on every compiler and standard library (the standard
// distributions are not the same everywhere).
#include <cstdint>
#include <vector>

namespace songgen {

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    // splitmix64: tiny, fast, and every seed is a good seed.
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [0, 1), from the top 53 bits.
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // In [lo, hi], both included; hi below lo gives lo.
    int Between(int lo, int hi) {
        if (hi <= lo) return lo;
        return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1));
    }
    bool Chance(double p) { return Unit() < p; }
    // An index drawn by weight; all weights zero or an empty list gives 0.
    size_t Pick(const std::vector<double>& weights) {
        double total = 0;
        for (double w : weights) total += w > 0 ? w : 0;
        if (total <= 0) return 0;
        double r = Unit() * total;
        for (size_t i = 0; i < weights.size(); ++i) {
            const double w = weights[i] > 0 ? weights[i] : 0;
            if (r < w) return i;
            r -= w;
        }
        return weights.size() - 1;
    }

private:
    uint64_t state_;
};

}  // namespace songgen
