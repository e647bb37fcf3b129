#pragma once
// Shuffles with one random source shared by the whole game, or a given one
// (tests pass a seeded source to repeat a shuffle).
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

class RandomUtil {
public:
    // Made and seeded when first used.
    static std::mt19937& Shared();
    // Same seed, same draws (tests and replays).
    static void Seed(uint32_t seed) { Shared().seed(seed); }
    // A whole number from minInclusive up to maxExclusive; minInclusive when the range is empty.
    // From the given source, else the shared one.
    static int Range(int minInclusive, int maxExclusive, std::mt19937* random = nullptr);

    // Fisher-Yates in place: n = count; while n > 1, k uniform in [0, n),
    // n - 1, swap items k and n. A list of one item draws nothing.
    template <class T>
    static void Shuffle(std::vector<T>& list, std::mt19937* random = nullptr) {
        std::mt19937& source = random ? *random : Shared();
        size_t n = list.size();
        while (n > 1) {
            const size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(source);
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }
};
