/*
 * Exercises resource lookup, data writing and the shared cache. Ids and paths are checked before
 * use, and refusals and failures come back as empty or false results together with a log entry,
 * which LogCapture lets the tests read. The cache test counts loader calls to tell a cached answer
 * from a fresh load.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

class ResourcesTest : public testing_support::EngineTest {};

// An id names a single entry, so any separator is refused, as are spaces, non-ASCII letters and
// two dots in a row, even in the middle as in x..y. Single dots, dashes and underscores are fine.
TEST_F(ResourcesTest, IdsThatCouldEscapeTheirFolderAreRefused) {
    struct Case {
        const char* id;
        bool ok;
    } cases[] = {
        {"week1-song_2.v2", true}, {"Bopeebo", true},     {"", false},         {"..", false},
        {"a/../b", false},         {"/etc/passwd", false}, {"a/b", false},      {"a\\b", false},
        {"x..y", false},           {"song name", false},   {"caf\xc3\xa9", false},
    };
    for (auto& c : cases) {
        std::string why;
        EXPECT_EQ(Resources::IsValidId(c.id, &why), c.ok) << c.id;
        if (!c.ok) {
            EXPECT_FALSE(why.empty()) << c.id;
        }
    }
    LogCapture cap;
    // Join validates the id and returns nothing when it is refused; otherwise it appends the id to
    // the folder, which is passed with its trailing slash.
    EXPECT_FALSE(Resources::Join("maps/", "../../x"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Refused id '../../x'"));
    EXPECT_EQ(*Resources::Join("maps/", "stage1"), "maps/stage1");
}

// Unlike ids, paths may contain slashes, but not a leading one, an empty segment or a climb
// through two dots.
TEST_F(ResourcesTest, PathsMustStayInsideTheirRoot) {
    EXPECT_TRUE(Resources::IsValidPath("Level/song-easy.json"));
    EXPECT_FALSE(Resources::IsValidPath("/abs/file"));
    EXPECT_FALSE(Resources::IsValidPath("Level/../../x"));
    EXPECT_FALSE(Resources::IsValidPath("a//b"));
    LogCapture cap;
    EXPECT_FALSE(Resources::LoadText("../outside.txt"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Refused resource path"));
}

TEST_F(ResourcesTest, MissingAndBrokenFilesAreLoggedFailures) {
    LogCapture cap;
    EXPECT_FALSE(Resources::LoadText("no/such/file.txt"));
    // A missing file is a warning, whereas a refused path is logged as an error.
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "Resource not found: no/such/file.txt"));
    ASSERT_TRUE(Resources::WriteDataAtomic("bad.json", "{ not json"));
    // Text is returned as stored, without being parsed, so malformed JSON still loads here.
    EXPECT_EQ(*Resources::LoadDataText("bad.json"), "{ not json");
}

TEST_F(ResourcesTest, AtomicWriteLeavesNoTempFileAndReplacesWhole) {
    ASSERT_TRUE(Resources::WriteDataAtomic("saves/a.dat", "first version, long"));
    // The second text is shorter than the first, so leftover bytes from an overwrite in place
    // would show in the comparison.
    ASSERT_TRUE(Resources::WriteDataAtomic("saves/a.dat", "second"));
    EXPECT_EQ(*Resources::LoadDataText("saves/a.dat"), "second");
    EXPECT_FALSE(std::filesystem::exists(Resources::DataPath("saves/a.dat.tmp")));
    // A folder where the file should be: the write fails and says so.
    std::filesystem::create_directories(Resources::DataPath("dir.dat"));
    LogCapture cap;
    EXPECT_FALSE(Resources::WriteDataAtomic("dir.dat", "x"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Could not write"));
}

TEST_F(ResourcesTest, CacheEntriesGoWithTheSceneThatLoadedThem) {
    int loads = 0;
    auto loader = [&] {
        ++loads;
        return std::make_shared<int>(5);
    };
    auto a = Resources::GetOrLoad<int>("five", loader);
    auto b = Resources::GetOrLoad<int>("five", loader);
    EXPECT_EQ(a, b);
    EXPECT_EQ(loads, 1);
    // Drops the cache's own reference to entries loaded under the active scene. The shared pointer
    // in a keeps its value alive, and the next request for the same key runs the loader again.
    Resources::ReleaseScene(World::activeSceneId());
    EXPECT_EQ(*a, 5);  // holders keep theirs
    Resources::GetOrLoad<int>("five", loader);
    EXPECT_EQ(loads, 2);
    // A loader that gives nothing is not cached.
    Resources::GetOrLoad<int>("none", [&] { ++loads; return std::shared_ptr<int>(); });
    Resources::GetOrLoad<int>("none", [&] { ++loads; return std::shared_ptr<int>(); });
    EXPECT_EQ(loads, 4);
}
