#pragma once
// Asks the network whether the game is online before something that needs it
// starts. Stand-in: the one-off check; the background pinging comes later.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class NetworkConnectionStatus : public engine::Component {
public:
    static inline engine::Handle<NetworkConnectionStatus> ins;

    // Where the check goes; with none set the game counts as offline.
    std::string checkNetworkURL;

    // One request to checkNetworkURL; callback(true) when it answers well,
    // callback(false) otherwise. The callback runs once, in a later frame.
    void checkNetwork(std::function<void(bool)> callback);

    void Awake() override { ins = this; }
    void OnDestroy() override;
};
