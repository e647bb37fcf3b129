#pragma once
// The backend's server-fed banner entries.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/resources.h"

struct BannerData {
    std::string week;    // a story week the game does not have yet, empty for other banners
    std::string gameId;  // package id + ".Android", or "Android" for every app
    std::string adsId;   // the slot
    std::string url;
    std::string imageUrl;
    std::string bgUrl;
    std::string text;

    static BannerData ForWeek(std::string name) {
        BannerData d;
        d.week = std::move(name);
        return d;
    }

    engine::Json ToJson() const;
    // Members of the wrong kind stay empty.
    static BannerData FromJson(const engine::Json& json);
};

struct BannerDataList {
    std::optional<std::vector<BannerData>> list;  // absent when the reply had none

    // Nothing when the text is not a JSON object.
    static std::optional<BannerDataList> FromJson(std::string_view text);
};
