/*
 * Checks how replaceable services are held and driven by the frame loop, mainly with a fake ad
 * network that counts its calls. A network that is set gets updates, draws and events each frame,
 * and so does a second, fallback network. The main network and the analytics sink are created on
 * first use by Get, whereas Current only reports what exists; a fallback exists only when set.
 * Shutdown drops them, so a restart begins with new ones.
 */
#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/services/ad_network.h"
#include "engine/services/analytics_sink.h"
#include "engine/services/house_ad_network.h"
#include "engine/services/json_lines_analytics.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// A stand-in for a real SDK, counting what the frame loop hands it.
class FakeAds : public AdNetwork {
public:
    // Loading and showing do nothing in this class, so these totals move only when the loop calls
    // Update, Draw or HandleEvent.
    int updates = 0, draws = 0, events = 0;
    void Load(AdFormat, std::function<void(bool, const std::string&)>) override {}
    bool IsReady(AdFormat) const override { return false; }
    void Show(AdFormat, AdCallbacks) override {}
    bool isShowing() const override { return false; }
    void ShowBanner(BannerPosition) override {}
    void HideBanner() override {}
    bool bannerVisible() const override { return false; }
    void Update() override { ++updates; }
    void Draw() override { ++draws; }
    // Counts user events alone, so window or other events that SDL queues by itself cannot upset
    // the total.
    void HandleEvent(const SDL_Event& e) override { events += e.type == SDL_USEREVENT; }
};

class ServicesTest : public testing_support::EngineTest {};

TEST_F(ServicesTest, AReplacementGetsTheFrameAndNullGoesBackToTheStandIn) {
    auto owned = std::make_unique<FakeAds>();
    // The reference is taken before ownership moves away and is good until the network is
    // replaced.
    FakeAds& fake = *owned;
    AdNetwork::Set(std::move(owned));
    EXPECT_EQ(&AdNetwork::Get(), &fake);
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
    Step(3);
    // Three frames bring three updates and three draws, but the single queued event is delivered
    // once.
    EXPECT_EQ(fake.updates, 3);
    EXPECT_EQ(fake.draws, 3);
    EXPECT_EQ(fake.events, 1);

    AdNetwork::Set(nullptr);
    // This has to come before the Get below, which would create the default network.
    EXPECT_EQ(AdNetwork::Current(), nullptr) << "nothing is made until asked for";
    EXPECT_NE(dynamic_cast<HouseAdNetwork*>(&AdNetwork::Get()), nullptr);
}

TEST_F(ServicesTest, ARestartMakesFreshStandIns) {
    AnalyticsSink::Get().Design("before");
    // Copied before Shutdown so that the engine can be started again with the same settings.
    AppConfig config = Application::config();
    Application::Shutdown();
    EXPECT_EQ(AnalyticsSink::Current(), nullptr);
    EXPECT_EQ(AdNetwork::Current(), nullptr);
    Application::ResetForTests();
    ASSERT_TRUE(Application::Init(config));
    auto* sink = dynamic_cast<JsonLinesAnalytics*>(&AnalyticsSink::Get());
    ASSERT_NE(sink, nullptr);
    // A sink that had lived through the restart would still list "before".
    EXPECT_TRUE(sink->recent().empty());
}

TEST_F(ServicesTest, ASecondNetworkIsThereOnlyWhenSetAndGetsTheFrameToo) {
    EXPECT_EQ(AdNetwork::Fallback(), nullptr);
    auto owned = std::make_unique<FakeAds>();
    FakeAds& fallback = *owned;
    AdNetwork::SetFallback(std::move(owned));
    EXPECT_EQ(AdNetwork::Fallback(), &fallback);
    // Stepping must not depend on a main network: the fallback is updated, drawn and sent events
    // with none present.
    EXPECT_EQ(AdNetwork::Current(), nullptr) << "the first network is not made for it";
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
    Step(2);
    EXPECT_EQ(fallback.updates, 2);
    EXPECT_EQ(fallback.draws, 2);
    EXPECT_EQ(fallback.events, 1);

    AppConfig config = Application::config();
    Application::Shutdown();
    // Shutdown lets go of the fallback as well, and Fallback() does not make another.
    EXPECT_EQ(AdNetwork::Fallback(), nullptr);
    Application::ResetForTests();
    ASSERT_TRUE(Application::Init(config));
}

}  // namespace
