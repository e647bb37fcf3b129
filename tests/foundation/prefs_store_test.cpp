/*
 * Tests the typed key-value layer over the engine's Prefs and the stores built on it: the unlocked
 * week, the clicked banners and the cached banner collection, and beside them the text file
 * writer. Values go in through a store and are checked through Prefs directly, so the key and the
 * kind of entry are tested as well as the round trip. Restart saves and reopens the store, which
 * separates what is kept from what was only in memory.
 */
#include "foundation/prefs_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "foundation/game_prefs_store.h"
#include "foundation/session/ads_banner_cache_store.h"
#include "foundation/session/storage_registry.h"
#include "foundation/text_file_writer.h"
#include "services/cloud_ads_banner_collection.h"
#include "tests/support/engine_fixture.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;

namespace {

// Adds nothing to PrefsStore, so the tests below see the plain behaviour of the base.
struct Probe : PrefsStore {};

// Only the three kinds of entry compile; nothing is narrowed or refused at run time.
template <class V>
concept Settable = requires(Probe& p, V v) { p.Set("k", v); };
template <class V>
concept Gettable = requires(const Probe& p, V v) { p.Get("k", v); };
// These are checked while compiling, so a wrongly accepted type breaks the build instead of a test
// run. Text may come in three forms, but it is read back as std::string only.
static_assert(Settable<int32_t> && Settable<float> && Settable<std::string> && Settable<const char*> &&
              Settable<std::string_view>);
// A 64-bit integer or a double would lose digits in a 32-bit entry. Leaving them out of Set makes
// the caller convert in plain sight.
static_assert(!Settable<bool> && !Settable<int16_t> && !Settable<int64_t> && !Settable<double> &&
              !Settable<uint32_t>);
static_assert(Gettable<int32_t> && Gettable<float> && Gettable<std::string>);
static_assert(!Gettable<bool> && !Gettable<int64_t> && !Gettable<double>);

class PrefsStoreTest : public testing_support::EngineTest {};

}  // namespace

TEST_F(PrefsStoreTest, EachValueTypeWritesItsOwnKindOfEntryAndLogsItsTypeCode) {
    // Each case checks the entry from two sides: storedAsItsKind asks Prefs directly, and readBack
    // goes through the store. The first shows which kind was written, the second that the store
    // finds it again.
    struct Case {
        const char* name;
        std::function<void(Probe&)> set;
        const char* logLine;
        std::function<bool()> storedAsItsKind;
        std::function<bool(const Probe&)> readBack;
    };
    // A getter of another kind falls back to its default, which is how the kind shows: after 7 is
    // set as an int, GetString must give "none". The defaults differ from the stored values, so a
    // missing entry can't pass. 0.25 is exact in binary, so comparing with == is sound.
    const Case cases[] = {
        {"int", [](Probe& p) { p.Set("week", 7); }, "typecode: Int32, 9",
         [] { return Prefs::GetInt("week", -1) == 7 && Prefs::GetString("week", "none") == "none"; },
         [](const Probe& p) { return p.Get("week", 0) == 7; }},
        {"float", [](Probe& p) { p.Set("volume", 0.25f); }, "typecode: Single, 13",
         [] { return Prefs::GetFloat("volume", -1) == 0.25f && Prefs::GetInt("volume", -1) == -1; },
         [](const Probe& p) { return p.Get("volume", 1.0f) == 0.25f; }},
        {"std::string", [](Probe& p) { p.Set("name", std::string("Linh")); }, "typecode: String, 18",
         [] { return Prefs::GetString("name") == "Linh"; },
         [](const Probe& p) { return p.Get<std::string>("name", "") == "Linh"; }},
        {"text literal", [](Probe& p) { p.Set("city", "Hà Nội"); }, "typecode: String, 18",
         [] { return Prefs::GetString("city") == "Hà Nội"; },
         [](const Probe& p) { return p.Get<std::string>("city", "") == "Hà Nội"; }},
    };
    for (const Case& c : cases) {
        Probe store;
        LogCapture log;
        c.set(store);
        // One Set gives exactly one log line; the count is checked first because the next lines
        // read entry 0.
        ASSERT_EQ(log.Entries().size(), 1u) << c.name;
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Info);
        EXPECT_EQ(log.Entries()[0].text, c.logLine) << c.name;
        EXPECT_TRUE(c.storedAsItsKind()) << c.name;
        EXPECT_TRUE(c.readBack(store)) << c.name;
    }
}

TEST_F(PrefsStoreTest, ReadsGiveTheDefaultForAMissingKeyOrAnEntryOfAnotherKind) {
    Probe store;
    EXPECT_EQ(store.Get("missing", 5), 5);
    EXPECT_EQ(store.Get("missing", 0.5f), 0.5f);
    EXPECT_EQ(store.Get<std::string>("missing", "fallback"), "fallback");
    // An int entry is not converted for another type: reading this 3 as a float gives the default
    // 0.5 and not 3.0.
    store.Set("week", 3);
    EXPECT_EQ(store.Get<std::string>("week", "fallback"), "fallback");
    EXPECT_EQ(store.Get("week", 0.5f), 0.5f);
}

TEST_F(PrefsStoreTest, WritesWaitForTheEnginesSave) {
    GamePrefsStore weeks;
    EXPECT_EQ(weeks.GetCurrentWeekUnlock(), 0);  // a fresh install
    weeks.SetCurrentWeekUnlock(4);
    EXPECT_EQ(Prefs::GetInt("current-week-unlock"), 4);
    EXPECT_TRUE(Prefs::HasUnsavedChanges());

    Restart();  // saved on the way out
    EXPECT_EQ(GamePrefsStore().GetCurrentWeekUnlock(), 4);
    // A store made on the spot and the one from the registry read the same entry, since the value
    // lives in Prefs and not in the store object.
    EXPECT_EQ(StorageRegistry::Instance().GamePrefsStore().GetCurrentWeekUnlock(), 4);
}

