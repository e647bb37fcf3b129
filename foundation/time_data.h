#pragma once
// A calendar date as the time service answers it.
#include <optional>

#include "engine/resources/resources.h"

struct TimeData {
    int year = 0;
    int month = 0;
    int day = 0;

    // Members "year", "month", "day"; absent ones stay 0. None when the reply is not an object.
    static std::optional<TimeData> FromJson(const engine::Json& json);
};
