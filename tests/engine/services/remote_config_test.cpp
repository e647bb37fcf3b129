/*
 * Exercises the remote config that reads a JSON object from a file or a URL, turns its values into
 * text and keeps a copy in the data folder. Tests install a source as the global one, start a
 * fetch and step the loop until it is done, because a fetch never answers at once. The source file
 * sits in a folder of its own while the cached copy sits in the engine's data folder, so either
 * can be broken or removed alone. Much of the checking is about failure: a fetch that goes wrong
 * must leave both the values and the cache as they were.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "engine/app/application.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "engine/services/json_remote_config.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"

using namespace engine;
using testing_support::WriteFile;

namespace {

class RemoteConfigTest : public testing_support::EngineTest {
protected:
    // The global source owns the object, so the returned reference dies at the next Set. Tests
    // that loop over cases call this once per case and go back through RemoteConfigSource::Get().
    JsonRemoteConfig& Use(JsonRemoteConfig::Settings s) {
        auto owned = std::make_unique<JsonRemoteConfig>(std::move(s));
        JsonRemoteConfig& ref = *owned;
        RemoteConfigSource::Set(std::move(owned));
        return ref;
    }
    JsonRemoteConfig::Settings FromFile() {
        JsonRemoteConfig::Settings s;
        s.path = source_.File("config.json");
        return s;
    }
    // A timeout is recorded as a failure but the fetch is still returned, so a caller may see one
    // that is not done.
    RemoteConfigFetchPtr FetchAndWait() {
        auto fetch = RemoteConfigSource::Get().Fetch();
        EXPECT_TRUE(StepUntilReal([&] { return fetch->isDone; }));
        return fetch;
    }

    // Kept apart from data_, where the cache lives, so that removing the source leaves the cache
    // in place.
    testing_support::TempDir source_;
};

TEST_F(RemoteConfigTest, FetchFromAFileTurnsEveryValueIntoText) {
    WriteFile(source_.File("config.json"),
              R"({"title":"Summer","speed":1.25,"lives":3,"hard":true,"tags":["a","b"],"gone":null})");
    Use(FromFile());
    auto fetch = RemoteConfigSource::Get().Fetch();
    EXPECT_FALSE(fetch->isDone) << "a fetch answers in a later update";
    // A second call while one is under way returns the same fetch object and starts nothing new.
    EXPECT_EQ(RemoteConfigSource::Get().Fetch(), fetch) << "one fetch at a time";
    int completed = 0;
    // Setting the callback after Fetch is in time because the answer comes no sooner than a later
    // update.
    fetch->completed = [&](const RemoteConfigFetch& f) {
        EXPECT_TRUE(f.ok);
        ++completed;
    };
    ASSERT_TRUE(StepUntilReal([&] { return fetch->isDone; }, 5));
    // The extra frames would show a callback that fires again on each update.
    Step(3);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(fetch->ok);
    EXPECT_EQ(fetch->error, "");

    // Strings lose their quotes, numbers and booleans become their JSON text, the array stays as
    // compact JSON, and the null key is left out altogether.
    const ConfigValues expected{
        {"title", "Summer"}, {"speed", "1.25"}, {"lives", "3"}, {"hard", "true"}, {"tags", R"(["a","b"])"}};
    const RemoteConfigSource& rc = RemoteConfigSource::Get();
    EXPECT_EQ(rc.values(), expected);
    EXPECT_EQ(rc.GetString("title"), "Summer");
    EXPECT_EQ(rc.GetInt("lives"), 3);
    EXPECT_DOUBLE_EQ(rc.GetDouble("speed"), 1.25);
    EXPECT_TRUE(rc.GetBool("hard"));
    EXPECT_FALSE(rc.Find("gone").has_value());
    EXPECT_TRUE(Resources::DataExists("remote_config.json")) << "the good values are cached";
}

TEST_F(RemoteConfigTest, TypedValuesFallBackWhenTheyDoNotRead) {
    // The cache file is written directly and no fetch is made, so every value read below comes
    // from the cache.
    WriteFile(data_.File("remote_config.json"),
              R"({"n":"12","neg":"-4","junk":"12abc","f":"0.5","empty":"","yes":"yes","no":"0","odd":"maybe"})");
    JsonRemoteConfig rc;
    struct IntCase {
        const char* key;
        int64_t want;
    };
    // The whole text has to be an integer. "12abc" gives the fallback 7 and not 12, and "0.5"
    // gives 7 and not 0; empty and missing keys give 7 as well.
    for (auto c : {IntCase{"n", 12}, IntCase{"neg", -4}, IntCase{"junk", 7}, IntCase{"empty", 7}, IntCase{"f", 7},
                   IntCase{"missing", 7}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(rc.GetInt(c.key, 7), c.want);
    }
    EXPECT_DOUBLE_EQ(rc.GetDouble("f", 9), 0.5);
    EXPECT_DOUBLE_EQ(rc.GetDouble("junk", 9), 9);
    EXPECT_DOUBLE_EQ(rc.GetDouble("empty", 9), 9);
    // The first two fallbacks are the opposite of the stored meaning, so a pass shows the text was
    // really read. "maybe" reads as neither and yields the fallback.
    EXPECT_TRUE(rc.GetBool("yes", false));
    EXPECT_FALSE(rc.GetBool("no", true));
    EXPECT_TRUE(rc.GetBool("odd", true));
    EXPECT_EQ(rc.GetString("missing", "dflt"), "dflt");
}

TEST_F(RemoteConfigTest, ABrokenSourceFailsAndKeepsTheLastGoodValues) {
    WriteFile(source_.File("config.json"), R"({"title":"Summer"})");
    Use(FromFile());
    ASSERT_TRUE(FetchAndWait()->ok);
    // The exact bytes of the cache, compared after each failure to show that a bad fetch does not
    // rewrite it.
    const std::string cached = testing_support::ReadFile(data_.File("remote_config.json"));

    struct Case {
        const char* name;
        const char* contents;  // null: the file is gone
        const char* error;
    };
    for (const Case& c : {Case{"not json", "{\"title\": ", "not valid JSON"},
                          Case{"not an object", "[1, 2]", "not a JSON object"},
                          Case{"missing", nullptr, "could not be read"}}) {
        SCOPED_TRACE(c.name);
        if (c.contents) {
            WriteFile(source_.File("config.json"), c.contents);
        } else {
            // Run last, since the earlier cases write the file they need and this one takes it
            // away.
            std::remove(source_.File("config.json").c_str());
        }
        LogCapture cap;
        auto fetch = FetchAndWait();
        EXPECT_FALSE(fetch->ok);
        EXPECT_NE(fetch->error.find(c.error), std::string::npos) << fetch->error;
        EXPECT_TRUE(cap.Contains(LogLevel::Warning, "keeping the last good values"));
        EXPECT_EQ(RemoteConfigSource::Get().GetString("title"), "Summer");
        EXPECT_EQ(testing_support::ReadFile(data_.File("remote_config.json")), cached);
    }
}

TEST_F(RemoteConfigTest, ASourceThatIsNotAPlainFileOfAFairSizeIsRefusedWithoutHoldingTheLoop) {
    // A good fetch comes first so that the refused sources have a "Summer" to keep.
    WriteFile(source_.File("config.json"), R"({"title":"Summer"})");
    Use(FromFile());
    ASSERT_TRUE(FetchAndWait()->ok);
    // Opening a pipe for reading blocks until something opens it to write, so the kind of file has
    // to be checked before any read.
    ASSERT_EQ(mkfifo(source_.File("fifo").c_str(), 0600), 0);
    std::filesystem::create_directories(source_.File("folder"));
    WriteFile(source_.File("huge.json"), "{\"title\":\"" + std::string(4096, 'x') + "\"}");
    // The text around the value takes 12 characters, 10 before and 2 after, so 1012 letters make a
    // file of exactly 1024 bytes. That equals maxBytes and is accepted: the limit is inclusive.
    WriteFile(source_.File("at-cap.json"), "{\"title\":\"" + std::string(1024 - 12, 'y') + "\"}");
    struct Case {
        std::string path;
        bool ok;
        const char* error;
    };
    // The accepted file stands last because it replaces the "Summer" that the refusals before it
    // are checked against.
    const Case cases[] = {
        {source_.File("fifo"), false, "is not a regular file"},  // no writer: reading it would wait for ever
        {"/dev/zero", false, "is not a regular file"},           // endless bytes
        {source_.File("folder"), false, "is not a regular file"},
        {source_.File("huge.json"), false, "is larger than 1024 bytes"},
        {source_.File("at-cap.json"), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        JsonRemoteConfig::Settings s;
        s.path = c.path;
        s.maxBytes = 1024;
        // Each case gets a new source object, so the kept title reaches it through the cache and
        // not through memory.
        Use(s);
        auto fetch = FetchAndWait();
        ASSERT_TRUE(fetch->isDone);
        EXPECT_EQ(fetch->ok, c.ok) << fetch->error;
        EXPECT_NE(fetch->error.find(c.error), std::string::npos) << fetch->error;
        // The first letter tells which values are in force: "y" from the file at the limit, "S"
        // from "Summer".
        EXPECT_EQ(RemoteConfigSource::Get().GetString("title").substr(0, 1), c.ok ? "y" : "S") << "the kept values stay";
    }
}

TEST_F(RemoteConfigTest, CachedValuesApplyAtOnceOnTheNextStart) {
    WriteFile(source_.File("config.json"), R"({"event":"halloween","bpm":"140"})");
    Use(FromFile());
    ASSERT_TRUE(FetchAndWait()->ok);

    // The global source does not outlive the restart, so it is installed again below before any
    // value is read.
    Restart();
    // No fetch yet, and the source is gone: the values are there from the start.
    std::remove(source_.File("config.json").c_str());
    JsonRemoteConfig& rc = Use(FromFile());
    EXPECT_EQ(rc.GetString("event"), "halloween");
    EXPECT_EQ(rc.GetInt("bpm"), 140);
    // Fetching with the source gone fails, and the values loaded from the cache stay in use.
    EXPECT_FALSE(FetchAndWait()->ok);
    EXPECT_EQ(rc.GetString("event"), "halloween");
}

TEST_F(RemoteConfigTest, ABrokenCacheIsIgnoredWithAWarning) {
    WriteFile(data_.File("remote_config.json"), "{broken");
    LogCapture cap;
    JsonRemoteConfig rc;
    // Broken JSON in the cache costs only the cached values: the object still works and starts out
    // empty.
    EXPECT_TRUE(rc.values().empty());
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "Remote config cache is broken"));
}

TEST_F(RemoteConfigTest, UrlSourceAppliesFreshValuesAndFailuresKeepTheCache) {
    // A hand-written cache supplies the value that the failed downloads must leave alone.
    WriteFile(data_.File("remote_config.json"), R"({"kept":"yes"})");
    testing_support::LoopbackServer web;
    web.server().Get("/game.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"fresh":"7"})", "application/json");
    });
    web.server().Get("/broken.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{not json", "application/json");
    });
    web.Start();
    struct Case {
        std::string url;
        bool ok;
        const char* error;
    };
    // Success comes last because it brings in new values. The broken page has an empty error text,
    // which matches any message, so only its failure is checked. The empty URL leaves the source
    // with neither a file nor an address.
    const Case cases[] = {
        {web.Url("/missing.json"), false, "HTTP 404"},
        {web.Url("/broken.json"), false, ""},
        {"", false, "no file or URL is set"},
        {web.Url("/game.json"), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        JsonRemoteConfig::Settings s;
        s.url = c.url;
        Use(s);
        auto fetch = FetchAndWait();
        EXPECT_EQ(fetch->ok, c.ok) << fetch->error;
        if (!c.ok) {
            EXPECT_NE(fetch->error.find(c.error), std::string::npos) << fetch->error;
            // "yes" reads as true, and as each case builds a new source, finding it shows the
            // cache survived the failures so far.
            EXPECT_TRUE(RemoteConfigSource::Get().GetBool("kept"));
        } else {
            EXPECT_EQ(RemoteConfigSource::Get().GetInt("fresh", 0), 7);
        }
    }
}

}  // namespace
