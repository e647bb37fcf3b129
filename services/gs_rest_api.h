#pragma once
// The game backend's client. The backend has one function the game uses:
// the server-fed banner list of a slot ("get_banner_ads"). GSRestAPI sends a
// JSON request to the backend's callback endpoint (or GETs its copy on the
// backup server) and hands back the reply text; GSHelper builds the banner
// request and reads the reply.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/resources/resources.h"
#include "services/banner_data.h"
#include "services/http_request_runner.h"

class GSRestAPI : public engine::Component {
public:
    // The most recently created sender.
    static inline engine::Handle<GSRestAPI> Instance;
    static constexpr const char* kBackupObject = "ads_master.json";

    bool isUseBackupServer = false;
    HttpRequestRunner runner;

    // A persistent object carrying a sender.
    static GSRestAPI* Create();

    // Sends `json`; onSuccess gets the reply text, onFailed runs when no good answer came
    // (logged once). With the backup server on and a backup object named, a GET of
    // backup server + "/" + backupObject instead. Nothing is sent while the address is not set.
    void GetRequest(const engine::Json& json, std::function<void(const std::string&)> onSuccess,
                    std::function<void()> onFailed, const std::string& backupObject);

    void Awake() override;
};

class GSHelper {
public:
    static GSHelper& Instance();

    // The start of every request body: an empty object.
    static engine::Json GetRequestBaseData() { return engine::Json::object(); }
    // The banners of a slot; callback gets the list, or nothing (no sender yet, no
    // answer, "No have function", "{}"). Web calls off: no request, no callback.
    void RQGetAdsData(const std::string& gameId, const std::string& adsId,
                      std::function<void(std::optional<BannerDataList>)> callback);
    // The body of the banner request.
    static engine::Json AdsRequest(const std::string& gameId, const std::string& adsId);
    // What a reply holds: nothing for the backend's "nothing" answers and for text that is no list.
    static std::optional<BannerDataList> ReadAdsReply(const std::string& text);
};
