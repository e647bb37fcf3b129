#pragma once
// How an achievement or challenge filter compares a value with its threshold.
enum class CompareMode : int {
    EQUALS = 0,
    LESS_THAN = 1,
    MORE_THAN = 2,
};
