#pragma once
// How the session holder hears that remote values have loaded. The remote
// configuration service installs its subscriber here when it comes up; until
// then there is no service and nobody is told.
#include <functional>

class RemoteConfigAccess {
public:
    // Adds a listener to the service's configuration-loaded event; false when there is no service.
    using Subscriber = std::function<bool(std::function<void()> onLoaded)>;

    static void Install(Subscriber subscriber);
    static bool SubscribeLoaded(std::function<void()> onLoaded);
};
