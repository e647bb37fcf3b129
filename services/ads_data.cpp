/*
 * Turns a JSON resource into the record of ad unit ids. AdsData::ins checks that the resource
 * exists, loads its text and hands it to Parse, which fills the string fields from a key table and
 * then the mapping rows. Trouble with the resource leaves an empty record, so callers get a usable
 * reference either way.
 */
#include "services/ads_data.h"

#include <utility>

#include "engine/log/log.h"
#include "engine/resources/resources.h"

namespace {

// Writes to out only when the key exists and holds a string; a number such as 12 under an id
// leaves the field as it was.
void ReadString(const engine::Json& json, const char* key, std::string& out) {
    auto it = json.find(key);
    if (it != json.end() && it->is_string()) out = it->get<std::string>();
}

}  // namespace

bool AdsData::Parse(const std::string& text, AdsData& out, std::string* error) {
    // The false argument turns parse exceptions off, so broken text comes back as a discarded
    // value and is caught by the test below.
    engine::Json json = engine::Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        if (error) *error = "not a JSON object";
        return false;
    }
    // Filled apart from out and moved over at the end, so a failed parse leaves the caller's
    // record untouched. The table below points into this object.
    AdsData data;
    const std::pair<const char*, std::string*> fields[] = {
        {"primary_banner_id", &data.primary_banner_id},
        {"primary_full_video_id", &data.primary_full_video_id},
        {"primary_reward_video_id", &data.primary_reward_video_id},
        {"primary_reward_full_id", &data.primary_reward_full_id},
        {"primary_app_open_ad_id", &data.primary_app_open_ad_id},
        {"fallback_game_id", &data.fallback_game_id},
        {"fallback_full_video_id", &data.fallback_full_video_id},
        {"fallback_full_reward_id", &data.fallback_full_reward_id},
        {"pastedIds", &data.pastedIds},
    };
    for (const auto& [key, field] : fields) ReadString(json, key, *field);
    if (auto keys = json.find("mappingKeys"); keys != json.end() && keys->is_array()) {
        for (const engine::Json& row : *keys) {
            if (!row.is_object()) continue;
            MappingKey k;
            ReadString(row, "key", k.key);
            ReadString(row, "notKey", k.notKey);
            ReadString(row, "mappingKey", k.mappingKey);
            data.mappingKeys.push_back(std::move(k));
        }
    }
    out = std::move(data);
    return true;
}

const AdsData& AdsData::ins() {
    // A function-local static is initialised once, even with several threads calling, so later
    // changes to the resource are not seen during the run.
    static const AdsData data = [] {
        AdsData read;
        if (!engine::Resources::AssetExists(kResourcePath)) {
            engine::Log::Warning(std::string("No ad data at ") + kResourcePath + "; ad units have no ids");
            return read;
        }
        std::string error;
        std::optional<std::string> text = engine::Resources::LoadText(kResourcePath);
        if (text && !Parse(*text, read, &error))
            engine::Log::Warning(std::string("Ad data in ") + kResourcePath + " is unreadable (" + error +
                                 "); ad units have no ids");
        return read;
    }();
    return data;
}
