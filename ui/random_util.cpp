/*
 * Hands out one generator, seeded from the system on first use.
 */
#include "ui/random_util.h"

std::mt19937& RandomUtil::Shared() {
    static std::mt19937 source{std::random_device{}()};
    return source;
}
