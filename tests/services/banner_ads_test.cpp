/*
 * Checks how banner slots pick their entry from the server's list, fetch and keep their pictures,
 * and report clicks. The first tests work on plain lists; the others build a slot in a scene and
 * step until its pictures or the recorded requests arrive. What has been loaded and shown is
 * remembered per run in static state, so ResetRun stands for starting the game again, while stored
 * pictures outlive it.
 */
#include "services/banner_ads.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/gs_rest_api.h"
#include "services/image_downloader.h"
#include "services/remote_config.h"
#include "tests/services/online_fixture.h"

namespace {

const std::string kGame = "com.beatduelstudio.beatduel.Android";
// BEATDUEL_TEST_SOURCES is a string set by the build, so the real picture is found whatever the
// working directory is.
const std::string kPictures = std::string(BEATDUEL_TEST_SOURCES) + "/../tools/dev_backend/data/pictures/";

BannerData Entry(std::string gameId, std::string adsId, std::string url, std::string week = "") {
    BannerData d;
    d.gameId = std::move(gameId);
    d.adsId = std::move(adsId);
    d.url = std::move(url);
    d.week = std::move(week);
    return d;
}

// The order of the list does not decide: the entry for every app comes first for home-fullscreen,
// yet the later one with this game's id is chosen.
TEST(BannerAdsChoice, TheSlotsEntry) {
    const std::vector<BannerData> list = {
        Entry("Android", "home-fullscreen", "every-app"),
        Entry(kGame, "home-fullscreen", "this-game"),
        Entry("Android", "home-banner", "strip"),
        Entry("other.app.Android", "support", "other"),
        Entry("Android", "week-banner", "summer", "Summer Fest"),
    };
    struct Case {
        const char* slot;
        const char* url;  // empty: no entry
    };
    const Case cases[] = {
        {"home-fullscreen", "this-game"},  // this game's wins over every app's
        {"home-banner", "strip"},
        {"result-summer fest", "summer"},  // a week-result slot, any letter case
        {"RESULT-Summer Fest", "summer"},
        {"support", ""},                   // another app's only
        {"result-winter", ""},
    };
    for (const Case& c : cases) {
        // Having no entry and having an empty link look the same here, so every entry in the list
        // carries a link.
        const auto chosen = BannerAds::ChooseEntry(list, kGame, c.slot);
        EXPECT_EQ(chosen ? chosen->url : "", c.url) << c.slot;
    }
}

// Only links 1 and 5 remain. Link 2 is a week the game already has, 3 is for ios, 4 repeats Summer
// Fest and 6 names no week.
TEST(BannerAdsChoice, WeekBannersAreTheWeeksTheGameLacksOnceEach) {
    const std::vector<BannerData> list = {
        Entry("Android", "w", "1", "Summer Fest"), Entry(kGame, "w", "2", "Week 1"),
        Entry("ios", "w", "3", "Ice Age"),         Entry("x.ANDROID", "w", "4", "Summer Fest"),
        Entry("Android", "w", "5", "Night Race"),  Entry("Android", "home-banner", "6"),
    };
    std::vector<std::string> weeks;
    // Week and link are joined so the result also tells which duplicate was kept: "Summer Fest1"
    // is the first entry, where "Summer Fest4" would be the later one.
    for (const BannerData& w : BannerAds::WeekBanners(list, {"Week 1", "Week 2"})) weeks.push_back(w.week + w.url);
    EXPECT_EQ(weeks, (std::vector<std::string>{"Summer Fest1", "Night Race5"}));
}

class BannerAdsTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // Reset before each test as well as after it, so the list and the shown marks of an
        // earlier run cannot leak in.
        BannerAds::ResetRun();
        GameConstants::PROMO_BANNER_SOURCE = 1;
        RemoteConfig::CreateInstance()->isLoad = true;
        GSRestAPI::Create();
        Serve("pictures/full.png", testing_support::ReadFile(kPictures + "home-fullscreen.png"));
        // {base} stands for the backend's own address, which is only known once it is running. The
        // picture and the background share one address, which matters for the fetch count below.
        Serve("ads_master.json", R"({"list":[{"gameId":")" + kGame +
                                     R"(","adsId":"home-fullscreen","url":"https://x.example/full","imageUrl":"{base}/pictures/full.png","bgUrl":"{base}/pictures/full.png","text":"Full","week":""}]})");
    }
    void TearDown() override {
        BannerAds::ResetRun();
        GSRestAPI::Instance = nullptr;
        OnlineTest::TearDown();
    }
    BannerAds* Slot(const std::string& id) {
        // The batch lasts until the function returns, so it spans the whole setup, from the first
        // object to the last field assigned.
        engine::AwakeBatch batch;
        engine::Object* shown = engine::Object::Create("Slot " + id);
        auto* slot = shown->AddComponent<BannerAds>();
        slot->id = id;
        slot->isLoadFromServer = true;
        slot->gShow = shown;
        slot->image = engine::Object::Create("Image")->AddComponent<engine::Image>();
        slot->imageBg = engine::Object::Create("Bg")->AddComponent<engine::Image>();
        slot->text = shown->AddComponent<engine::Text>();
        return slot;
    }
    bool Pictured(BannerAds* slot) { return slot->image.get()->GetSprite() != nullptr; }
};

