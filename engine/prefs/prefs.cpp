/*
 * Keeps typed preferences in memory and saves them to a SQLite file. Reads are answered from
 * values; a change goes both there and into pending, and Save writes the pending ones in one
 * transaction. Open connects and loads; a corrupt store is moved aside for a fresh one, and one
 * that cannot be written is read if possible, with changes kept in memory. Close saves what is
 * left and resets the shared State. That State is used without a lock, so callers must not use it
 * from several threads at once.
 */
#include "engine/prefs/prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "engine/log/log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

using Value = std::variant<int32_t, float, std::string>;

// The one shape a store may have; anything else is not ours.
constexpr const char* kCreateTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)";
// Must agree with kCreateTable in names, types and order: TryOpen compares the whole list, and a
// store that differs is treated as corrupt and moved aside.
const std::vector<std::pair<std::string, std::string>> kColumns = {{"key", "TEXT"}, {"kind", "TEXT"}, {"value", ""}};
// Another process holding the store gets this long before a save gives up.
constexpr int kBusyMilliseconds = 50;

// values already includes the changes in pending, so reads never need to look there. A null db
// means memory only; path is kept even then, so that Save can try to connect again.
struct State {
    std::string path;
    sqlite3* db = nullptr;
    bool readOnly = false;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* remove = nullptr;
    std::map<std::string, Value, std::less<>> values;           // what reads see
    std::map<std::string, std::optional<Value>, std::less<>> pending;  // nullopt: delete
    // Set by DeleteAll. Write empties the table first and applies pending after that, so values
    // set since the clearing survive it.
    bool clearPending = false;
};

State& S() {
    static State s;
    return s;
}

// Corrupt lets Connect move the file aside and start anew. Failed, for example a locked store or a
// denied folder, leaves the file where it is.
enum class Outcome { Ok, Corrupt, Failed };

struct Opened {
    Outcome outcome = Outcome::Ok;
    std::string why;
};

