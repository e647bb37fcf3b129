#pragma once
// Which ad units the advertisement manager asks its two networks for. Read
// once from the resources ("AndroidAdsData", a JSON object of strings) and
// kept for the run; a missing or broken file leaves every id empty, which the
// house ads accept.
#include <string>
#include <vector>

#include "foundation/mapping_key.h"

struct AdsData {
    static constexpr const char* kResourcePath = "AndroidAdsData.json";

    std::string primary_banner_id;
    std::string primary_full_video_id;
    std::string primary_reward_video_id;
    std::string primary_reward_full_id;
    std::string primary_app_open_ad_id;
    std::string fallback_game_id;
    std::string fallback_full_video_id;
    std::string fallback_full_reward_id;
    // Authoring aids: the ids as pasted from the networks' consoles and how
    // their names map onto the fields above. Nothing reads them while playing.
    std::string pastedIds;
    std::vector<MappingKey> mappingKeys;

    // The same record for the whole run, read on the first call.
    static const AdsData& ins();
    // Reads a record from JSON text; members absent or of another type keep
    // their empty value. False (with nothing read) when the text is not an object.
    static bool Parse(const std::string& text, AdsData& out, std::string* error = nullptr);
};
