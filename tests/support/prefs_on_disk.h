#pragma once
// What a preference store holds on disk, read past the engine's store as a
// new process would: what a killed game would leave behind.
#include <sqlite3.h>

#include <optional>
#include <string>

namespace testing_support {

// The integer on disk under key; none when the key is not saved.
inline std::optional<int> OnDisk(const std::string& store, const std::string& key) {
    std::optional<int> value;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) value = sqlite3_column_int(st, 0);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

}  // namespace testing_support
