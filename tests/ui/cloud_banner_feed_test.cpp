/*
 * Checks the home screen's three cloud banner slots against a test backend: what reaches the
 * screen, the cache, the log and the network. The fixture serves a feed and a picture. Run then
 * readies the remote values, creates the controller and steps frames until a view report arrives,
 * after which ShownIds reads the slots. Tests vary what is there before Run, such as a saved
 * collection, a spoiled address or a click from an earlier run. The rules for choosing a banner
 * are tested on CloudAdsBannerCollection directly, with no controller.
 */
#include "ui/cloud_ads_banner_controller.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/services/desktop_native_services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common_extensions.h"
#include "foundation/session/storage_registry.h"
#include "services/cloud_ads_banner_collection.h"
#include "services/remote_config.h"
#include "tests/services/online_fixture.h"

using engine::LogCapture;

namespace {

const std::string kPictures = std::string(BEATDUEL_TEST_SOURCES) + "/../tools/dev_backend/data/pictures/";

// Nothing is escaped, so the arguments must already be valid inside JSON strings. The extra text
// goes in just before the closing brace and has to start with its own comma.
std::string Banner(const std::string& id, const std::string& adsId, const std::string& extra = "") {
    return R"({"id":")" + id + R"(","adsId":")" + adsId + R"(","text":"T-)" + id +
           R"(","url":"https://x.example/)" + id + R"(","bgUrl":"","imageUrl":"{base}/pictures/icon.png")" + extra +
           "}";
}

class CloudBannerFeedTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        Serve("pictures/icon.png", testing_support::ReadFile(kPictures + "home-banner-icon.png"));
        // One banner for each slot; the view report is later expected to list them as f1,h1,s1.
        ServeFeed({Banner("f1", "home-fullscreen"), Banner("h1", "home-banner"), Banner("s1", "support")}, {});
    }

    // Banners are ready-made JSON objects and are joined as they are, while orders are bare ids
    // that get their quotes here. Empty lists give empty arrays.
    void ServeFeed(const std::vector<std::string>& banners, const std::vector<std::string>& orders) {
        std::string list, order;
        for (const auto& b : banners) list += (list.empty() ? "" : ",") + b;
        // The std::string around the choice is needed: without it two char pointers would be
        // added, which does not compile.
        for (const auto& o : orders) order += std::string(order.empty() ? "" : ",") + "\"" + o + "\"";
        Serve("feed.json", R"({"banners":[)" + list + R"(],"bannerOrders":[)" + order + "]}");
    }

    // The home screen's slots with remote values ready, run until the views are reported or a while.
    CloudAdsBannerController* Run(double seconds = 3) {
        RemoteConfig* rc = RemoteConfig::CreateInstance();
        // Set before the controller exists, because the controller does not start until the remote
        // values are loaded.
        rc->isLoad = true;
        controller_ = CloudAdsBannerController::Create(engine::Canvas::Create("Home")->object());
        // The result is ignored on purpose: when no view is reported, the wait simply lasts for
        // the given seconds and the caller checks what is there.
        StepUntilReal([&] { return !backend_->RequestsTo("/adsBanners/view").empty(); }, seconds);
        Step(3);
        return controller_;
    }
    // Gives an empty string for a view that is gone, one that is switched off and one without a
    // banner alike.
    std::string Shown(engine::Handle<CloudAdsBannerItemController> view) {
        CloudAdsBannerItemController* v = view.get();
        return v && v->object()->activeSelf() && v->banner ? v->banner->Id : "";
    }
    // The order is fixed as full screen, home, support. controller_ is used without a check, so
    // Run must come first.
    std::vector<std::string> ShownIds() {
        return {Shown(controller_->fullScreenAdsBanner), Shown(controller_->homeAdsBanner),
                Shown(controller_->supportAdsBanner)};
    }
    IAdsBannerCacheStore& Cache() { return StorageRegistry::Instance().AdsBannerCacheStore(); }

    CloudAdsBannerController* controller_ = nullptr;
};

TEST_F(CloudBannerFeedTest, AnExpiredCacheFetchesShowsSavesAndReportsTheViews) {
    Run();
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"f1", "h1", "s1"}));
    const auto feed = backend_->RequestsTo("/adsBanners");
    // The "/adsBanners" filter also matches "/adsBanners/view", so the fetch and the report make
    // two. Stopping here also protects the feed[0] reads below.
    ASSERT_GE(feed.size(), 2u);
    EXPECT_EQ(feed[0].method, "GET");
    EXPECT_EQ(feed[0].path, "/adsBanners");
    EXPECT_EQ(feed[0].headers.at("cloudToken"), "dev-token");
    EXPECT_EQ(feed[0].query.at("gamePackageId"), GameConstants::kApplicationId);
    EXPECT_EQ(feed[0].query.at("os"), "android");
    const auto views = backend_->RequestsTo("/adsBanners/view");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].method, "POST");
    EXPECT_EQ(views[0].headers.at("Content-Type"), "application/json");
    EXPECT_EQ(views[0].body,
              R"({"rawBannerIds":"f1,h1,s1","gamePackageId":"com.beatduelstudio.beatduel","os":"android"})");
    // Saved for the next visit; the pictures came down into the views.
    EXPECT_FALSE(Cache().LoadCollection()->Expired());
    // The picture may arrive after the view report that ended Run, so it gets a wait of its own.
    EXPECT_TRUE(StepUntilReal([&] { return controller_->homeAdsBanner.get()->iconLoader.get()->rawImage.get()->GetSprite() != nullptr; }, 3));
    EXPECT_EQ(controller_->homeAdsBanner.get()->content.get()->text, "T-h1");
}

