/*
 * Composes each activity's text id from two 64-bit draws of one generator shared by all calls.
 */
#include "progress/activity/game_activity.h"

#include <cstdint>
#include <random>

GameActivity::GameActivity() : activityId(NewGuid()) {}

std::string GameActivity::NewGuid() {
    // Version 4: random but for the version and variant digits.
    static std::mt19937_64 generator{std::random_device{}()};
    // The mask clears bits 12 to 15 and the OR writes 4 there, so the third group reads 4xxx.
    const uint64_t high = (generator() & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    const uint64_t low = (generator() & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 15; i >= 0; --i) {
        text += kHex[(high >> (i * 4)) & 0xF];
        // Dashes after digits 8 and 4 split this half into 8, 4 and 4.
        if (i == 8 || i == 4) text += '-';
    }
    text += '-';
    for (int i = 15; i >= 0; --i) {
        text += kHex[(low >> (i * 4)) & 0xF];
        if (i == 12) text += '-';
    }
    return text;
}
