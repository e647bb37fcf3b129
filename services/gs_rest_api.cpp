#include "services/gs_rest_api.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "foundation/game_constants.h"
#include "services/online_settings.h"

GSRestAPI* GSRestAPI::Create() {
    engine::Object* holder = engine::Object::Create("GSRestAPI");
    holder->DontDestroyOnLoad();
    return holder->AddComponent<GSRestAPI>();
}

void GSRestAPI::Awake() { Instance = this; }

void GSRestAPI::GetRequest(const engine::Json& json, std::function<void(const std::string&)> onSuccess,
                           std::function<void()> onFailed, const std::string& backupObject) {
    engine::WebRequestOptions options;
    if (isUseBackupServer && !backupObject.empty()) {
        std::string base = OnlineSettings::Get(OnlineSettings::kBackupServerUrl);
        if (!OnlineSettings::Configured(base)) return;
        options.method = "GET";
        options.url = base + "/" + backupObject;
    } else {
        options.url = OnlineSettings::BackendCallbackUrl();
        if (!OnlineSettings::Configured(options.url)) return;
        options.method = "POST";
    }
    options.body = json.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
    options.headers = {{"Content-Type", "application/json;charset=utf-8"}};
    StartTask(runner.Send(std::move(options), [onSuccess = std::move(onSuccess), onFailed = std::move(onFailed)](
                                                  const HttpResult& result) {
        if (const auto* ok = std::get_if<HttpOkResult>(&result)) {
            if (onSuccess) onSuccess(ok->bytes);
        } else {
            engine::Log::Warning("Error While Sending: " + std::get<HttpErrorResult>(result).Message);
            if (onFailed) onFailed();
        }
    }));
}

GSHelper& GSHelper::Instance() {
    static GSHelper helper;
    return helper;
}

engine::Json GSHelper::AdsRequest(const std::string& gameId, const std::string& adsId) {
    engine::Json body = GetRequestBaseData();
    body["get_banner_ads"] = true;
    body["gameId"] = gameId;
    body["adsId"] = adsId;
    return body;
}

std::optional<BannerDataList> GSHelper::ReadAdsReply(const std::string& text) {
    if (text.empty() || text.find("No have function") != std::string::npos || text == "{}") return std::nullopt;
    return BannerDataList::FromJson(text);
}

void GSHelper::RQGetAdsData(const std::string& gameId, const std::string& adsId,
                            std::function<void(std::optional<BannerDataList>)> callback) {
    if (GameConstants::IS_CALL_API <= 0) return;
    GSRestAPI* sender = GSRestAPI::Instance.get();
    if (!sender) {
        GSRestAPI::Create();
        if (callback) callback(std::nullopt);
        return;
    }
    sender->isUseBackupServer = GameConstants::IS_USE_BACKUP_SERVER > 0;
    sender->GetRequest(
        AdsRequest(gameId, adsId),
        [gameId, adsId, callback](const std::string& text) {
            engine::Log::Info("Banner + " + gameId + " - " + adsId + " : " + text);
            if (callback) callback(ReadAdsReply(text));
        },
        [callback] {
            if (callback) callback(std::nullopt);
        },
        GSRestAPI::kBackupObject);
}
