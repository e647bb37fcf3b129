#pragma once
// Ads behind a small interface, so a phone SDK can replace our house ads.
// Every answer comes on the main thread during a later frame's update.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/ad_promotion.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner };
// "interstitial", "rewarded", "rewarded_interstitial", "app_open", "banner".
const char* AdFormatName(AdFormat format);
// Rewarded formats grant their reward only when watched to the end.
bool IsRewardedFormat(AdFormat format);

enum class BannerPosition { Top, Bottom };

// A banner's size on screen in output pixels; 0 x 0 when unknown.
struct BannerSize {
    int width = 0;
    int height = 0;
};

struct AdReward {
    std::string type = "reward";
    int amount = 1;
};

// A show ends in exactly one of onClosed, onFailed or onSkipped, once.
// onRewarded comes just before onClosed when a rewarded ad was watched to the end.
struct AdCallbacks {
    std::function<void()> onClosed;
    std::function<void(const AdReward&)> onRewarded;
    std::function<void(const std::string& error)> onFailed;
    std::function<void()> onSkipped;  // a rewarded ad closed before its end
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Starts loading one ad of the format; `done` tells once whether it filled.
    virtual void Load(AdFormat format, std::function<void(bool filled, const std::string& error)> done = {}) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    // Shows a full-screen ad, loading one first when none is ready.
    virtual void Show(AdFormat format, AdCallbacks callbacks) = 0;
    // True while a full-screen ad covers the game (input below it should wait).
    virtual bool isShowing() const = 0;

    virtual void ShowBanner(BannerPosition position = BannerPosition::Bottom) = 0;
    virtual void HideBanner() = 0;
    virtual bool bannerVisible() const = 0;
    virtual BannerSize bannerSize() const { return {}; }

    // Per frame on the main thread: advances loads and shows and delivers answers.
    virtual void Update() {}
    // Draws whatever the network puts over the game (overlay pass).
    virtual void Draw() {}
    virtual void HandleEvent(const SDL_Event&) {}
    // What a network of our own ads shows; one serving others' ads ignores it.
    virtual void SetPromotions(std::vector<AdPromotion> /*promotions*/) {}

    // The network in use: our house ads unless a real one was set.
    static AdNetwork& Get();
    // Null goes back to the house ads on next use.
    static void Set(std::unique_ptr<AdNetwork> network);
    // The network in use when one exists, else null.
    static AdNetwork* Current();

    // A second network to ask when the first has nothing; none unless one is set.
    // It gets the frame, the input and the overlay pass after the first.
    static AdNetwork* Fallback();
    static void SetFallback(std::unique_ptr<AdNetwork> network);
};

}  // namespace engine
