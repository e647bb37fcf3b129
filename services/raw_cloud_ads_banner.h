#pragma once
// One banner of the promotional feed as it travels: plain text fields.
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "foundation/i_json_record.h"

struct RawCloudAdsBanner : IJsonRecord {
    std::string id;
    std::string adsId;
    std::string text;
    std::string url;
    std::string bgUrl;
    std::string imageUrl;
    // Carried, not used.
    std::vector<std::string> gamePackageIds;

    engine::Json ToJsonObject() const override;
    // A new banner with the members the JSON object carries written over it;
    // a member of the wrong kind is left at its default.
    static RawCloudAdsBanner FromJsonObject(const engine::Json& json);
};