bool IsCorruptCode(int rc) {
    // Extended result codes keep the primary code in their low byte: 267 & 0xff is 11, which is
    // SQLITE_CORRUPT.
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

Opened Fail(sqlite3* db, int rc) {
    // The message belongs to the handle, so it is copied into Opened before the caller closes that
    // handle.
    return {IsCorruptCode(rc) ? Outcome::Corrupt : Outcome::Failed,
            db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

bool Exec(sqlite3* db, const char* sql, int* rcOut = nullptr) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rcOut) *rcOut = rc;
    return rc == SQLITE_OK;
}

// Runs a statement, handing each row to `row`.
int Query(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
    sqlite3_finalize(st);
    // SQLITE_DONE is the normal end of the rows and becomes SQLITE_OK; other codes mean the
    // reading broke off, perhaps after some rows were already handed out.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string Text(sqlite3_stmt* st, int col) {
    // The text is fetched before its byte count, since fetching may convert the value. Using the
    // count keeps null characters inside a string; a NULL column gives an empty one.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, col))) : std::string();
}

uintmax_t SizeOr0(const std::string& path) {
    std::error_code ec;
    const auto n = fs::file_size(path, ec);
    return ec ? 0 : n;
}

std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        // These characters have a meaning in a URI and must be escaped to stay part of the path:
        // "a#1" becomes "file:a%231?immutable=1".
        if (c == '%' || c == '?' || c == '#') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            uri += buf;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Opens and checks the store; on success `db` is ready (schema in place unless read-only).
Opened TryOpen(const std::string& path, bool writable, sqlite3*& db) {
    std::error_code ec;
    // SQLite takes an empty file for an empty database, but we never leave one
    // behind (the first transaction lands in the log beside it).
    if (fs::exists(path, ec) && SizeOr0(path) == 0 && SizeOr0(path + "-wal") == 0)
        return {Outcome::Corrupt, "the file is empty"};

    // db may be set even when opening fails, so the caller has to close it whatever the outcome.
    int rc = writable ? sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr)
                      // Immutable: a WAL store in a read-only folder cannot make its index file.
                      : sqlite3_open_v2(ImmutableUri(path).c_str(), &db,
                                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc);
    sqlite3_busy_timeout(db, kBusyMilliseconds);

    std::string check;
    rc = Query(db, "PRAGMA integrity_check", [&](sqlite3_stmt* st) {
        // A sound store gives the single row "ok", a damaged one a row per problem; the first is
        // enough for the message.
        if (check.empty()) check = Text(st, 0);
    });
    if (rc != SQLITE_OK) return Fail(db, rc);
    if (check != "ok") return {Outcome::Corrupt, "it failed the integrity check: " + check};

    std::vector<std::string> tables;
    rc = Query(db, "SELECT name FROM sqlite_master WHERE type='table'",
               [&](sqlite3_stmt* st) { tables.push_back(Text(st, 0)); });
    if (rc != SQLITE_OK) return Fail(db, rc);
    // A database without tables is taken as new and gets its table below. One with tables must
    // have the expected prefs table, or it is refused before anything in it is changed.
    if (!tables.empty()) {
        if (std::find(tables.begin(), tables.end(), "prefs") == tables.end())
            return {Outcome::Corrupt, "it has no prefs table"};
        std::vector<std::pair<std::string, std::string>> columns;
        rc = Query(db, "PRAGMA table_info(prefs)",
                   [&](sqlite3_stmt* st) { columns.push_back({Text(st, 1), Text(st, 2)}); });
        if (rc != SQLITE_OK) return Fail(db, rc);
        if (columns != kColumns) return {Outcome::Corrupt, "its prefs table has the wrong columns"};
    }
    if (!writable) return {};

    // Only now is the file known to be ours and may be changed. WAL: a commit
    // is one append and readers never wait for it; NORMAL sync keeps commits
    // through a crash of the game (not of the machine).
    if (!Exec(db, "PRAGMA journal_mode=WAL", &rc) || !Exec(db, "PRAGMA synchronous=NORMAL", &rc)) return Fail(db, rc);
    if (tables.empty() && !Exec(db, kCreateTable, &rc)) return Fail(db, rc);
    return {};
}

void CloseDb(State& s) {
    // Statements go first, because sqlite3_close refuses a connection that still has some.
    // Finalizing a null one does nothing, so this also works half set up or already closed. values
    // and pending stay untouched.
    sqlite3_finalize(s.put);
    sqlite3_finalize(s.remove);
    s.put = s.remove = nullptr;
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
    s.readOnly = false;
}

std::string Stamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Keeps the broken file (and its log) for a look later; true when the path is free.
bool MoveAside(const std::string& path, std::string& aside, std::string& why) {
    std::error_code ec;
    aside = path + ".corrupt-" + Stamp();
    // A second store set aside within the same second gets "-2" after the stamp, the next "-3", so
    // an earlier one is not overwritten.
    for (int n = 2; fs::exists(aside, ec); ++n) aside = path + ".corrupt-" + Stamp() + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    // The log takes the new name of its database, so that the two still belong together, and does
    // not stay beside the fresh store. The -shm file is only an index that SQLite can rebuild.
    if (fs::exists(path + "-wal", ec)) fs::rename(path + "-wal", aside + "-wal", ec);
    fs::remove(path + "-shm", ec);
    return true;
}

