/*
 * Keeps the process-wide ad networks behind AdNetwork's static calls, in two slots, and names the
 * ad formats. The main slot's factory makes a house network; the second slot has nothing until one
 * is set.
 */
#include "engine/services/ad_network.h"

#include "engine/services/house_ad_network.h"
#include "engine/services/service_slot.h"

namespace engine {

namespace {
ServiceSlot<AdNetwork>& Slot() {
    static ServiceSlot<AdNetwork> slot([] { return std::make_unique<HouseAdNetwork>(); });
    return slot;
}
ServiceSlot<AdNetwork>& FallbackSlot() {
    // The factory gives null, so this slot is read with Peek and not with Get, which returns a
    // reference.
    static ServiceSlot<AdNetwork> slot([]() -> std::unique_ptr<AdNetwork> { return nullptr; });
    return slot;
}
}  // namespace

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::RewardedInterstitial: return "rewarded_interstitial";
        case AdFormat::AppOpen: return "app_open";
        case AdFormat::Banner: return "banner";
    }
    // Reached only by a value outside the enum, as each named format returns above.
    return "unknown";
}

bool IsRewardedFormat(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

AdNetwork& AdNetwork::Get() { return Slot().Get(); }
void AdNetwork::Set(std::unique_ptr<AdNetwork> network) { Slot().Set(std::move(network)); }
AdNetwork* AdNetwork::Current() { return Slot().Peek(); }
AdNetwork* AdNetwork::Fallback() { return FallbackSlot().Peek(); }
void AdNetwork::SetFallback(std::unique_ptr<AdNetwork> network) { FallbackSlot().Set(std::move(network)); }

}  // namespace engine
