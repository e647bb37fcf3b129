/*
 * Guards the global game constants, their reset and the table that lets remote values change them.
 * The fields are walked by including one list several times with different macros, so a constant
 * added there is covered without touching the tests. The values are shared by the whole program,
 * so the reset test copies them, overwrites them and relies on ResetToDefaults to leave them as
 * they were for whatever runs next.
 */
#include "foundation/game_constants.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using GC = GameConstants;

namespace {

// A value no default holds, to see the reset bring each one back.
template <class T>
T Scribbled() {
    if constexpr (std::is_same_v<T, bool>) {
        return true;  // both switches start off
    } else if constexpr (std::is_arithmetic_v<T>) {
        return static_cast<T>(-77);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "scribbled";
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        return engine::Color(0.25f, 0.5f, 0.75f, 0.5f);
    } else if constexpr (std::is_same_v<T, engine::Vec3>) {
        return engine::Vec3{-7, -7, -7};
    } else {
        // What remains are fixed tables of pairs. The loop fills the rows that the type already
        // has, so a growable container would stay empty here and equal an empty default.
        T rows{};
        for (auto& row : rows) row = {-7, -7};
        return rows;
    }
}

// Every value as the program started with it, walked through the one list.
struct StartValues {
// Each member's initializer copies the live constant when the object is built, so it must be built
// before anything is overwritten.
#define GC_REMOTE(type, name, key, rule, ...) type name = GC::name;
#define GC_LOCAL(type, name, ...) type name = GC::name;
#include "foundation/game_constants.inc"
#undef GC_REMOTE
#undef GC_LOCAL
};

TEST(GameConstants, ResetBringsBackEveryValueTheProgramStartedWith) {
    const StartValues start;
    int fields = 0;
// Remote rows are passed on to GC_LOCAL, so both kinds share one body. Macros expand where they
// are used, so this line also serves the second include, after GC_LOCAL has been redefined.
#define GC_REMOTE(type, name, ...) GC_LOCAL(type, name)
#define GC_LOCAL(type, name, ...)                                        \
    GC::name = Scribbled<type>();                                        \
    EXPECT_FALSE(GC::name == start.name) << #name " starts scribbled";  \
    ++fields;
#include "foundation/game_constants.inc"
#undef GC_LOCAL
    GC::ResetToDefaults();
#define GC_LOCAL(type, name, ...) EXPECT_TRUE(GC::name == start.name) << #name;
#include "foundation/game_constants.inc"
#undef GC_LOCAL
#undef GC_REMOTE
    // Shows that the list was really walked; an empty one would pass each check above.
    EXPECT_GT(fields, 90);
}

TEST(GameConstants, TheDerivedStartValues) {
    // The shades are MAIN_COLOR moved by the offset, channels above 1 kept.
    EXPECT_FLOAT_EQ(GC::BRIGHT_COLOR.r, 300 / 255.0f);
    EXPECT_FLOAT_EQ(GC::BRIGHT_COLOR.b, 365 / 255.0f);
    EXPECT_FLOAT_EQ(GC::DARK_COLOR.g, 151 / 255.0f);
    EXPECT_FLOAT_EQ(GC::DARK_COLOR.a, 1);
    EXPECT_EQ(GC::STORE_URL, std::string(GC::kStorePage) + GC::kApplicationId);
    // Every week is offered and the story runs in its own order until the remote values say otherwise.
    EXPECT_EQ(GC::MAX_WEEK_IN_GAME, 100000);
    EXPECT_EQ(GC::WEEK_SORT_ORDER, 123456789);
}

TEST(GameConstants, EachRemoteRowTunesItsOwnField) {
    std::set<std::string> keys;
    std::set<const void*> fields;
    for (const GC::Tuning& row : GC::RemoteTunings()) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(keys.insert(row.key).second) << "one key, one value";
        // The row's field is a variant of pointers to different types. Turning each into a plain
        // address lets one set reveal two rows that write to the same constant.
        EXPECT_TRUE(fields.insert(std::visit([](auto* f) -> const void* { return f; }, row.field)).second);
    }
    // An exact count, so adding or removing a remote row means changing this number too.
    EXPECT_EQ(keys.size(), 67u) << "the service's keys";
}

TEST(GameConstants, EachRuleRefusesOnlyWhatWouldBreakPlay) {
    using R = GC::Rule;
    struct Case {
        R rule;
        double value;
        const char* why;  // null: taken
    };
    const Case cases[] = {
        {R::Any, -1e9, nullptr},
        {R::AboveZero, 0.001, nullptr},
        {R::AboveZero, 0, "it must be above 0"},
        {R::AboveZero, -5, "it must be above 0"},
        {R::AtLeastOne, 1, nullptr},
        {R::AtLeastOne, 0.99, "it must be at least 1"},
        {R::NotNegative, 0, nullptr},
        {R::NotNegative, -0.5, "it must not be negative"},
        {R::Difficulty, 0, nullptr},
        {R::Difficulty, 2, nullptr},
        {R::Difficulty, 3, "it must be 0, 1 or 2"},
        {R::Difficulty, -1, "it must be 0, 1 or 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const char* why = GC::WhyRefused(c.rule, c.value);
        // Null means accepted and becomes an empty string, as std::string must not be built from
        // null. The reasons are then compared by text, not by pointer.
        EXPECT_EQ(why ? std::string(why) : std::string(), c.why ? std::string(c.why) : std::string());
    }
}

}  // namespace
