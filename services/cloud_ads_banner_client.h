#pragma once
// The banner feed's web client. Stand-in: it knows the component that will
// run its requests; the requests come with the feed.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class CloudAdsBannerClient {
public:
    explicit CloudAdsBannerClient(engine::Component* host) : host_(host) {}
    // The component whose tasks run the client's requests; absent once it is gone.
    engine::Component* host() const { return host_.get(); }

private:
    engine::Handle<engine::Component> host_;
};