TEST_F(PrefsStoreTest, ClickedBannersStayClickedAcrossRuns) {
    IAdsBannerCacheStore& cache = StorageRegistry::Instance().AdsBannerCacheStore();
    EXPECT_FALSE(cache.IsClicked("home-1"));
    cache.MarkClicked("home-1");
    EXPECT_TRUE(cache.IsClicked("home-1"));
    EXPECT_FALSE(cache.IsClicked("home-2"));
    EXPECT_EQ(Prefs::GetInt("BannerClickedKey_home-1"), 1);

    Restart();
    // The reference taken before the restart is used again, so the answer has to come from the
    // reloaded Prefs.
    EXPECT_TRUE(cache.IsClicked("home-1"));
    // The entry is a number and not a flag, so 2 counts as clicked just like the 1 that
    // MarkClicked writes.
    Prefs::SetInt("BannerClickedKey_home-3", 2);  // any count above 0
    EXPECT_TRUE(cache.IsClicked("home-3"));
}

TEST_F(PrefsStoreTest, AFreshCacheIsAnEmptyCollectionThatHasExpired) {
    auto collection = AdsBannerCacheStore().LoadCollection();
    ASSERT_NE(collection, nullptr);
    // A collection without a saved date counts as expired, so an empty cache is not mistaken for a
    // fresh one. The banners have no value at all here, which differs from an empty list.
    EXPECT_TRUE(collection->Expired());
    EXPECT_FALSE(collection->banners.has_value());
}

TEST_F(PrefsStoreTest, ASavedCollectionComesBackAsItWas) {
    CloudAdsBannerCollection saved;
    RawCloudAdsBanner banner;
    banner.id = "b1";
    banner.adsId = "home-banner";
    // In C++ this is a backslash followed by the letter n, not a line break. In the JSON below the
    // backslash is escaped, so two of them appear there, and loading must give back the same two
    // characters.
    banner.text = "Chơi ngay!\\n";
    banner.gamePackageIds = {"com.example.a"};
    saved.banners = std::vector<RawCloudAdsBanner>{banner};
    saved.bannerOrders = {"b1", "b2"};
    saved.savedDate = "03/05/2024 14:07";

    AdsBannerCacheStore cache;
    cache.SaveCollection(saved);
    // The whole text is compared, so the order of the keys and the empty strings for fields that
    // were not set are part of the stored format.
    EXPECT_EQ(Prefs::GetString("AdsBannersCacheKey"),
              R"({"banners":[{"id":"b1","adsId":"home-banner","text":"Chơi ngay!\\n","url":"","bgUrl":"",)"
              R"("imageUrl":"","gamePackageIds":["com.example.a"]}],"bannerOrders":["b1","b2"],)"
              R"("savedDate":"03/05/2024 14:07"})");

    Restart();
    auto loaded = cache.LoadCollection();
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(loaded->banners.has_value());
    ASSERT_EQ(loaded->banners->size(), 1u);
    EXPECT_EQ((*loaded->banners)[0].id, "b1");
    EXPECT_EQ((*loaded->banners)[0].text, "Chơi ngay!\\n");
    EXPECT_EQ((*loaded->banners)[0].gamePackageIds, std::vector<std::string>{"com.example.a"});
    EXPECT_EQ(loaded->bannerOrders, (std::vector<std::string>{"b1", "b2"}));
    EXPECT_EQ(loaded->savedDate, "03/05/2024 14:07");
    EXPECT_TRUE(loaded->Expired());  // long ago
}

TEST_F(PrefsStoreTest, ACacheThatNoLongerReadsCountsAsEmptyInsteadOfBreakingTheFeed) {
    // Three ways to fail: JSON cut off in the middle, valid JSON that is a list and not an object,
    // and text that is no JSON. Each must give an empty, expired collection and one error, not
    // null.
    for (const char* text : {R"({"banners":[{"id":"b1")", "[1,2]", "not json"}) {
        Prefs::SetString("AdsBannersCacheKey", text);
        LogCapture log;
        auto loaded = AdsBannerCacheStore().LoadCollection();
        ASSERT_NE(loaded, nullptr) << text;
        EXPECT_TRUE(loaded->Expired()) << text;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
    }
}

TEST_F(PrefsStoreTest, TextFilesGoWholeIntoTheDataFolderUnderPlainNamesOnly) {
    ITextFileWriter& writer = StorageRegistry::Instance().TextFileWriter();
    EXPECT_TRUE(writer.Write("notes.txt", "first\nline two"));
    EXPECT_EQ(testing_support::ReadFile(data_.File("notes.txt")), "first\nline two");
    // The new text is shorter than the old one, so leftovers would show if the file were
    // overwritten in place without being cut.
    EXPECT_TRUE(writer.Write("notes.txt", "again"));
    EXPECT_EQ(testing_support::ReadFile(data_.File("notes.txt")), "again");

    // Names with a slash, the empty name and ".." are refused, as they would lead out of the
    // folder, into a subfolder or to no file. Each refusal returns false and logs one error.
    for (const char* name : {"../escape.txt", "sub/dir.txt", "", "/etc/passwd", ".."}) {
        LogCapture log;
        EXPECT_FALSE(writer.Write(name, "x")) << name;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << name;
    }
}
