/*
 * Keeps one ApplicationClient across scenes: Awake claims Instance or destroys the newcomer.
 */
#include "foundation/session/application_client.h"

#include "engine/core/world.h"

void ApplicationClient::Awake() {
    if (ApplicationClient* first = Instance.get(); first && first != this) {
        engine::World::Destroy(object());
        return;
    }
    Instance = this;
    object()->DontDestroyOnLoad();
}

void ApplicationClient::OnDestroy() {
    // A duplicate that Awake destroyed comes through here too and must not clear the first one's
    // handle.
    if (Instance.get() == this) Instance.reset();
}

CloudAdsBannerClient& ApplicationClient::AdsBannerClient() {
    if (!adsBannerClient_) adsBannerClient_ = std::make_unique<CloudAdsBannerClient>(this);
    return *adsBannerClient_;
}
