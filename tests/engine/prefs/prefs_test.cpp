/*
 * Checks the preferences store from both sides: through the Prefs calls a game makes, and by
 * reading or building the SQLite file directly. The fixture starts the application on a temporary
 * data folder, so prefs.sqlite there is already the open store when a test begins. Tests write,
 * save and reopen, then compare what memory says with what the disk holds. The failure tests
 * damage, lock or block the file and capture the log, because a failed open or save must be
 * reported while the values stay usable.
 */
#include "engine/prefs/prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>

#include "engine/app/application.h"
#include "engine/log/log.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace fs = std::filesystem;

namespace {

// What is really on disk, read past the Prefs cache: key -> "kind=value".
std::map<std::string, std::string> ReadStore(const std::string& path) {
    // The map stays empty if the file cannot be opened or has no prefs table, so an empty result
    // does not tell those apart from a store with no rows.
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    // Read-only mode keeps this helper from creating a missing file, which would change the very
    // thing a test looks at.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // A lambda without captures converts to the C callback SQLite takes, so the map travels
        // through the void pointer. A row ('coins', 'int', 10) becomes coins -> "int=10"; an SQL
        // NULL arrives as a null pointer and is spelled out.
        sqlite3_exec(
            db, "SELECT key, kind, CAST(value AS TEXT) FROM prefs",
            [](void* out, int, char** v, char**) {
                (*static_cast<std::map<std::string, std::string>*>(out))[v[0]] =
                    std::string(v[1]) + "=" + (v[2] ? v[2] : "NULL");
                return 0;
            },
            &rows, nullptr);
    }
    // SQLite can hand back a handle even when opening fails, so the close sits outside the if;
    // closing a null handle does nothing.
    sqlite3_close(db);
    return rows;
}