TEST_F(BannerAdsTest, TheListComesOnceAndTheHomeFullScreenSlotShowsOnceARunWithItsPicturesKept) {
    BannerAds* first = Slot("home-fullscreen");
    // Both pictures are awaited because they arrive separately, and the checks on stored data
    // below need both.
    ASSERT_TRUE(StepUntilReal([&] { return Pictured(first) && first->imageBg.get()->GetSprite(); }, 3));
    EXPECT_EQ(first->url, "https://x.example/full");
    EXPECT_EQ(first->text.get()->text, "Full");
    // The slot's id is the storage name of the picture, and the id with "bg" added is that of the
    // background.
    EXPECT_TRUE(engine::Resources::DataExists("home-fullscreen"));
    EXPECT_TRUE(engine::Resources::DataExists("home-fullscreenbg"));
    const auto sent = backend_->RequestsTo("/callback");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, R"({"get_banner_ads":true,"gameId":")" + kGame + R"(","adsId":"home-fullscreen"})");

    // A second visit home: no new request, and the slot stays as the scene made it.
    BannerAds* again = Slot("home-fullscreen");
    Step(30);
    EXPECT_EQ(backend_->RequestsTo("/callback").size(), 1u);
    // The second slot is marked handled although it shows nothing new, so handled means the slot
    // is settled and not that it has a picture.
    EXPECT_TRUE(again->handled);
    EXPECT_FALSE(Pictured(again));
    EXPECT_EQ(again->text.get()->text, "");
}

TEST_F(BannerAdsTest, APictureIsFetchedOnceAndKeptUnderTheSlotsOwnName) {
    BannerAds* slot = Slot("home-fullscreen");
    ASSERT_TRUE(StepUntilReal([&] { return Pictured(slot); }, 3));
    // The condition is never true, so this waits the full 0.3 seconds and lets the background
    // finish as well before the requests are counted.
    StepUntilReal([] { return false; }, 0.3);
    const size_t fetched = backend_->RequestsTo("/pictures/").size();
    // One address is fetched twice because pictures are kept by slot name and not by address.
    EXPECT_EQ(fetched, 2u);  // the picture and the background
    // A new run: the same addresses read the stored pictures.
    BannerAds::ResetRun();
    // A slot with the same id reads the same stored names, so its picture must appear without the
    // request count going up.
    BannerAds* next = Slot("home-fullscreen");
    ASSERT_TRUE(StepUntilReal([&] { return Pictured(next); }, 3));
    EXPECT_EQ(backend_->RequestsTo("/pictures/").size(), fetched);
}

