#pragma once
// The real advertisement manager over house ads, for tests of the screens
// that ask it for ads: the ads in use as they are at start-up (the manager
// loads its own), and the pacing gaps out of the way of a test that asks for
// interstitials.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/services/ad_network.h"
#include "engine/services/house_ad_network.h"
#include "engine/time/time.h"
#include "foundation/game_constants.h"
#include "services/ads/ads_manager.h"

namespace testing_support {

// Counts the game's asks for an interstitial; never has one.
class InterstitialCounter : public engine::AdNetwork {
public:
    int* asks;
    explicit InterstitialCounter(int* counter) : asks(counter) {}
    void Load(engine::AdFormat, std::function<void(bool, const std::string&)>) override {}
    bool IsReady(engine::AdFormat format) const override {
        if (format == engine::AdFormat::Interstitial) ++*asks;
        return false;
    }
    void Show(engine::AdFormat, engine::AdCallbacks callbacks) override {
        ++*asks;
        if (callbacks.onFailed) callbacks.onFailed("none");
    }
    bool isShowing() const override { return false; }
    void ShowBanner(engine::BannerPosition) override {}
    void HideBanner() override {}
    bool bannerVisible() const override { return false; }
};

// House ads with these settings in use and a new manager over them, as when
// the game starts: a network set under a running manager would have nothing
// loaded, since the manager asks for its ads itself. Returns once every load
// has come back to the manager; with a full fill rate every format it loads
// must then be ready.
inline engine::HouseAdNetwork& StartHouseAds(const engine::HouseAdNetwork::Settings& settings) {
    if (AdsManager* live = AdsManager::Current()) engine::World::DestroyImmediate(live->object());
    auto owned = std::make_unique<engine::HouseAdNetwork>(settings);
    engine::HouseAdNetwork& net = *owned;
    engine::AdNetwork::Set(std::move(owned));
    AdsManager::Instance();
    // The manager asks on its first frame, the network answers after its delay
    // and the manager hears it on the frame after that.
    const int frames = static_cast<int>(std::ceil(settings.loadDelaySeconds * 60)) + 4;
    for (int i = 0; i < frames; ++i) engine::Application::RunFrame();
    if (settings.fillRate >= 1) {
        for (engine::AdFormat format : {engine::AdFormat::Interstitial, engine::AdFormat::Rewarded,
                                        engine::AdFormat::RewardedInterstitial})
            if (!net.IsReady(format)) ADD_FAILURE() << "the manager loaded no " << engine::AdFormatName(format) << " ad";
    }
    return net;
}

// Interstitials whenever asked: no gap after the last one, and the quiet
// seconds after start-up (or the last rewarded ad) stepped past.
inline void OpenAdPacing() {
    GameConstants::TIME_BETWEEN_ADS_SHORT = 0;
    GameConstants::TIME_BETWEEN_ADS_LONG = 0;
    const AdsManager* ads = AdsManager::Current();
    const double quietUntil = (ads ? ads->lastTimeShowAdsReward : 0) + AdsManager::kSecondsAfterReward + 1.0 / 60;
    while (engine::Time::realtimeSinceStartup() < quietUntil) engine::Application::RunFrame();
}

// The design events a screen sent, the ad manager's own ("Ads:...") left out;
// those belong to the manager's tests.
inline std::vector<std::string> WithoutAdEvents(std::vector<std::string> designs) {
    std::erase_if(designs, [](const std::string& id) { return id.rfind("Ads:", 0) == 0; });
    return designs;
}

}  // namespace testing_support