TEST_F(CloudBannerFeedTest, AFreshCacheIsShownWithoutARequestAndStillReported) {
    auto cached = CloudAdsBannerCollection::FromJson(
        R"({"banners":[)" + Banner("f9", "home-fullscreen") + "," + Banner("s9", "support") + "]}");
    Cache().SaveCollection(*cached);
    Run();
    // The backend still offers f1, h1 and s1, so seeing f9 and s9 shows that the cache was used.
    // It holds no home banner, hence the empty middle slot.
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"f9", "", "s9"}));
    EXPECT_EQ(backend_->RequestsTo("/adsBanners").size(), 1u);  // the view only
    EXPECT_NE(backend_->RequestsTo("/adsBanners/view").at(0).body.find(R"("rawBannerIds":"f9,s9")"), std::string::npos);
}

TEST_F(CloudBannerFeedTest, TheSlotsChoiceFollowsTheOrdersAndSkipsClickedBanners) {
    struct Case {
        const char* what;
        std::vector<std::string> orders;
        std::vector<std::string> clicked;
        std::string home;
    };
    // In the second case f1 comes first in the orders but belongs to the full-screen slot, so h2
    // is chosen. In the third h2 is ordered but clicked, and the choice falls back to the feed
    // order, giving h1.
    const Case cases[] = {
        {"feed order", {}, {}, "h1"},
        {"the order's first of this slot", {"f1", "h2"}, {}, "h2"},
        {"a clicked one skipped", {"h2"}, {"h2"}, "h1"},
        {"all clicked", {}, {"h1", "h2"}, ""},
    };
    for (const Case& c : cases) {
        auto collection = CloudAdsBannerCollection::FromJson(
            R"({"banners":[)" + Banner("f1", "home-fullscreen") + "," + Banner("h1", "home-banner") + "," +
            Banner("h2", "home-banner") + "]}");
        for (const auto& o : c.orders) collection->bannerOrders.push_back(o);
        auto clicked = [&](const std::string& id) {
            return std::find(c.clicked.begin(), c.clicked.end(), id) != c.clicked.end();
        };
        // The result is read without a null check: with everything clicked, a banner with an empty
        // Id is expected, not null.
        EXPECT_EQ(collection->GetBanner<HomeAdsBanner>(clicked)->Id, c.home) << c.what;
    }
    // A banner of no slot is left out, with its reason logged.
    LogCapture log;
    auto odd = CloudAdsBannerCollection::FromJson(R"({"banners":[)" + Banner("x", "popup") + "," +
                                                  Banner("s1", "support", R"(,"text":"a\\nb \\u00e9")") + "]}");
    EXPECT_EQ(odd->All().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Banner x has incorrect ads id: popup"));
    EXPECT_EQ(odd->GetBanner<SupportAdsBanner>(nullptr)->Content, "a\nb é");
}

TEST_F(CloudBannerFeedTest, AClickMarksItReportsItOpensTheLinkAndItStaysClickedAcrossRuns) {
    Run();
    CloudAdsBannerItemController* home = controller_->homeAdsBanner.get();
    ASSERT_NE(home, nullptr);
    home->OnClick();
    StepUntilReal([&] { return !backend_->RequestsTo("/adsBanners/click").empty(); }, 3);
    const auto clicks = backend_->RequestsTo("/adsBanners/click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].body, R"({"bannerId":"h1","gamePackageId":"com.beatduelstudio.beatduel","os":"android"})");
    auto* native = dynamic_cast<engine::DesktopNativeServices*>(&engine::NativeServices::Get());
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->lastOpenedUrl(), "https://x.example/h1");

    Restart();
    PointAtBackend();
    Run();
    // h1 is the feed's only home banner, so once it is marked as clicked the slot stays empty.
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"f1", "", "s1"}));
}

TEST_F(CloudBannerFeedTest, AFailedFetchShowsNothingCachesNothingAndIsLogged) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // The garbage case has to stay last, since the loop does not serve the good feed again.
    const Case cases[] = {
        {"refused", [] { engine::Prefs::SetString(OnlineSettings::kFeedUrl, "http://127.0.0.1:1/adsBanners"); }},
        {"bad token", [] { engine::Prefs::SetString(OnlineSettings::kFeedToken, "wrong"); }},
        {"garbage", [this] { Serve("feed.json", "<html>oops"); }},
    };
    for (const Case& c : cases) {
        // Comes before arrange, which then spoils the address or the token for this case alone.
        PointAtBackend();
        c.arrange();
        LogCapture log;
        // No view report will end the wait early, so each case costs this full half second.
        Run(0.5);
        EXPECT_EQ(ShownIds(), (std::vector<std::string>{"", "", ""})) << c.what;
        EXPECT_TRUE(Cache().LoadCollection()->Expired()) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not get banner")) << c.what;
        EXPECT_TRUE(backend_->RequestsTo("/adsBanners/view").empty()) << c.what;
    }
}

TEST_F(CloudBannerFeedTest, NothingBeforeTheRemoteValuesOrWithTheFeedOff) {
    RemoteConfig::CreateInstance()->isLoad = false;
    controller_ = CloudAdsBannerController::Create(engine::Canvas::Create("Home")->object());
    Step(30);
    EXPECT_FALSE(controller_->started);
    GameConstants::PROMO_BANNER_SOURCE = 1;  // the server-fed slots instead
    RemoteConfig::ins.get()->isLoad = true;
    Step(30);
    EXPECT_TRUE(controller_->started);
    // Covers the whole test: neither the wait for the remote values nor the start with the other
    // source may send a request.
    EXPECT_TRUE(backend_->Requests().empty());
}

}  // namespace
