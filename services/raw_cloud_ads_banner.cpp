/*
 * Converts a banner to and from a JSON object under the same member names, so what one direction
 * writes the other reads back.
 */
#include "services/raw_cloud_ads_banner.h"

namespace {

// A missing or non-string member leaves field untouched, so get is not asked for a wrong type,
// which would throw.
void ReadText(const engine::Json& json, const char* name, std::string& field) {
    if (auto it = json.find(name); it != json.end() && it->is_string()) field = it->get<std::string>();
}

}  // namespace

engine::Json RawCloudAdsBanner::ToJsonObject() const {
    engine::Json j = engine::Json::object();
    j["id"] = id;
    j["adsId"] = adsId;
    j["text"] = text;
    j["url"] = url;
    j["bgUrl"] = bgUrl;
    j["imageUrl"] = imageUrl;
    j["gamePackageIds"] = gamePackageIds;
    return j;
}

RawCloudAdsBanner RawCloudAdsBanner::FromJsonObject(const engine::Json& json) {
    RawCloudAdsBanner b;
    if (!json.is_object()) return b;
    ReadText(json, "id", b.id);
    ReadText(json, "adsId", b.adsId);
    ReadText(json, "text", b.text);
    ReadText(json, "url", b.url);
    ReadText(json, "bgUrl", b.bgUrl);
    ReadText(json, "imageUrl", b.imageUrl);
    if (auto it = json.find("gamePackageIds"); it != json.end() && it->is_array()) {
        // Even an empty array replaces the list; non-string elements are skipped singly, so ["a",
        // 1, "b"] gives a and b.
        b.gamePackageIds.clear();
        for (const auto& v : *it)
            if (v.is_string()) b.gamePackageIds.push_back(v.get<std::string>());
    }
    return b;
}
