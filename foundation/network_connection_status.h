#pragma once
// Whether the game is online: a one-off check before something that needs
// the network starts, and a background ping that counts failures in a row and
// calls the game offline (and stops) once there are `checkNetworkCount`.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class NetworkConnectionStatus : public engine::Component {
public:
    static inline engine::Handle<NetworkConnectionStatus> ins;
    static constexpr const char* kOfflineLog = "CHECKED NETWORK ERROR :: PING URL ";

    bool isConnected = true;
    // Where the check goes; with none set the game counts as offline.
    std::string checkNetworkURL;
    float checkNetworkTime = 5;  // seconds between pings
    int checkNetworkCount = 3;   // failures in a row that mean offline
    bool activeOnEnable = false;
    float currentTime = 0;
    int numberError = 0;

    // One request to checkNetworkURL; callback(true) when it answers well,
    // callback(false) otherwise. The callback runs once, in a later frame,
    // and leaves isConnected as it is.
    void checkNetwork(std::function<void(bool)> callback);
    // Pinging on or off.
    void SetActive(bool on);
    bool isPinging() const { return isPinging_; }

    void Awake() override { ins = this; }
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PingOnce();
    void OnPinged(bool ok);
    bool isPinging_ = false;
    bool pingInFlight_ = false;
};
