#pragma once
// A banner of the feed as the slots see it, typed by its slot ("adsId").
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/resources.h"
#include "services/raw_cloud_ads_banner.h"

class CloudAdsBanner {
public:
    virtual ~CloudAdsBanner() = default;

    std::string Id, AdsId, Content, GameUrl, BackgroundUrl, IconUrl;
    bool HasBackground() const { return !BackgroundUrl.empty(); }
    // The slot kind's feed name; empty for EmptyBanner.
    virtual const char* Slot() const = 0;
    engine::Json ToJson() const;

    // The typed banner of a raw one; nothing (with the reason) for an adsId of no slot.
    static std::unique_ptr<CloudAdsBanner> FromRaw(const RawCloudAdsBanner& raw, std::string* error = nullptr);
    // "\n", "\t", "\\", "\uXXXX" and the like become what they stand for.
    static std::string Unescape(std::string_view text);
};

class HomeFullScreenAdsBanner : public CloudAdsBanner {
public:
    static constexpr const char* kSlot = "home-fullscreen";
    const char* Slot() const override { return kSlot; }
};

class HomeAdsBanner : public CloudAdsBanner {
public:
    static constexpr const char* kSlot = "home-banner";
    const char* Slot() const override { return kSlot; }
};

class SupportAdsBanner : public CloudAdsBanner {
public:
    static constexpr const char* kSlot = "support";
    const char* Slot() const override { return kSlot; }
};

// No banner for the slot.
class EmptyBanner : public CloudAdsBanner {
public:
    const char* Slot() const override { return ""; }
};

// Whether a banner id has been clicked (kept by the banner cache store).
using BannerClickedQuery = std::function<bool(const std::string& id)>;