TEST_F(BannerAdsTest, HostileNamesNeverBecomePaths) {
    // The names are the slot's; one that is no plain name stores nothing anywhere.
    for (const char* name : {"../evil", "/tmp/evil", "a/b", "..", ""}) {
        bool called = false;
        engine::LogCapture log;
        // A refused name is logged as an error and the callback does not run, so code that waits
        // for the callback alone would not learn of the refusal.
        ImageDownloader::download(backend_->Url("/pictures/full.png"), name, "image", [&](bool) { called = true; });
        Step(5);
        EXPECT_FALSE(called) << name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Refused to store")) << name;
        EXPECT_EQ(ImageDownloader::loadSprite(name), nullptr) << name;
    }
    // "../evil" would land just outside the data folder, so that is the place looked at.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(data_.path()).parent_path() / "evil"));
    EXPECT_TRUE(backend_->RequestsTo("/pictures/").empty());

    // Bytes that are no picture are not kept.
    Serve("pictures/fake.png", "<html>not a picture</html>");
    bool called = false;
    ImageDownloader::download(backend_->Url("/pictures/fake.png"), "fake", "image", [&](bool) { called = true; });
    // The callback is expected to stay silent, so the wait is for the request instead; the steps
    // after it leave time for the reply to be handled.
    StepUntilReal([&] { return !backend_->RequestsTo("/pictures/fake").empty(); }, 2);
    Step(10);
    EXPECT_FALSE(called);
    EXPECT_FALSE(engine::Resources::DataExists("fake"));
}

TEST_F(BannerAdsTest, AClickOpensTheLinkAndCountsAHitDatedByTheTimeService) {
    BannerAds* slot = Slot("home-fullscreen");
    ASSERT_TRUE(StepUntilReal([&] { return slot->handled && !slot->url.empty(); }, 3));
    const std::time_t now = std::time(nullptr);
    std::tm day{};
    gmtime_r(&now, &day);
    // The date has no leading zeros: 5 March 2024 is written 2024-3-5. tm_year counts from 1900
    // and tm_mon from 0, hence the two additions.
    const std::string utc = std::to_string(day.tm_year + 1900) + "-" + std::to_string(day.tm_mon + 1) + "-" +
                            std::to_string(day.tm_mday);
    slot->OnClick();
    ASSERT_TRUE(StepUntilReal([&] { return !backend_->RequestsTo("/hit/").empty(); }, 3));
    const auto time = backend_->RequestsTo("/api/Time/current/zone");
    ASSERT_EQ(time.size(), 1u);
    EXPECT_EQ(time[0].query.at("timeZone"), "Europe/Amsterdam");
    EXPECT_EQ(backend_->RequestsTo("/hit/").at(0).path, "/hit/Tarvex/home-fullscreen-" + utc);

    // The time service down: the device's own date.
    engine::Prefs::SetString(OnlineSettings::kTimeUrl, "http://127.0.0.1:1");
    // The same moment is now split up as local time, because the fallback date comes from the
    // device's clock and can differ from the UTC day.
    localtime_r(&now, &day);
    slot->OnClick();
    // The first hit is still in the record, so the wait is for two and the new one is at index 1.
    ASSERT_TRUE(StepUntilReal([&] { return backend_->RequestsTo("/hit/").size() == 2; }, 3));
    EXPECT_EQ(backend_->RequestsTo("/hit/").at(1).path,
              "/hit/Tarvex/home-fullscreen-" + std::to_string(day.tm_year + 1900) + "-" +
                  std::to_string(day.tm_mon + 1) + "-" + std::to_string(day.tm_mday));
}

// A slot without a usable list must keep its scene content and stay unhandled, and no list may be
// stored.
TEST_F(BannerAdsTest, NoListLeavesTheSlotsAsTheSceneMadeThem) {
    struct Case {
        const char* what;
        std::string master;
    };
    const Case cases[] = {{"nothing", "{}"}, {"garbage", "<html>"}, {"no function", "No have function"}};
    for (const Case& c : cases) {
        // Each round starts a new run, so the outcome of one bad reply cannot decide the next.
        BannerAds::ResetRun();
        Serve("ads_master.json", c.master);
        BannerAds* slot = Slot("home-fullscreen");
        StepUntilReal([&] { return backend_->RequestsTo("/callback").size() > 0; }, 2);
        Step(20);
        EXPECT_FALSE(slot->handled) << c.what;
        EXPECT_EQ(slot->text.get()->text, "") << c.what;
        EXPECT_FALSE(BannerAds::listBanner.has_value()) << c.what;
    }
}

}  // namespace