// Opens the store for writing, moving a corrupt one aside. Empty `why` on success.
std::string Connect(State& s) {
    sqlite3* db = nullptr;
    Opened r = TryOpen(s.path, true, db);
    if (r.outcome == Outcome::Corrupt) {
        // Closed before the rename, so the connection does not go on using a file that has changed
        // its name.
        if (db) sqlite3_close(db);
        db = nullptr;
        std::string aside, why;
        if (!MoveAside(s.path, aside, why)) return "it is corrupt (" + r.why + ") and could not be moved aside: " + why;
        Log::Error("Preferences store " + s.path + " is corrupt (" + r.why + "): moved it to " + aside +
                   " and started a fresh one");
        // Tried once more only: if the fresh store fails as well, the reason is returned and
        // nothing else is moved.
        r = TryOpen(s.path, true, db);
    }
    if (r.outcome != Outcome::Ok) {
        if (db) sqlite3_close(db);
        return r.why.empty() ? "unknown error" : r.why;
    }
    const char* put = "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)";
    const char* remove = "DELETE FROM prefs WHERE key = ?1";
    if (sqlite3_prepare_v3(db, put, -1, SQLITE_PREPARE_PERSISTENT, &s.put, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db, remove, -1, SQLITE_PREPARE_PERSISTENT, &s.remove, nullptr) != SQLITE_OK) {
        std::string why = sqlite3_errmsg(db);
        // Handed to the state so that CloseDb can finalize whichever statement was prepared and
        // close the connection. The message is taken before that, while the handle is still there.
        s.db = db;
        CloseDb(s);
        return why;
    }
    s.db = db;
    return {};
}

// Fills values only and leaves pending alone, so loading does not count as a change to save.
void Load(State& s) {
    const int rc = Query(s.db, "SELECT key, kind, value FROM prefs", [&](sqlite3_stmt* st) {
        std::string key = Text(st, 0), kind = Text(st, 1);
        if (kind == "int") {
            s.values[key] = static_cast<int32_t>(sqlite3_column_int64(st, 2));
        } else if (kind == "float") {
            // SQLite keeps a NaN as NULL.
            s.values[key] = sqlite3_column_type(st, 2) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                                      : static_cast<float>(sqlite3_column_double(st, 2));
        } else if (kind == "string") {
            s.values[key] = Text(st, 2);
        } else {
            // Skipped in memory only; the row stays in the store until its key is written or
            // everything is deleted.
            Log::Warning("Preference '" + key + "' has an unknown kind '" + kind + "' and was skipped");
        }
    });
    if (rc != SQLITE_OK) Log::Error("Preferences could not be read from " + s.path + ": " + sqlite3_errmsg(s.db));
}

bool Write(State& s) {
    // Runs inside the transaction begun by Save, so if a later step fails, this deletion is undone
    // too.
    if (s.clearPending && !Exec(s.db, "DELETE FROM prefs")) return false;
    for (auto& [key, value] : s.pending) {
        sqlite3_stmt* st = value ? s.put : s.remove;
        // SQLITE_STATIC makes SQLite use the bytes in place without a copy. They belong to
        // pending, which does not change during the loop, and the bindings are cleared before the
        // next entry.
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            if (auto* i = std::get_if<int32_t>(&*value)) {
                sqlite3_bind_text(st, 2, "int", 3, SQLITE_STATIC);
                sqlite3_bind_int64(st, 3, *i);
            } else if (auto* f = std::get_if<float>(&*value)) {
                sqlite3_bind_text(st, 2, "float", 5, SQLITE_STATIC);
                sqlite3_bind_double(st, 3, static_cast<double>(*f));
            } else {
                const auto& str = std::get<std::string>(*value);
                sqlite3_bind_text(st, 2, "string", 6, SQLITE_STATIC);
                sqlite3_bind_text(st, 3, str.data(), static_cast<int>(str.size()), SQLITE_STATIC);
            }
        }
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        // Deleting a key that the store does not hold also ends in SQLITE_DONE, so a key set and
        // deleted between two saves is no error.
        if (rc != SQLITE_DONE) return false;
    }
    return true;
}

void Set(std::string_view key, Value v) {
    auto& s = S();
    auto it = s.values.find(key);
    // The variant compares kind as well as value: int 1 and float 1.0 differ, so a change of kind
    // is saved. A NaN equals nothing, itself included, and is queued anew each time.
    if (it != s.values.end() && it->second == v) return;  // nothing to save
    if (it == s.values.end()) it = s.values.emplace(std::string(key), v).first;
    else it->second = v;
    // Replaces an earlier pending entry for the key, deletions included, so only the last state is
    // written.
    s.pending.insert_or_assign(it->first, std::move(v));
}

