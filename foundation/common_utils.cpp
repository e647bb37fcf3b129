/*
 * Formats second counts and large numbers for display and does two small lookups. Both time texts
 * share Split, which cuts seconds into days, hours, minutes and seconds, and differ only in
 * separators and zero padding.
 */
#include "foundation/common_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/animator.h"

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The sizes are compared first because std::equal reads as many characters of b as a has.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

struct Parts {
    int d, h, m, s;
};

// The hours are the total hours less those in whole days: 90061 s gives d = 1, h = 25 - 24 = 1, m
// = 61 / 60 = 1 and s = 1.
Parts Split(int seconds) {
    const int d = seconds / 86400;
    const int h = seconds / 3600 - 24 * d;
    const int m = (seconds % 3600) / 60;
    const int s = seconds % 60;
    return {d, h, m, s};
}

}  // namespace

bool CommonUtils::AnimatorHasParameter(std::string_view name, const engine::Animator* animator) {
    return animator && animator->HasParameter(name);
}

bool CommonUtils::ContainsIgnoreCase(const std::vector<std::string>& list, std::string_view text) {
    return std::any_of(list.begin(), list.end(), [text](const std::string& e) { return EqualsIgnoreCase(e, text); });
}

std::string CommonUtils::FormatClockTime(int seconds) {
    const Parts p = Split(seconds);
    std::string out;
    if (seconds >= 86400) out += std::to_string(p.d) + ":";
    if (p.h > 0) out += std::to_string(p.h) + ":";
    // Only minutes and seconds are padded to two digits, so 90061 reads "1:1:01:01".
    if (p.m >= 1 && p.m <= 9) out += "0";
    if (p.m > 0) out += std::to_string(p.m) + ":";
    if (p.s <= 9) out += "0";
    out += std::to_string(p.s);
    return out;
}

std::string CommonUtils::FormatDuration(int seconds) {
    const Parts p = Split(seconds);
    std::string out;
    if (seconds >= 86400) out += std::to_string(p.d) + "d ";
    if (p.h > 0) out += std::to_string(p.h) + "h ";
    if (p.m > 0) out += std::to_string(p.m) + "m ";
    out += std::to_string(p.s) + "sec";
    return out;
}

std::string CommonUtils::FormatThousands(double value) {
    // Infinity and NaN have no digits to group.
    if (!std::isfinite(value)) return "0";
    const double rounded = std::round(value);
    // Room for the largest double, which has 309 digits before the point.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(rounded));
    const std::string whole = digits;
    std::string out;
    // The sign is added apart so the grouping sees digits only; -0.4 rounds to negative zero,
    // which is not below 0, and reads "0".
    if (rounded < 0) out += '-';
    for (size_t i = 0; i < whole.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: "1234567" gets one before
        // index 1 (6 left) and index 4 (3 left), giving "1,234,567".
        if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    return out;
}
