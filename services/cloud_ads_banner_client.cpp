/*
 * Sends the feed request and the click and view reports as tasks on the host component. Each call
 * first passes Ready, which also fills in the base address, and carries the token header. The
 * feed's answer is decoded into a collection and handed to the caller, while a report's answer
 * matters only for logging an error.
 */
#include "services/cloud_ads_banner_client.h"

#include <utility>

#include "engine/log/log.h"
#include "foundation/game_constants.h"
#include "services/online_settings.h"

namespace {

// Takes the object by value and returns it, so each report adds just its own field to the common
// ones.
engine::Json WithApp(engine::Json j) {
    j["gamePackageId"] = GameConstants::kApplicationId;
    j["os"] = "android";
    return j;
}

HttpPairs TokenHeader() { return {{"cloudToken", OnlineSettings::Get(OnlineSettings::kFeedToken)}}; }

// A report's answer is read and dropped.
void DropAnswer(const HttpResult& result) {
    if (const auto* error = std::get_if<HttpErrorResult>(&result)) engine::Log::Error(error->Message);
}

}  // namespace

engine::Json OnAdsBannerViewedRequest::ToJson() const { return WithApp({{"rawBannerIds", rawBannerIds}}); }
engine::Json OnAdsBannerClickedRequest::ToJson() const { return WithApp({{"bannerId", bannerId}}); }

bool CloudAdsBannerClient::Ready(std::string& base) const {
    // The host is checked first because the callers use host() right after a true result without
    // testing it again.
    if (GameConstants::IS_CALL_API <= 0 || !host()) return false;
    base = OnlineSettings::Get(OnlineSettings::kFeedUrl);
    return OnlineSettings::Configured(base);
}

void CloudAdsBannerClient::GetBanners(std::function<void(std::unique_ptr<CloudAdsBannerCollection>)> onSuccess,
                                      std::function<void()> onFailed) {
    std::string base;
    if (!Ready(base)) return;
    host()->StartTask(runner.Get(
        base, TokenHeader(), HttpPairs{{"gamePackageId", GameConstants::kApplicationId}, {"os", "android"}},
        [onSuccess = std::move(onSuccess), onFailed = std::move(onFailed)](const HttpResult& result) {
            if (const auto* ok = std::get_if<HttpOkResult>(&result)) {
                std::string why;
                if (auto collection = CloudAdsBannerCollection::FromJson(ok->text(), &why)) {
                    if (onSuccess) onSuccess(std::move(collection));
                    // Leaves before the shared failure path below, so a decoded feed never runs
                    // onFailed as well. A good reply that does not decode falls through to it,
                    // just like a request error.
                    return;
                }
                engine::Log::Error("Banner feed: " + why);
            } else {
                engine::Log::Error(std::get<HttpErrorResult>(result).Message);
            }
            if (onFailed) onFailed();
        }));
}

void CloudAdsBannerClient::ReportClick(const OnAdsBannerClickedRequest& request) {
    std::string base;
    if (!Ready(base)) return;
    // Reports go to paths below the feed's own address, so one setting serves all three calls.
    host()->StartTask(runner.PostJson(base + "/click", request.ToJson(), TokenHeader(), DropAnswer));
}

void CloudAdsBannerClient::ReportView(const OnAdsBannerViewedRequest& request) {
    std::string base;
    if (!Ready(base)) return;
    engine::Log::Info("VIEW: " + request.ToJson().dump());
    host()->StartTask(runner.PostJson(base + "/view", request.ToJson(), TokenHeader(), DropAnswer));
}
