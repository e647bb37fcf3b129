#pragma once
// The banner feed's web client: the feed, and the reports of views and
// clicks, each a task on the host component through the request runner. The
// feed's address and token are settings (FEEDURL, FEEDTOKEN); with web calls
// off or no address nothing is sent and no callback runs.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "services/cloud_ads_banner_collection.h"
#include "services/http_request_runner.h"

struct OnAdsBannerViewedRequest {
    std::string rawBannerIds;  // joined by ","
    engine::Json ToJson() const;
};

struct OnAdsBannerClickedRequest {
    std::string bannerId;
    engine::Json ToJson() const;
};

class CloudAdsBannerClient {
public:
    explicit CloudAdsBannerClient(engine::Component* host) : host_(host) {}
    // The component whose tasks run the client's requests; absent once it is gone.
    engine::Component* host() const { return host_.get(); }

    // onSuccess gets the decoded feed; onFailed runs when no good answer came (logged once).
    void GetBanners(std::function<void(std::unique_ptr<CloudAdsBannerCollection>)> onSuccess,
                    std::function<void()> onFailed);
    void ReportClick(const OnAdsBannerClickedRequest& request);
    void ReportView(const OnAdsBannerViewedRequest& request);

    HttpRequestRunner runner;

private:
    // Sends nothing (false) with web calls off, no address or no host.
    bool Ready(std::string& base) const;
    engine::Handle<engine::Component> host_;
};
