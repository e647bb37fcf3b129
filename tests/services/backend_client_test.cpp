/*
 * Runs the banner request, the forced update check and the country lookup against a local test
 * backend that records what it receives. A test serves a file, triggers a call, steps until the
 * callback or the request arrives, and then compares both the decoded result and the recorded
 * request. The settings for addresses, secrets and switches are changed through Prefs and
 * GameConstants before the call they should affect. The sender, the banner list and the live
 * update check are static, so they are reset between uses.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/desktop_native_services.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "services/frc_updt.h"
#include "services/geo_country.h"
#include "services/gs_rest_api.h"
#include "tests/services/online_fixture.h"

using engine::LogCapture;

namespace {

// One entry names the full game id and the other just "Android", each for a different slot. A
// request for home-banner with the full id therefore has to yield entry B alone, while the whole
// file holds two.
const char* kMaster = R"({"list":[
 {"gameId":"com.beatduelstudio.beatduel.Android","adsId":"home-fullscreen","url":"https://x.example/a","imageUrl":"","bgUrl":"","text":"A","week":""},
 {"gameId":"Android","adsId":"home-banner","url":"https://x.example/b","imageUrl":"","bgUrl":"","text":"B","week":""}]})";

// Adds a served banner list and a live sender to the online fixture; the forced update tests build
// on it as well.
class BackendClientTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        Serve("ads_master.json", kMaster);
        GSRestAPI::Create();
    }
    // The static sender pointer and banner list are cleared before the base fixture is taken down,
    // so nothing of this test carries over to the next.
    void TearDown() override {
        GSRestAPI::Instance = nullptr;
        FrcUpdt::listBanner.clear();
        OnlineTest::TearDown();
    }

    // Asks for a slot's banners; true when the callback ran, with what it got.
    bool Ask(const std::string& adsId, std::optional<BannerDataList>& got, double seconds = 3) {
        bool called = false;
        GSHelper::Instance().RQGetAdsData(OnlineSettings::GameId(), adsId, [&](std::optional<BannerDataList> list) {
            got = std::move(list);
            called = true;
        });
        // The result of the wait is not needed, because the flag tells whether the callback ran or
        // the time ran out.
        StepUntilReal([&] { return called; }, seconds);
        return called;
    }
};

// The request carries the full game id, yet the entry that comes back is the one for "Android", so
// the match is wider than equal ids.
TEST_F(BackendClientTest, TheBannerRequestGoesToTheCallbackAndItsListIsRead) {
    std::optional<BannerDataList> got;
    ASSERT_TRUE(Ask("home-banner", got));
    ASSERT_TRUE(got && got->list);
    ASSERT_EQ(got->list->size(), 1u);
    EXPECT_EQ(got->list->front().url, "https://x.example/b");
    EXPECT_EQ(got->list->front().gameId, "Android");

    const auto sent = backend_->Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].path, "/callback/devkey/SS/devsecret");
    EXPECT_EQ(sent[0].headers.at("Content-Type"), "application/json;charset=utf-8");
    EXPECT_EQ(sent[0].body,
              R"({"get_banner_ads":true,"gameId":"com.beatduelstudio.beatduel.Android","adsId":"home-banner"})");
}

// The backup is a plain file, so nothing filters it by slot: the same question that gave one entry
// above gives both here.
TEST_F(BackendClientTest, WithTheBackupServerItIsAGetOfTheBackupFileStillCarryingTheBody) {
    GameConstants::IS_USE_BACKUP_SERVER = 1;
    std::optional<BannerDataList> got;
    ASSERT_TRUE(Ask("home-banner", got));
    ASSERT_TRUE(got && got->list);
    EXPECT_EQ(got->list->size(), 2u);  // the whole file
    const auto sent = backend_->Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].path, "/backup/ads_master.json");
    // The server reads no body of a GET; its length shows it was sent.
    const std::string body = GSHelper::AdsRequest(OnlineSettings::GameId(), "home-banner").dump();
    EXPECT_EQ(sent[0].headers.at("Content-Length"), std::to_string(body.size()));
}

// An empty object counts as no reply, but an object with other keys is a reply whose list is
// absent. Callers therefore have to check both levels before reading entries.
TEST_F(BackendClientTest, TheBackendsNothingAnswersAndGarbageGiveNoList) {
    EXPECT_FALSE(GSHelper::ReadAdsReply("").has_value());
    EXPECT_FALSE(GSHelper::ReadAdsReply("{}").has_value());
    EXPECT_FALSE(GSHelper::ReadAdsReply("Error: No have function get_x").has_value());
    EXPECT_FALSE(GSHelper::ReadAdsReply("<html>").has_value());
    const auto noList = GSHelper::ReadAdsReply(R"({"other":1})");
    ASSERT_TRUE(noList.has_value());
    EXPECT_FALSE(noList->list.has_value());
    // A slot the backend has nothing for: "{}".
    std::optional<BannerDataList> got = BannerDataList{};
    // The variable starts with a value, so finding it empty afterwards proves the callback passed
    // nothing on.
    ASSERT_TRUE(Ask("support", got));
    EXPECT_FALSE(got.has_value());
}

// A failed request still runs the callback, with no list, so a caller waiting for it is not left
// hanging.
TEST_F(BackendClientTest, FailuresGiveNoListAndAreLoggedOnce) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"refused", [this] { engine::Prefs::SetString(OnlineSettings::kBackendUrl, "http://127.0.0.1:1"); }},
        {"forbidden", [] { engine::Prefs::SetString(OnlineSettings::kCredentialSecret, "wrong"); }},
    };
    for (const Case& c : cases) {
        // Restores the good settings first, so the address broken by the first case does not also
        // decide the second.
        PointAtBackend();
        c.arrange();
        // A capture made anew in each round keeps the count of one warning per case, not for the
        // loop as a whole.
        LogCapture log;
        std::optional<BannerDataList> got = BannerDataList{};
        ASSERT_TRUE(Ask("home-banner", got)) << c.what;
        EXPECT_FALSE(got.has_value()) << c.what;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Error While Sending: ")) << c.what;
    }
}

TEST_F(BackendClientTest, NoRequestWithoutTheSwitchOrTheAddressOrTheSender) {
    std::optional<BannerDataList> got;
    // Web calls off: no request and no callback.
    GameConstants::IS_CALL_API = 0;
    // With no callback expected, the full 0.3 seconds pass before this returns false.
    EXPECT_FALSE(Ask("home-banner", got, 0.3));
    // No backend address: no request; said once in the log.
    GameConstants::IS_CALL_API = 1;
    engine::Prefs::SetString(OnlineSettings::kBackendUrl, "");
    LogCapture log;
    EXPECT_FALSE(Ask("home-banner", got, 0.3));
    // A second request for another slot shows that the notice is given once overall and not once
    // per slot.
    EXPECT_FALSE(Ask("home-fullscreen", got, 0.3));
    int said = 0;
    // The comparison binds tighter than the assignment, so each matching entry adds 1 and each
    // other entry 0.
    for (const auto& e : log.Entries()) said += e.text.find("no backend configured") != std::string::npos;
    EXPECT_EQ(said, 1);
    // No sender yet: the first request makes one and yields nothing; the next goes out.
    PointAtBackend();
    // Removes the sender and steps once, so the next request finds none and has to create it.
    engine::World::Destroy(GSRestAPI::Instance.get()->object());
    Step();
    got = BannerDataList{};
    EXPECT_TRUE(Ask("home-banner", got));
    EXPECT_FALSE(got.has_value());
    EXPECT_NE(GSRestAPI::Instance.get(), nullptr);
    // The callback ran, but nothing reached the backend; the request that created the sender was
    // not itself sent.
    EXPECT_TRUE(backend_->Requests().empty());
    EXPECT_TRUE(Ask("home-banner", got));
    EXPECT_TRUE(got.has_value());
    EXPECT_EQ(backend_->Requests().size(), 1u);
}

// ---- forced update ----

class ForcedUpdateTest : public BackendClientTest {
protected:
    // Starts a check and waits in stages: for the request to reach the backend, a few steps for
    // the reply, then up to half a second for the screen. It returns whether or not the screen
    // appeared, so callers must look at shown themselves.
    FrcUpdt* Check() {
        FrcUpdt::live = nullptr;
        FrcUpdt* check = engine::Object::Create("FrcUpdt")->AddComponent<FrcUpdt>();
        StepUntilReal([&] { return !backend_->RequestsTo("/callback").empty(); }, 3);
        Step(5);
        StepUntilReal([&] { return check->shown; }, 0.5);
        return check;
    }
    // The JSON is joined from text without escaping, so the id and the link must contain no quotes
    // or backslashes.
    std::string Entry(const std::string& gameId, const std::string& url) {
        return R"({"list":[{"gameId":")" + gameId + R"(","adsId":"FrcUpdt","url":")" + url + R"(","text":""}]})";
    }
};

TEST_F(ForcedUpdateTest, AnEntryForThisGameCoversTheScreenAndItsTapOpensTheLink) {
    Serve("ads_master.json", Entry("com.beatduelstudio.beatduel.Android", "https://store.example/new"));
    FrcUpdt* check = Check();
    ASSERT_TRUE(check->shown);
    const auto sent = backend_->RequestsTo("/callback");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, R"({"get_banner_ads":true,"gameId":"com.beatduelstudio.beatduel.Android","adsId":"FrcUpdt"})");
    auto* canvas = check->object()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The value 100 also marks this screen in the test of a late reply, which looks for any canvas
    // with that order; change both together.
    EXPECT_EQ(canvas->sortingOrder, 100);
    auto* button = check->object()->GetComponentInChildren<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->Press();
    // The cast gives null when some other implementation is installed, hence the check before
    // reading the last link.
    auto* native = dynamic_cast<engine::DesktopNativeServices*>(&engine::NativeServices::Get());
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->lastOpenedUrl(), "https://store.example/new");
}

// An entry for "Android" is enough for a banner slot, but must not block the game: the update
// screen needs the exact game id.
TEST_F(ForcedUpdateTest, NoScreenWithoutAnExactEntry) {
    struct Case {
        const char* what;
        std::string master;
    };
    const Case cases[] = {
        {"for every app", Entry("Android", "https://store.example/new")},
        {"nothing", "{}"},
        {"garbage", "not json"},
    };
    for (const Case& c : cases) {
        Serve("ads_master.json", c.master);
        FrcUpdt* check = Check();
        EXPECT_FALSE(check->shown) << c.what;
        // Each check is destroyed before the next case, so an old one cannot answer for it.
        engine::World::Destroy(check->object());
        Step();
    }
    // Web calls off: the check never runs.
    GameConstants::IS_CALL_API = 0;
    const size_t before = backend_->Requests().size();
    FrcUpdt::live = nullptr;
    engine::Object::Create("FrcUpdt")->AddComponent<FrcUpdt>();
    Step(10);
    EXPECT_EQ(backend_->Requests().size(), before);
}

// The link comes from the server's list. The screen still appears for a file link, but pressing
// its button must leave the last opened link unchanged and log a warning.
TEST_F(ForcedUpdateTest, OnlyWebLinksOpen) {
    Serve("ads_master.json", Entry("com.beatduelstudio.beatduel.Android", "file:///etc/passwd"));
    FrcUpdt* check = Check();
    ASSERT_TRUE(check->shown);
    auto* native = dynamic_cast<engine::DesktopNativeServices*>(&engine::NativeServices::Get());
    ASSERT_NE(native, nullptr);
    const std::string before = native->lastOpenedUrl();
    LogCapture log;
    check->object()->GetComponentInChildren<engine::Button>()->Press();
    EXPECT_EQ(native->lastOpenedUrl(), before);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Refused to open the link"));
}

// The object is destroyed right after the check is added, so whatever the reply brings has no
// owner left. The wait's result is ignored, since the canvas check must hold whether or not a
// request went out.
TEST_F(ForcedUpdateTest, AReplyAfterTheScreenLeftBuildsNothing) {
    Serve("ads_master.json", Entry("com.beatduelstudio.beatduel.Android", "https://store.example/new"));
    FrcUpdt::live = nullptr;
    engine::Object* holder = engine::Object::Create("FrcUpdt");
    holder->AddComponent<FrcUpdt>();
    engine::World::Destroy(holder);
    Step();
    StepUntilReal([&] { return !backend_->RequestsTo("/callback").empty(); }, 2);
    Step(30);
    for (engine::Canvas* canvas : engine::Canvas::all()) EXPECT_NE(canvas->sortingOrder, 100);
}

// ---- country ----

TEST_F(BackendClientTest, CountryLookup) {
    struct Case {
        const char* what;
        std::string answer;  // empty: the service is down
        bool ok;
        std::string code;
    };
    // The code is handed on even when the status is not success: "fail" with "CN" gives false
    // together with "CN". Callers must go by the flag and not by a filled code.
    const Case cases[] = {
        {"success", R"({"status":"success","countryCode":"VN"})", true, "VN"},
        {"another status", R"({"status":"fail","countryCode":"CN"})", false, "CN"},
        {"garbage", "<html>", false, ""},
        {"down", "", false, ""},
    };
    for (const Case& c : cases) {
        // For the case where the service is down the served text does not matter, because the next
        // line points the lookup at an address that refuses it.
        Serve("country.json", c.answer.empty() ? "x" : c.answer);
        engine::Prefs::SetString(OnlineSettings::kGeoUrl, c.answer.empty() ? "http://127.0.0.1:1" : backend_->Url());
        int calls = 0;
        // Both results start out wrong on purpose, the flag as the opposite of what is expected
        // and the code as "?", so only a real callback can make them match.
        bool ok = !c.ok;
        std::string code = "?";
        GSRestAPI::Instance.get()->StartTask(GeoCountry::GetCurrentGeoCountry([&](bool o, const std::string& cc) {
            ++calls;
            ok = o;
            code = cc;
        }));
        StepUntilReal([&] { return calls > 0; }, 3);
        // Further steps after the first callback, so a second one would raise the count above 1.
        Step(3);
        EXPECT_EQ(calls, 1) << c.what;
        EXPECT_EQ(ok, c.ok) << c.what;
        EXPECT_EQ(code, c.code) << c.what;
    }
    EXPECT_EQ(backend_->RequestsTo("/json").front().method, "GET");
}

}  // namespace
