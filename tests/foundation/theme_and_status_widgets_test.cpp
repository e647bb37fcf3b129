// The ball-hop colour theme, the network ping, the country notice and the store button.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/render/material.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/native_services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/game_constants.h"
#include "foundation/game_theme.h"
#include "foundation/network_connection_status.h"
#include "foundation/random_util.h"
#include "foundation/session/notice_contact_admin.h"
#include "foundation/ui_util.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"

namespace {

class ThemeTest : public testing_support::EngineTest {};

// Compares each channel within 0.001, because eased and multiplied colours rarely match to the
// last bit. A NaN in any channel makes the result false.
bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f &&
           std::abs(a.a - b.a) < 1e-3f;
}

// Keeps the addresses it is asked to open and opens nothing. The vector is borrowed, so it must
// outlive this object.
class RecordingNative : public engine::NativeServices {
public:
    explicit RecordingNative(std::vector<std::string>* out) : opened(out) {}
    bool OpenUrl(const std::string& url) override {
        opened->push_back(url);
        return true;
    }
    void RequestReview() override {}
    void Share(const std::string&, const std::string&) override {}
    bool ScheduleNotification(const std::string&, const std::string&, const std::string&, double) override {
        return true;
    }
    void CancelNotification(const std::string&) override {}
    void CancelAllNotifications() override {}
    std::vector<std::string>* opened;
};

}  // namespace

TEST(GameThemeColors, AColourKeepsOrTakesItsAlphaAndBrightensWithoutIt) {
    const GameColor c{0.2f, 0.4f, 0.5f, 0.8f};
    struct Case {
        float alpha, expected;
    };
    // Zero is a real alpha and is taken as given, so it cannot stand for "keep the colour's own".
    // A negative value or NaN does that, leaving 0.8.
    const Case cases[] = {{0.5f, 0.5f}, {0, 0}, {-1, 0.8f}, {std::numeric_limits<float>::quiet_NaN(), 0.8f}};
    for (const Case& k : cases) EXPECT_FLOAT_EQ(GameTheme::GetColor(c, k.alpha).a, k.expected) << k.alpha;
    // Red, green and blue are multiplied by 1.5, so 0.2 becomes 0.3 and 0.5 becomes 0.75, while
    // alpha stays at 0.8.
    const GameColor bright = c.Brightened(1.5f);
    EXPECT_FLOAT_EQ(bright.r, 0.3f);
    EXPECT_FLOAT_EQ(bright.g, 0.6f);
    EXPECT_FLOAT_EQ(bright.b, 0.75f);
    EXPECT_FLOAT_EQ(bright.a, 0.8f);
}

TEST_F(ThemeTest, AThemeEasesInOnTheBackgroundTheRoadAndThePlatforms) {
    GameTheme* theme = GameTheme::Instance();
    engine::Object* layer = engine::Object::Create("Layer");
    auto* image = layer->AddComponent<engine::Image>();
    engine::Object* sprite = engine::Object::Create("Sprite");
    auto* renderer = sprite->AddComponent<engine::SpriteRenderer>();
    auto* particles = sprite->AddComponent<engine::ParticleEmitter>();
    auto road = std::make_shared<engine::Material>("Road");
    auto platform = std::make_shared<engine::Material>("Platform");
    // The two entries carry different components, an Image on one and a SpriteRenderer with
    // particles on the other, so the theme has to tint each through what it finds there.
    theme->bgList = {layer, sprite};
    theme->roadShaderList = {road};
    theme->platformShaderList = {platform};
    theme->SetTheme(3);
    const GameColor c = GameTheme::kThemeColors[3];
    EXPECT_EQ(theme->currentTheme, 3);
    // Read before any frame runs, since the particles' start colour is not expected to ease in
    // like the rest.
    const engine::Color start = particles->startColor;
    EXPECT_GE(start.r, c.r - 1e-4f) << "a particle starts between the colour and white";
    EXPECT_LE(start.g, 1.0f);
    // 60 frames are one second and the 130 in all are about 2.17 s, so the ease must last longer
    // than the first and be over by the second.
    Step(60);
    EXPECT_FALSE(Near(image->color, GameTheme::GetColor(c, 1))) << "halfway, still easing";
    Step(70);
    EXPECT_TRUE(Near(image->color, GameTheme::GetColor(c, 1)));
    EXPECT_TRUE(Near(renderer->color, GameTheme::GetColor(c, 1)));
    // The same theme colour is used differently per surface: the road takes it at alpha 0.4, the
    // platforms 1.3 times brighter at full alpha.
    EXPECT_TRUE(Near(road->GetColor(GameTheme::kRoadTint), GameTheme::GetColor(c, 0.4f)));
    EXPECT_TRUE(Near(platform->GetColor(GameTheme::kPlatformColor), GameTheme::GetColor(c.Brightened(1.3f), 1)));

    engine::LogCapture log;
    // An index past the last theme is reported as an error, and currentTheme keeps its value.
    theme->SetTheme(4);
    EXPECT_EQ(theme->currentTheme, 3) << "no fifth theme";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There is no theme 4"));
}

