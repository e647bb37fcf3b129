/*
 * Keeps one subscriber function and hands listeners on to it.
 */
#include "foundation/remote_config_access.h"

#include <utility>

namespace {
RemoteConfigAccess::Subscriber& TheSubscriber() {
    static RemoteConfigAccess::Subscriber subscriber;
    return subscriber;
}
}  // namespace

void RemoteConfigAccess::Install(Subscriber subscriber) { TheSubscriber() = std::move(subscriber); }

bool RemoteConfigAccess::SubscribeLoaded(std::function<void()> onLoaded) {
    // Calling an empty std::function throws, hence the test; a refused listener is not queued.
    return TheSubscriber() && TheSubscriber()(std::move(onLoaded));
}
