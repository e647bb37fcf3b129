/*
 * Expands the one list of tuning values twice, into the table of remote rows and into the reset
 * assignments, so a new row reaches both without a change here.
 */
#include "foundation/game_constants.h"

namespace {

using GC = GameConstants;

// A remote row becomes a pointer to its field, whose type picks the variant's alternative; a local
// row expands to nothing.
#define GC_REMOTE(type, name, key, rule, ...) GC::Tuning{#name, key, &GC::name, GC::Rule::rule},
#define GC_LOCAL(type, name, ...)
const GC::Tuning kRemoteTunings[] = {
#include "foundation/game_constants.inc"
};
#undef GC_REMOTE
#undef GC_LOCAL

}  // namespace

std::span<const GameConstants::Tuning> GameConstants::RemoteTunings() { return kRemoteTunings; }

const char* GameConstants::WhyRefused(Rule rule, double value) {
    // For example, 0.5 passes AboveZero but not AtLeastOne, and 0 passes NotNegative but not
    // AboveZero.
    switch (rule) {
        case Rule::Any: return nullptr;
        case Rule::AboveZero: return value > 0 ? nullptr : "it must be above 0";
        case Rule::AtLeastOne: return value >= 1 ? nullptr : "it must be at least 1";
        case Rule::NotNegative: return value >= 0 ? nullptr : "it must not be negative";
        case Rule::Difficulty: return value >= 0 && value <= 2 ? nullptr : "it must be 0, 1 or 2";
    }
    return nullptr;
}

// In the order of the list, so a default that uses a value above it sees that value's default.
void GameConstants::ResetToDefaults() {
#define GC_REMOTE(type, name, key, rule, ...) name = __VA_ARGS__;
#define GC_LOCAL(type, name, ...) name = __VA_ARGS__;
#include "foundation/game_constants.inc"
#undef GC_REMOTE
#undef GC_LOCAL
}