// Makes an SQLite file by running the statements.
void MakeDatabase(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // ASSERT macros return from the current function, so this helper must return void, and a
    // failure leaves only the helper: the calling test goes on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Finds the broken stores set aside in a folder. The "-wal" and "-shm" names are SQLite's side
// files and are skipped, so one moved store counts once. Directory order is unspecified, so a
// caller that cares about order must sort.
std::vector<std::string> AsideFiles(const std::string& dir) {
    std::vector<std::string> found;
    for (auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("prefs.sqlite.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            found.push_back(e.path().string());
    }
    return found;
}

}  // namespace

class PrefsTest : public testing_support::EngineTest {
protected:
    std::string Store() const { return data_.File("prefs.sqlite"); }

    // A new run of the app on the given data folder (this test's own by default).
    void Restart(const std::string& dir = {}) {
        Application::Shutdown();
        Application::ResetForTests();
        AppConfig config;
        config.headless = true;
        config.dataDir = dir.empty() ? data_.path() : dir;
        ASSERT_TRUE(Application::Init(config));
    }
};

// Picks values that a lossy path would change: the integer limits, a fraction with no finite
// binary form, infinity, NaN, multi-byte UTF-8 and an embedded NUL. The comparisons have no
// tolerance, so even the last bit must survive the trip through the file.
TEST_F(PrefsTest, ValuesComeBackExactlyAfterSaveAndReload) {
    const std::string unicode = "Ng\xc6\xb0\xe1\xbb\x9di ch\xc6\xa1i \xf0\x9f\x8e\xb5";
    // The explicit length keeps all three characters; built from the literal alone, the string
    // would end at the NUL and hold just "a".
    const std::string withNul("a\0b", 3);
    Prefs::SetInt("min", std::numeric_limits<int32_t>::min());
    Prefs::SetInt("max", std::numeric_limits<int32_t>::max());
    Prefs::SetFloat("tiny", 1.17549435e-38f);
    Prefs::SetFloat("third", 1.0f / 3.0f);
    Prefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetString("unicode", unicode);
    Prefs::SetString("nul", withNul);
    Prefs::SetString("empty", "");
    Prefs::SetString("", "empty key");
    ASSERT_TRUE(Prefs::Save());
    ASSERT_TRUE(Prefs::Open(Store()));

    EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Prefs::GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Prefs::GetFloat("tiny"), 1.17549435e-38f);
    EXPECT_EQ(Prefs::GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(Prefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // NaN compares unequal even to itself, so EXPECT_EQ could not pass here; the fallback of 1
    // makes a lost value fail.
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan", 1)));
    EXPECT_EQ(Prefs::GetString("unicode"), unicode);
    EXPECT_EQ(Prefs::GetString("nul"), withNul);
    EXPECT_TRUE(Prefs::HasKey("empty"));
    EXPECT_EQ(Prefs::GetString("empty", "fallback"), "");
    EXPECT_EQ(Prefs::GetString(""), "empty key");
}

// Values are not converted between kinds: the string "7" read as an int gives -1, not 7, and the
// int 5 read as a float gives -1, not 5. One key is reused throughout, so a leftover of the old
// kind would show.
TEST_F(PrefsTest, ReadingAsAnotherTypeGivesTheFallback) {
    enum Kind { Int, Float, String };
    auto set = [](Kind k) {
        if (k == Int) Prefs::SetInt("k", 5);
        if (k == Float) Prefs::SetFloat("k", 2.5f);
        if (k == String) Prefs::SetString("k", "7");
    };
    // Each read gives the stored value for its own kind and the fallback for the others.
    auto check = [](Kind k, const char* when) {
        EXPECT_EQ(Prefs::GetInt("k", -1), k == Int ? 5 : -1) << when << " kind " << k;
        EXPECT_EQ(Prefs::GetFloat("k", -1), k == Float ? 2.5f : -1.0f) << when << " kind " << k;
        EXPECT_EQ(Prefs::GetString("k", "none"), k == String ? "7" : "none") << when << " kind " << k;
        EXPECT_TRUE(Prefs::HasKey("k")) << when;
    };
    // Every change of kind, the new kind replacing the old both in memory and on disk.
    const std::pair<Kind, Kind> changes[] = {{Int, Float}, {Float, String}, {String, Int},
                                             {Int, String}, {String, Float}, {Float, Int}};
    // The six pairs are all the changes possible between three kinds. Each is checked before
    // saving, which tests memory, and again after Save and Open, which tests the row on disk.
    for (auto [from, to] : changes) {
        set(from);
        check(from, "pending");
        set(to);
        check(to, "pending");
        ASSERT_TRUE(Prefs::Save());
        ASSERT_TRUE(Prefs::Open(Store()));
        check(to, "reloaded");
    }
}

TEST_F(PrefsTest, WritesStayInMemoryUntilSaveCommitsThemAll) {
    Prefs::SetInt("coins", 10);
    Prefs::SetString("name", "Mai");
    EXPECT_EQ(Prefs::GetInt("coins"), 10);  // reads see pending writes
    EXPECT_TRUE(Prefs::HasUnsavedChanges());
    EXPECT_TRUE(ReadStore(Store()).empty());

    ASSERT_TRUE(Prefs::Save());
    EXPECT_FALSE(Prefs::HasUnsavedChanges());
    EXPECT_EQ(ReadStore(Store()), (std::map<std::string, std::string>{{"coins", "int=10"}, {"name", "string=Mai"}}));

    // Setting what is already there leaves nothing to save.
    Prefs::SetInt("coins", 10);
    EXPECT_FALSE(Prefs::HasUnsavedChanges());
    Prefs::SetInt("coins", 11);
    EXPECT_TRUE(Prefs::HasUnsavedChanges());
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::SetString("c", "3");
    ASSERT_TRUE(Prefs::Save());

    Prefs::DeleteKey("a");
    Prefs::DeleteKey("never-set");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("a", 9), 9);
    EXPECT_EQ(ReadStore(Store()).count("a"), 1u);  // gone only once saved
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(ReadStore(Store()).count("a"), 0u);

    // A key set after DeleteAll is the only one left.
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_FALSE(Prefs::HasKey("c"));
    EXPECT_TRUE(Prefs::HasUnsavedChanges());
    Prefs::SetInt("d", 4);
    // The two rows are b and c: the DeleteAll is still pending, and so is d.
    EXPECT_EQ(ReadStore(Store()).size(), 2u);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(ReadStore(Store()), (std::map<std::string, std::string>{{"d", "int=4"}}));
    ASSERT_TRUE(Prefs::Open(Store()));
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_EQ(Prefs::GetInt("d"), 4);
}

// Runs each kind of damage through a startup and expects the same outcome: one error that names
// the cause, the broken file kept aside, and a fresh store that saves and reloads.
TEST_F(PrefsTest, CorruptStoreIsMovedAsideAndTheGameStartsWithDefaults) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* why;  // in the logged reason
    };
    const std::string good = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);"
                             "INSERT INTO prefs VALUES ('level', 'int', 3);";
    // The lambdas that use good hold it by reference and run while it is in scope. In the last
    // case the index is built on kind and its stored definition is then edited to say value, so
    // after the next open its entries no longer agree with the rows.
    const Case cases[] = {
        {"garbage bytes", [](const std::string& p) { WriteFile(p, std::string(5000, '\x5a') + "not a database"); },
         "file is not a database"},
        {"empty file", [](const std::string& p) { WriteFile(p, ""); }, "the file is empty"},
        {"wrong columns",
         [](const std::string& p) { MakeDatabase(p, "CREATE TABLE prefs (name TEXT, number INTEGER);"); },
         "wrong columns"},
        {"no prefs table",
         [](const std::string& p) { MakeDatabase(p, "CREATE TABLE scores (song TEXT, best INTEGER);"); },
         "no prefs table"},
        {"damaged page",
         [&](const std::string& p) {
             // A good store whose table pages are overwritten: the header still reads fine.
             std::string sql = good + "BEGIN;";
             // The values alone take 300 * 40 = 12000 bytes; keys and kinds push the file past the
             // 3 * 4096 = 12288 bytes needed below.
             for (int i = 0; i < 300; ++i)
                 sql += "INSERT INTO prefs VALUES ('key" + std::to_string(i) + "', 'string', '" +
                        std::string(40, 'x') + "');";
             MakeDatabase(p, sql + "COMMIT;");
             std::string bytes = ReadFile(p);
             ASSERT_GT(bytes.size(), 3 * 4096u);
             // Skips the first 4096 bytes, which hold the file header and the start of the schema,
             // then overwrites every 16th byte from 4104 up to 12288.
             for (size_t i = 4096 + 8; i < 3 * 4096; i += 16) bytes[i] = '\x7f';
             WriteFile(p, bytes);
         },
         "malformed"},
        {"index out of step",
         [&](const std::string& p) {
             // Every page is sound, but an index no longer matches its table.
             MakeDatabase(p, good + "INSERT INTO prefs VALUES ('name', 'string', 'Mai');"
                                    "CREATE INDEX by_kind ON prefs (kind);"
                                    "PRAGMA writable_schema = ON;"
                                    "UPDATE sqlite_master SET sql = 'CREATE INDEX by_kind ON prefs (value)'"
                                    " WHERE name = 'by_kind';");
         },
         "failed the integrity check"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("prefs.sqlite");
        c.make(path);
        const std::string original = ReadFile(path);

        LogCapture log;
        Restart(dir.path());
        // With exactly one error logged, the Contains checks below must all match that same line.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Preferences store " + path + " is corrupt")) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.why)) << (log.Entries().empty() ? "" : log.Entries()[0].text);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "started a fresh one"));

        // The broken file is kept whole beside the fresh store.
        const auto aside = AsideFiles(dir.path());
        ASSERT_EQ(aside.size(), 1u);
        // A plain == inside EXPECT_TRUE keeps a failure from printing thousands of raw bytes, as
        // EXPECT_EQ would.
        EXPECT_TRUE(ReadFile(aside[0]) == original);

        EXPECT_TRUE(Prefs::IsOpen());
        EXPECT_FALSE(Prefs::HasKey("level"));
        EXPECT_EQ(Prefs::GetInt("level", 1), 1);
        Prefs::SetInt("level", 2);
        EXPECT_TRUE(Prefs::Save());
        // The second start must find a sound store: the saved 2 returns and the error count stays
        // at 1.
        Restart(dir.path());
        EXPECT_EQ(Prefs::GetInt("level"), 2);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

// Two broken stores in one folder must end up under different names, or the second move would
// replace the first copy.
TEST_F(PrefsTest, ASecondCorruptionKeepsTheFirstCopy) {
    Prefs::Close();  // an open store would write its log back over the broken file
    WriteFile(Store(), "first broken file, long enough to be read as a header........................");
    Restart();
    Prefs::Close();
    WriteFile(Store(), "second broken file, also long enough to be read as a header...................");
    Restart();
    auto aside = AsideFiles(data_.path());
    ASSERT_EQ(aside.size(), 2u);
    // Sorting by content gives a fixed order, as "first" comes before "second".
    std::sort(aside.begin(), aside.end(), [](auto& a, auto& b) { return ReadFile(a) < ReadFile(b); });
    EXPECT_EQ(ReadFile(aside[0]).substr(0, 5), "first");
    EXPECT_EQ(ReadFile(aside[1]).substr(0, 6), "second");
}

TEST_F(PrefsTest, StoreThatCannotBeCreatedKeepsValuesInMemory) {
    // A file where the folder should be: nothing can be created there, even by root.
    WriteFile(data_.File("blocked"), "a file");
    const std::string path = data_.File("blocked/prefs.sqlite");
    LogCapture log;
    EXPECT_FALSE(Prefs::Open(path));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Preferences store " + path + " could not be opened"));
    EXPECT_FALSE(Prefs::IsOpen());

    Prefs::SetInt("coins", 5);
    // Drops the error from Open, so the count of one below belongs to Save alone.
    log.Clear();
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Preferences could not be saved to " + path));
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    EXPECT_TRUE(Prefs::HasUnsavedChanges());
}

// A save is all or nothing: when it fails, the file keeps its old row and memory keeps both
// changes for the retry.
TEST_F(PrefsTest, SaveWhileAnotherProcessHoldsTheStoreFailsAndKeepsChanges) {
    Prefs::SetInt("a", 1);
    ASSERT_TRUE(Prefs::Save());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(Store().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once; a plain BEGIN would hold no lock until a
    // later statement, and Save would get through.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    Prefs::SetInt("a", 2);
    Prefs::SetString("b", "x");
    LogCapture log;
    EXPECT_FALSE(Prefs::Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Preferences could not be saved to " + Store()));
    EXPECT_EQ(Prefs::GetInt("a"), 2);
    EXPECT_TRUE(Prefs::HasUnsavedChanges());

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(ReadStore(Store()), (std::map<std::string, std::string>{{"a", "int=1"}}));
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(ReadStore(Store()), (std::map<std::string, std::string>{{"a", "int=2"}, {"b", "string=x"}}));
}

// Unlike a store that cannot be created, this one can still be read, so Open returns false yet
// loads its values: coins is 7 from the file, then 8 from memory.
TEST_F(PrefsTest, ReadOnlyFolderGivesTheSavedValuesAndKeepsChangesInMemory) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    Prefs::SetInt("coins", 7);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    chmod(Store().c_str(), 0444);
    // Creating, renaming or removing files needs write permission on the folder, so this also
    // blocks SQLite's side files and a move aside.
    chmod(data_.path().c_str(), 0555);

    LogCapture log;
    EXPECT_FALSE(Prefs::Open(Store()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be written"));
    EXPECT_EQ(Prefs::GetInt("coins"), 7);
    Prefs::SetInt("coins", 8);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Preferences could not be saved to " + Store()));
    EXPECT_EQ(Prefs::GetInt("coins"), 8);
    EXPECT_TRUE(fs::exists(Store()));
    EXPECT_TRUE(AsideFiles(data_.path()).empty());  // unwritable is not corrupt

    // Until the folder is writable again, the files in it cannot be deleted.
    chmod(data_.path().c_str(), 0755);
    chmod(Store().c_str(), 0644);
}
