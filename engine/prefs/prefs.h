#pragma once
// Preferences: typed keys (int32, float, string) in an SQLite store in the
// data folder. Writes stay in memory until Save, which commits them all in
// one transaction; reads see them at once. The app saves on quit and when it
// loses focus (the moment a phone may kill it).
//
// A key has one type at a time: reading it as another type gives the
// fallback. A corrupt store is moved aside and a fresh one started; a store
// that cannot be written keeps the values in memory and says so on Save.
// Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    // Loads the store at this path, saving and closing any open one first.
    // False when the values live in memory only (the store could not be
    // opened for writing); the reason is logged.
    static bool Open(const std::string& path);
    // Saves what is pending, closes the store and forgets the values.
    static void Close();
    static bool IsOpen();
    static const std::string& path();

    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static int32_t GetInt(std::string_view key, int32_t fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Commits every pending change in one transaction. On failure logs an
    // error, keeps the changes pending and returns false.
    static bool Save();
    static bool HasUnsavedChanges();
};

}  // namespace engine
