#pragma once
// The banner feed on screen: once per scene the controller uses the cached
// feed while it is under a day old, else fetches a new one (and caches it only
// then), picks a banner for each of the three slots and reports the views;
// each slot shows its banner's text and pictures and, on a click, marks it
// clicked for good, reports the click and opens its link.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "services/cloud_ads_banner.h"
#include "services/http_request_runner.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class CloudAdsBannerCollection;

// Downloads a picture into its image; the picture's object is hidden when the download fails.
class ImageLoader : public engine::Component {
public:
    engine::Handle<engine::Image> rawImage;
    HttpRequestRunner runner;
    void LoadFromUrlWithoutCache(const std::string& url);
};

class CloudAdsBannerItemController : public engine::Component {
public:
    engine::Handle<ImageLoader> iconLoader;
    engine::Handle<ImageLoader> backgroundLoader;
    engine::Handle<engine::Text> content;
    std::unique_ptr<CloudAdsBanner> banner;

    void Show(std::unique_ptr<CloudAdsBanner> shown);
    void OnClick();

private:
    bool loaded_ = false;
};

class CloudAdsBannerController : public engine::Component {
public:
    engine::Handle<CloudAdsBannerItemController> fullScreenAdsBanner;
    engine::Handle<CloudAdsBannerItemController> homeAdsBanner;
    engine::Handle<CloudAdsBannerItemController> supportAdsBanner;
    bool started = false;

    void Update() override;
    void OnGotBannersSuccessfully(const CloudAdsBannerCollection& collection);

    // The three slots, hidden, on the home screen's root.
    static CloudAdsBannerController* Create(engine::Object* root);
};
