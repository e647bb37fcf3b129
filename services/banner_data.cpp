/*
 * Converts banner entries to and from JSON, tolerating bad parts: a wrong field costs only itself,
 * and only text that is no JSON object fails the whole list.
 */
#include "services/banner_data.h"

engine::Json BannerData::ToJson() const {
    return engine::Json{{"gameId", gameId}, {"adsId", adsId}, {"url", url},    {"imageUrl", imageUrl},
                        {"bgUrl", bgUrl},   {"text", text},   {"week", week}};
}

BannerData BannerData::FromJson(const engine::Json& json) {
    BannerData d;
    if (!json.is_object()) return d;
    auto read = [&](const char* name, std::string& field) {
        if (auto it = json.find(name); it != json.end() && it->is_string()) field = it->get<std::string>();
    };
    read("gameId", d.gameId);
    read("adsId", d.adsId);
    read("url", d.url);
    read("imageUrl", d.imageUrl);
    read("bgUrl", d.bgUrl);
    read("text", d.text);
    read("week", d.week);
    return d;
}

std::optional<BannerDataList> BannerDataList::FromJson(std::string_view text) {
    const engine::Json json = engine::Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    BannerDataList out;
    // A missing or non-array "list" leaves the optional unset, while [] gives an empty vector, so
    // callers can tell them apart.
    if (auto it = json.find("list"); it != json.end() && it->is_array()) {
        out.list.emplace();
        // An element that is no object still adds an entry, with all its fields empty.
        for (const engine::Json& e : *it) out.list->push_back(BannerData::FromJson(e));
    }
    return out;
}
