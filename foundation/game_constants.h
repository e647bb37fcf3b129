#pragma once
// The game's global tuning values, switches and a few texts. Set to their
// defaults when the program starts; remote configuration overwrites the
// ones that have a remote key; only the tutorial writes one during play
// (IS_OPPONENT_NOTE_IN_TUTORIAL). Every value is one row of
// foundation/game_constants.inc: its name, remote key, the rule a remote
// value must keep, and its default.
#include <array>
#include <span>
#include <string>
#include <variant>

#include "engine/core/math.h"

struct GameConstants {
    static constexpr const char* kApplicationId = "com.beatduelstudio.beatduel";
    static constexpr const char* kStorePage = "https://store.beatduel.example/app/";

    // Rows {threshold, price} of an unlock table.
    template <size_t N>
    using UnlockRows = std::array<std::array<int, 2>, N>;

    // What a remote value must keep to be taken: values a later division or range cannot take.
    enum class Rule { Any, AboveZero, AtLeastOne, NotNegative, Difficulty };

#define GC_REMOTE(type, name, key, rule, ...) static inline type name = __VA_ARGS__;
#define GC_LOCAL(type, name, ...) static inline type name = __VA_ARGS__;
#include "foundation/game_constants.inc"
#undef GC_REMOTE
#undef GC_LOCAL

    // One value the remote configuration tunes.
    struct Tuning {
        const char* name;  // the field's name
        const char* key;   // its remote key
        std::variant<engine::Color*, int*, float*, std::string*> field;
        Rule rule;
    };
    // Every remote row, in the order the remote configuration reads them.
    static std::span<const Tuning> RemoteTunings();
    // Why the rule refuses this value, or null when it is taken.
    static const char* WhyRefused(Rule rule, double value);

    // Every field back to its default (tests, and a fresh start).
    static void ResetToDefaults();
};
