/*
 * Reads typed settings out of a source's string values and holds the one source in use, a JSON one
 * until another is set. The typed getters go through Find and return the caller's fallback when a
 * key is missing or its text does not parse.
 */
#include "engine/services/remote_config_source.h"

#include <charconv>
#include <cstdlib>

#include "engine/services/json_remote_config.h"
#include "engine/services/service_slot.h"

namespace engine {

namespace {
ServiceSlot<RemoteConfigSource>& Slot() {
    static ServiceSlot<RemoteConfigSource> slot([] { return std::make_unique<JsonRemoteConfig>(); });
    return slot;
}
}  // namespace

std::optional<std::string> RemoteConfigSource::Find(std::string_view key) const {
    auto& v = values();
    auto it = v.find(key);
    if (it == v.end()) return std::nullopt;
    return it->second;
}

std::string RemoteConfigSource::GetString(std::string_view key, std::string fallback) const {
    auto v = Find(key);
    return v ? *v : fallback;
}

int64_t RemoteConfigSource::GetInt(std::string_view key, int64_t fallback) const {
    auto v = Find(key);
    if (!v) return fallback;
    int64_t out = 0;
    auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    // The whole text must be a number within range: "12" gives 12, while "12abc", "1.5", " 12" and
    // an empty text give the fallback.
    return ec == std::errc() && end == v->data() + v->size() ? out : fallback;
}

double RemoteConfigSource::GetDouble(std::string_view key, double fallback) const {
    auto v = Find(key);
    // strtod on an empty text stops at its end, which the test below would accept as 0.
    if (!v || v->empty()) return fallback;
    char* end = nullptr;
    double out = std::strtod(v->c_str(), &end);
    return end == v->c_str() + v->size() ? out : fallback;
}

bool RemoteConfigSource::GetBool(std::string_view key, bool fallback) const {
    auto v = Find(key);
    if (!v) return fallback;
    // The match is exact and case-sensitive, so "TRUE" or "on" gives the fallback.
    if (*v == "true" || *v == "1" || *v == "yes") return true;
    if (*v == "false" || *v == "0" || *v == "no") return false;
    return fallback;
}

RemoteConfigSource& RemoteConfigSource::Get() { return Slot().Get(); }
void RemoteConfigSource::Set(std::unique_ptr<RemoteConfigSource> source) { Slot().Set(std::move(source)); }
RemoteConfigSource* RemoteConfigSource::Current() { return Slot().Peek(); }

}  // namespace engine
