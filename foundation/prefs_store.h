#pragma once
// Base of the small stores over the preferences store: one typed read and
// one write whose value type picks the entry kind (integer, float or text).
// Writes are not saved here; the store saves on quit and on focus loss.
//
// Only 32-bit integers, 32-bit floats and text have an entry kind; any other
// type (a bool, a 64-bit count, a double) does not compile, so no value is
// ever narrowed or refused at run time.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

template <class T>
concept PrefsValue = std::same_as<T, int32_t> || std::same_as<T, float> || std::same_as<T, std::string>;

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    // The stored value, or defaultValue when the key holds none of that kind.
    template <PrefsValue T>
    T Get(std::string_view key, const T& defaultValue) const {
        if constexpr (std::same_as<T, int32_t>) return GetInt(key, defaultValue);
        else if constexpr (std::same_as<T, float>) return GetFloat(key, defaultValue);
        else return GetText(key, defaultValue);
    }

    // Logs "typecode: " + the type code's name + ", " + its number, then writes.
    template <PrefsValue T>
    void Set(std::string_view key, const T& value) {
        if constexpr (std::same_as<T, int32_t>) SetInt(key, value);
        else if constexpr (std::same_as<T, float>) SetFloat(key, value);
        else SetText(key, value);
    }
    void Set(std::string_view key, const char* value) { SetText(key, value ? value : ""); }
    void Set(std::string_view key, std::string_view value) { SetText(key, value); }

protected:
    PrefsStore() = default;

private:
    static int32_t GetInt(std::string_view key, int32_t defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static std::string GetText(std::string_view key, std::string_view defaultValue);
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetText(std::string_view key, std::string_view value);
};