TEST_F(ThemeTest, ARandomThemeIsNeverTheOneInUse) {
    // One draw could miss the current theme by luck, so forty seeds are tried. They are fixed and
    // printed on failure, so a failing draw can be repeated.
    for (uint32_t seed = 0; seed < 40; ++seed) {
        RandomUtil::Seed(seed);
        GameTheme theme;
        // No frames run in this test, so the ease is given no duration.
        theme.tweenTime = 0;
        theme.RandomTheme();
        EXPECT_NE(theme.currentTheme, 0) << seed;
        const int before = theme.currentTheme;
        theme.RandomTheme();
        EXPECT_NE(theme.currentTheme, before) << seed;
    }
}

TEST_F(ThemeTest, TheNoticeShowsOnlyForAListedCountryCodeAsWritten) {
    struct Case {
        const char* code;
        bool ok, shown;
    };
    // The code must match exactly: "vn" and " VN" stay hidden although VN is listed. An empty code
    // does not match either, even though it is a substring of any list. The last case has a listed
    // code but a failed lookup, and that alone keeps the notice hidden.
    const Case cases[] = {
        {"VN", true, true}, {"CN", true, true}, {"vn", true, false},
        {" VN", true, false}, {"", true, false}, {"VN", false, false},
    };
    GameConstants::COUNTRY_NOTICE_CONTACT_ADMIN = "CN,VN";
    for (const Case& c : cases) {
        engine::Object* o = engine::Object::Create("Notice");
        auto* notice = o->AddComponent<NoticeContactAdmin>();
        notice->bg = engine::Object::Create("Panel", o);
        // Hidden beforehand, so a visible panel can only be the work of OnCountry.
        notice->bg->SetActive(false);
        notice->OnCountry(c.ok, c.code);
        EXPECT_EQ(notice->bg->activeSelf(), c.shown) << "'" << c.code << "' " << c.ok;
    }
    // The country list is static and this fixture does not reset it, so the test has to put it
    // back itself.
    GameConstants::ResetToDefaults();
    // Without a lookup to ask, the notice stays hidden.
    engine::Object* o = engine::Object::Create("Notice");
    auto* notice = o->AddComponent<NoticeContactAdmin>();
    notice->bg = engine::Object::Create("Panel", o);
    notice->bg->SetActive(false);
    // OnCountry is not called here; the frames give the component's own startup a chance to show
    // the panel.
    Step(2);
    EXPECT_FALSE(notice->bg->activeSelf());
}

TEST_F(ThemeTest, TheStoreButtonOpensTheStorePage) {
    std::vector<std::string> opened;
    engine::NativeServices::Set(std::make_unique<RecordingNative>(&opened));
    engine::Object::Create("Store")->AddComponent<UiUtil>()->OpenStore();
    // The recorder points at a local vector, so it is taken out before the test returns.
    engine::NativeServices::Set(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{GameConstants::STORE_URL});
}

TEST_F(ThemeTest, ThePingCallsTheGameOfflineAfterTheFailuresInARowAndStops) {
    // The answers in the order the pings come: two failures, a good answer that
    // starts the count over, then three failures; later pings are answered well.
    std::atomic<int> asked{0};
    testing_support::LoopbackServer server;
    // The handler runs on a server thread, which is why the counter is atomic. The counter is
    // declared before the server, so it is destroyed after it.
    server.server().Get("/ping", [&asked](const httplib::Request&, httplib::Response& res) {
        const int n = asked++;
        // n counts from 0: pings 0 and 1 fail, 2 succeeds, 3 to 5 fail, and 6 onwards succeed.
        const bool ok = n == 2 || n >= 6;
        res.status = ok ? 200 : 503;
        res.set_content(ok ? "ok" : "down", "text/plain");
    });
    server.Start();
    engine::Object* o = engine::Object::Create("Network");
    // Kept inactive while the fields are set, so that switching it on starts the pings with this
    // URL and interval and not with the defaults.
    o->SetActive(false);
    auto* status = o->AddComponent<NetworkConnectionStatus>();
    status->checkNetworkTime = 0.1f;
    status->checkNetworkCount = 3;
    status->activeOnEnable = true;
    status->checkNetworkURL = server.Url("/ping");
    engine::LogCapture log;
    o->SetActive(true);
    ASSERT_TRUE(status->isPinging());
    // The error count goes 1, 2, 0, 1, 2, so a 2 alone could be the earlier one; five pings asked
    // rules that out. The count is needed too, because the server has counted a ping before its
    // answer has been handled.
    ASSERT_TRUE(StepUntilReal([&] { return asked >= 5 && status->numberError == 2; }));
    EXPECT_TRUE(status->isConnected) << "two failures after a good answer are not yet offline";
    ASSERT_TRUE(StepUntilReal([&] { return !status->isConnected; }));
    // The third failure in a row is the sixth ping, which makes the error count 3 and reaches
    // checkNetworkCount.
    EXPECT_EQ(asked, 6);
    EXPECT_EQ(status->numberError, 3);
    EXPECT_FALSE(status->isPinging());
    EXPECT_TRUE(log.Contains("CHECKED NETWORK ERROR :: PING URL " + server.Url("/ping")));
    // 30 frames are half a second, room for several pings at 0.1 s apart if they had not stopped.
    Step(30);
    EXPECT_EQ(asked, 6) << "no pings once offline";
    // Switched on again, it pings again.
    status->SetActive(true);
    // The next ping is number 6, the first of the good answers, so one success is enough to
    // restore the connection and clear the count.
    ASSERT_TRUE(StepUntilReal([&] { return status->isConnected && status->numberError == 0; }));
}
