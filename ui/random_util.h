#pragma once
// The game's shared random numbers. Stand-in: the shared generator and a
// range draw; shuffles come with the lists.
#include <cstdint>
#include <random>

class RandomUtil {
public:
    static std::mt19937& Shared();
    // Same seed, same draws (tests and replays).
    static void Seed(uint32_t seed) { Shared().seed(seed); }
    // A whole number from minInclusive up to maxExclusive; minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
};
