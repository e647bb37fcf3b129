#include "services/geo_country.h"

#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "services/http_request_runner.h"
#include "services/online_settings.h"

void GeoCountry::ReadReply(const std::string& text, bool& ok, std::string& countryCode) {
    const engine::Json json = engine::Json::parse(text, nullptr, false);
    ok = false;
    countryCode.clear();
    if (!json.is_object()) return;
    if (auto it = json.find("status"); it != json.end() && it->is_string()) ok = *it == "success";
    if (auto it = json.find("countryCode"); it != json.end() && it->is_string()) countryCode = it->get<std::string>();
}

engine::Task GeoCountry::GetCurrentGeoCountry(std::function<void(bool, const std::string&)> callback) {
    std::string base = OnlineSettings::Get(OnlineSettings::kGeoUrl);
    if (!OnlineSettings::Configured(base)) {
        if (callback) callback(false, "");
        co_return;
    }
    while (!base.empty() && base.back() == '/') base.pop_back();
    HttpRequestRunner runner;
    runner.maxBytes = 64 * 1024;
    bool ok = false;
    std::string code;
    co_await runner.Get(base + "/json", {}, std::nullopt, [&](const HttpResult& result) {
        if (const auto* answer = std::get_if<HttpOkResult>(&result)) {
            ReadReply(answer->bytes, ok, code);
        } else {
            engine::Log::Warning("Country lookup: " + std::get<HttpErrorResult>(result).Message);
        }
    });
    if (callback) callback(ok, code);
}
