/*
 * Draws whole numbers from the caller's generator or the shared one.
 */
#include "foundation/random_util.h"

std::mt19937& RandomUtil::Shared() {
    static std::mt19937 source{std::random_device{}()};
    return source;
}

int RandomUtil::Range(int minInclusive, int maxExclusive, std::mt19937* random) {
    if (maxExclusive - minInclusive <= 1) return minInclusive;
    // The distribution includes both ends: Range(0, 3) draws from 0 to 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(random ? *random : Shared());
}
