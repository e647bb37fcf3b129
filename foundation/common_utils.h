#pragma once
// Small shared helpers: the animator-parameter test, a case-blind search of
// a text list, the song-time and countdown texts and grouped numbers.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
}

class CommonUtils {
public:
    // False without an animator.
    static bool AnimatorHasParameter(std::string_view name, const engine::Animator* animator);
    // Letters compare without case (the ASCII ones: ids and keys are ASCII).
    static bool ContainsIgnoreCase(const std::vector<std::string>& list, std::string_view text);
    // "d:h:mm:ss", leaving out zero days, hours and minutes: 65 gives 01:05, 5 gives 05.
    static std::string FormatClockTime(int seconds);
    // "1d 2h 3m 4sec", leaving out zero days, hours and minutes.
    static std::string FormatDuration(int seconds);
    // Rounded to a whole number (halves away from zero), digits grouped by threes with ",".
    static std::string FormatThousands(double value);
};
