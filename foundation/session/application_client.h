#pragma once
// The long-lived host of the game's web clients: one per run, kept across
// scene loads; a copy in a later scene removes itself.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "services/cloud_ads_banner_client.h"

class ApplicationClient : public engine::Component {
public:
    static inline engine::Handle<ApplicationClient> Instance;

    void Awake() override;
    void OnDestroy() override;
    // Made on first use with this component running its requests.
    CloudAdsBannerClient& AdsBannerClient();

private:
    std::unique_ptr<CloudAdsBannerClient> adsBannerClient_;
};