template <class T>
const T* Find(std::string_view key) {
    auto& s = S();
    auto it = s.values.find(key);
    // get_if gives null for another kind, so GetFloat on a key set by SetInt returns the fallback
    // although HasKey says true.
    return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

bool Prefs::Open(const std::string& path) {
    // Saves and closes the store open until now, so its changes do not end up in the new one.
    Close();
    auto& s = S();
    s.path = path;
    const std::string why = Connect(s);
    if (why.empty()) {
        Load(s);
        return true;
    }
    // Perhaps only the folder is read-only: the saved values can still be had.
    sqlite3* db = nullptr;
    std::error_code ec;
    if (fs::exists(path, ec) && TryOpen(path, false, db).outcome == Outcome::Ok) {
        s.db = db;
        s.readOnly = true;
        Load(s);
        Log::Error("Preferences store " + path + " cannot be written (" + why + "): changes stay in memory");
    } else {
        if (db) sqlite3_close(db);
        Log::Error("Preferences store " + path + " could not be opened (" + why + "): preferences stay in memory");
    }
    return false;
}

void Prefs::Close() {
    auto& s = S();
    if (!s.path.empty() && HasUnsavedChanges()) Save();
    // Must come before the reset below, which drops the only pointers to the connection and its
    // statements.
    CloseDb(s);
    s = State{};
}

bool Prefs::IsOpen() { return S().db && !S().readOnly; }
const std::string& Prefs::path() { return S().path; }

void Prefs::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

int32_t Prefs::GetInt(std::string_view key, int32_t fallback) {
    const auto* v = Find<int32_t>(key);
    return v ? *v : fallback;
}
float Prefs::GetFloat(std::string_view key, float fallback) {
    const auto* v = Find<float>(key);
    return v ? *v : fallback;
}
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const auto* v = Find<std::string>(key);
    return v ? *v : std::string(fallback);
}

bool Prefs::HasKey(std::string_view key) { return S().values.count(key) > 0; }

void Prefs::DeleteKey(std::string_view key) {
    auto& s = S();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    // Queued before the erase, because the key is read through the iterator that the erase makes
    // invalid.
    s.pending.insert_or_assign(it->first, std::nullopt);
    s.values.erase(it);
}

void Prefs::DeleteAll() {
    auto& s = S();
    s.values.clear();
    // Changes queued earlier no longer matter, since the table is emptied first.
    s.pending.clear();
    s.clearPending = true;
}

bool Prefs::Save() {
    auto& s = S();
    if (!HasUnsavedChanges()) return true;
    if (s.path.empty()) {
        Log::Error("Preferences could not be saved: no store is open");
        return false;
    }
    if (!s.db || s.readOnly) {
        // The folder may have become writable since.
        CloseDb(s);
        // Connects without loading again: what memory holds stays as it is, and the pending
        // changes go to the store below.
        const std::string why = Connect(s);
        if (!why.empty()) {
            Log::Error("Preferences could not be saved to " + s.path + ": " + why);
            return false;
        }
    }
    int rc = SQLITE_OK;
    // IMMEDIATE takes the write lock at the start, so another process writing to the store shows
    // up here and not halfway through the changes.
    if (!Exec(s.db, "BEGIN IMMEDIATE", &rc) || !Write(s) || !Exec(s.db, "COMMIT", &rc)) {
        // The message is read before the rollback, which would replace it. Autocommit is on when
        // no transaction is open, either because BEGIN failed or because SQLite has already rolled
        // back by itself.
        const std::string why = sqlite3_errmsg(s.db);
        if (!sqlite3_get_autocommit(s.db)) Exec(s.db, "ROLLBACK");
        Log::Error("Preferences could not be saved to " + s.path + ": " + why);
        return false;
    }
    // Cleared only after the commit, so after a failed save the same changes are tried again next
    // time.
    s.pending.clear();
    s.clearPending = false;
    return true;
}

bool Prefs::HasUnsavedChanges() { return !S().pending.empty() || S().clearPending; }

}  // namespace engine
