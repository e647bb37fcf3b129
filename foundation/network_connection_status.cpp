#include "foundation/network_connection_status.h"

#include "engine/log/log.h"
#include "engine/web/web.h"

void NetworkConnectionStatus::checkNetwork(std::function<void(bool)> callback) {
    if (!callback) return;
    if (checkNetworkURL.empty()) engine::Log::Warning("No network check address is set");
    // An empty address is refused by the web module, which still answers in a later frame.
    engine::WebRequestPtr request = engine::Web::Get(checkNetworkURL);
    request->onDone = [callback = std::move(callback)](const engine::WebResponse& response) {
        callback(response.ok());
    };
}

void NetworkConnectionStatus::OnDestroy() {
    if (ins.get() == this) ins.reset();
}
