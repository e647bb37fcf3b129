/*
 * Asks a configured address whether the network answers, once for a caller or repeatedly on a
 * timer. While pinging is on, Update gathers frame time and starts PingOnce, whose answer goes to
 * OnPinged to keep the failure streak. The one-off check shares only the address with this and
 * reports solely to its callback.
 */
#include "foundation/network_connection_status.h"

#include "engine/log/log.h"
#include "engine/time/time.h"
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

void NetworkConnectionStatus::OnEnable() {
    if (activeOnEnable) SetActive(true);
}

void NetworkConnectionStatus::SetActive(bool on) {
    isPinging_ = on;
    if (on) currentTime = 0;
}

void NetworkConnectionStatus::Update() {
    if (!isPinging_) return;
    currentTime += engine::Time::deltaTime();
    if (currentTime > checkNetworkTime) {
        currentTime = 0;
        PingOnce();
    }
}

void NetworkConnectionStatus::PingOnce() {
    // A slow answer is not asked for twice.
    if (pingInFlight_) return;
    pingInFlight_ = true;
    // The component may be destroyed before the answer comes, so the callback holds a handle and
    // does nothing once that is empty.
    engine::Handle<NetworkConnectionStatus> self(this);
    engine::WebRequestPtr request = engine::Web::Get(checkNetworkURL);
    request->onDone = [self](const engine::WebResponse& response) {
        if (NetworkConnectionStatus* status = self.get()) status->OnPinged(response.ok());
    };
}

void NetworkConnectionStatus::OnPinged(bool ok) {
    pingInFlight_ = false;
    // With a limit of 3, two failures in a row still count as connected and the third means
    // offline; one success restarts the count.
    numberError = ok ? 0 : numberError + 1;
    if (numberError < checkNetworkCount) {
        isConnected = true;
        return;
    }
    isConnected = false;
    engine::Log::Info(std::string(kOfflineLog) + checkNetworkURL);
    isPinging_ = false;
}

void NetworkConnectionStatus::OnDestroy() {
    // Another instance may have taken over ins in its Awake, and must keep it.
    if (ins.get() == this) ins.reset();
}
