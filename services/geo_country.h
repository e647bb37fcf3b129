#pragma once
// The player's country from the public address, asked of the geolocation
// service that the setting GEOURL names (its "/json" endpoint). Without that
// address, or with web calls off, nothing is asked and the country is not known.
#include <functional>
#include <string>

#include "engine/task/task.h"

class GeoCountry {
public:
    // A task for the caller to run; callback(ok, countryCode) is called exactly once.
    static engine::Task GetCurrentGeoCountry(std::function<void(bool, const std::string&)> callback);
    // ok: "status" is "success"; the code: "countryCode" as text (empty otherwise).
    static void ReadReply(const std::string& text, bool& ok, std::string& countryCode);
};
