#pragma once
// The player's country from the public address. Stand-in: no lookup is made
// here, so it answers once, at once, that the country is not known.
#include <functional>
#include <string>

#include "engine/task/task.h"

class GeoCountry {
public:
    // A task for the caller to run; callback(ok, countryCode) is called exactly once.
    static engine::Task GetCurrentGeoCountry(std::function<void(bool, const std::string&)> callback);
};
