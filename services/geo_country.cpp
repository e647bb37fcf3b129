#include "services/geo_country.h"

engine::Task GeoCountry::GetCurrentGeoCountry(std::function<void(bool, const std::string&)> callback) {
    if (callback) callback(false, "");
    co_return;
}
