#include "foundation/time_data.h"

std::optional<TimeData> TimeData::FromJson(const engine::Json& j) {
    if (!j.is_object()) return std::nullopt;
    TimeData date;
    auto read = [&](const char* name, int& out) {
        if (auto it = j.find(name); it != j.end() && it->is_number_integer()) out = it->get<int>();
    };
    read("year", date.year);
    read("month", date.month);
    read("day", date.day);
    return date;
}
