/*
 * Passes typed reads and writes on to the engine's preferences. Each setter first logs the type
 * name and code of the value, while the getters log nothing. No method here saves the store, so a
 * caller that needs a value on disk at once must save it separately.
 */
#include "foundation/prefs_store.h"

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"

namespace {

// The platform's type codes, as the log names them.
void LogTypeCode(const char* name, int code) {
    // Neither the key nor the value is written to the log.
    engine::Log::Info(std::string("typecode: ") + name + ", " + std::to_string(code));
}

}  // namespace

int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) {
    return engine::Prefs::GetInt(key, defaultValue);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) {
    return engine::Prefs::GetFloat(key, defaultValue);
}

std::string PrefsStore::GetText(std::string_view key, std::string_view defaultValue) {
    return engine::Prefs::GetString(key, defaultValue);
}

void PrefsStore::SetInt(std::string_view key, int32_t value) {
    LogTypeCode("Int32", 9);
    engine::Prefs::SetInt(key, value);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    LogTypeCode("Single", 13);
    engine::Prefs::SetFloat(key, value);
}

void PrefsStore::SetText(std::string_view key, std::string_view value) {
    LogTypeCode("String", 18);
    engine::Prefs::SetString(key, value);
}
