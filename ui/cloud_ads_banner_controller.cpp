/*
 * Feeds the promotional banners. Update waits for the remote values, takes the collection from the
 * cache or, once that has expired, from the service, and offers one entry to each of three cards.
 * A card shows its words at once while an ImageLoader fetches each picture. A click is recorded in
 * the cache store, and Clicked hands that record to the next choice of banners. Create builds the
 * cards hidden, together with a separate slot run by BannerAds.
 */
#include "ui/cloud_ads_banner_controller.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/services/native_services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/game_asset_manager.h"
#include "foundation/game_constants.h"
#include "foundation/session/application_client.h"
#include "foundation/session/storage_registry.h"
#include "services/banner_ads.h"
#include "services/cloud_ads_banner_collection.h"
#include "services/game_event_tracker.h"
#include "services/i_banner_ads_event.h"
#include "services/remote_config.h"
#include "ui/kit/screen_style.h"

namespace {

CloudAdsBannerClient* Client() {
    ApplicationClient* app = ApplicationClient::Instance.get();
    // Makes the application client when no instance exists yet, so callers need not check for one.
    if (!app) app = engine::Object::Create("ApplicationClient")->AddComponent<ApplicationClient>();
    return &app->AdsBannerClient();
}

bool Clicked(const std::string& id) { return StorageRegistry::Instance().AdsBannerCacheStore().IsClicked(id); }

}  // namespace

void ImageLoader::LoadFromUrlWithoutCache(const std::string& url) {
    runner.maxBytes = 8 * 1024 * 1024;
    engine::Handle<ImageLoader> self = this;
    StartTask(runner.Get(url, {}, std::nullopt, [self, url](const HttpResult& result) {
        // The answer can come after the loader has gone, so it is reached through the handle and
        // the result is dropped if it is null.
        ImageLoader* loader = self.get();
        if (!loader) return;
        // Stays empty both on an HTTP error and when the bytes do not decode to a picture, so one
        // branch below hides the object for either failure.
        engine::SpritePtr sprite;
        if (const auto* ok = std::get_if<HttpOkResult>(&result)) {
            sprite = GameAssetManager::GenerateSpriteFromRawImage({ok->bytes.begin(), ok->bytes.end()});
            if (!sprite) engine::Log::Error("Download " + url + ": not a picture");
        } else {
            engine::Log::Error(std::get<HttpErrorResult>(result).Message);
        }
        if (!sprite) {
            loader->object()->SetActive(false);
            return;
        }
        engine::Log::Info("Download " + url + " succes");
        loader->object()->SetActive(true);
        if (engine::Image* image = loader->rawImage.get()) {
            image->SetSprite(sprite);
            // MakeCard leaves the image at alpha 0; opaque white shows the sprite in its own
            // colours.
            image->color = engine::Color(1, 1, 1, 1);
        }
    }));
}

void CloudAdsBannerItemController::Show(std::unique_ptr<CloudAdsBanner> shown) {
    if (!shown) return;
    engine::Log::Info("SHOW Banner: " + shown->ToJson().dump());
    // The item owns the banner from here on, because OnClick needs its ids and game address later.
    banner = std::move(shown);
    if (engine::Text* t = content.get()) t->text = banner->Content;
    object()->SetActive(true);
    // Once visible (its children too), the pictures come.
    if (loaded_) return;
    // Raised before the requests, so showing the item again does not download the pictures a
    // second time.
    loaded_ = true;
    if (ImageLoader* icon = iconLoader.get(); icon && !banner->IconUrl.empty())
        icon->LoadFromUrlWithoutCache(banner->IconUrl);
    if (ImageLoader* bg = backgroundLoader.get(); bg && banner->HasBackground())
        bg->LoadFromUrlWithoutCache(banner->BackgroundUrl);
}

void CloudAdsBannerItemController::OnClick() {
    if (!banner) return;
    // Recorded first, so the click is stored before OpenUrl can take the player out of the app.
    StorageRegistry::Instance().AdsBannerCacheStore().MarkClicked(banner->Id);
    Client()->ReportClick({banner->Id});
    engine::NativeServices::Get().OpenUrl(banner->GameUrl);
    GameEventTracker::Instance().bannerAdsEvent->OnBannerClicked(banner->AdsId);
    // Clicked banners are never shown again.
    object()->SetActive(false);
}

void CloudAdsBannerController::Update() {
    if (started) return;
    RemoteConfig* rc = RemoteConfig::ins.get();
    if (!rc || !rc->isLoad) return;
    // Raised before the switches are checked, so the decision is made once, even when it is to
    // show nothing.
    started = true;
    // Goes on only with a source below 1 and both switches above 0: source 0 with both at 1
    // continues, source 1 stops here.
    if (GameConstants::PROMO_BANNER_SOURCE >= 1 || GameConstants::IS_SHOW_PROMO_BANNER <= 0 ||
        GameConstants::IS_CALL_API <= 0)
        return;
    std::unique_ptr<CloudAdsBannerCollection> cached = StorageRegistry::Instance().AdsBannerCacheStore().LoadCollection();
    if (cached->Expired()) {
        engine::Handle<CloudAdsBannerController> self = this;
        Client()->GetBanners(
            [self](std::unique_ptr<CloudAdsBannerCollection> fresh) {
                // Showing needs the controller, saving does not: an answer that comes after the
                // screen has gone still fills the cache for the next start.
                if (CloudAdsBannerController* c = self.get()) c->OnGotBannersSuccessfully(*fresh);
                StorageRegistry::Instance().AdsBannerCacheStore().SaveCollection(*fresh);
            },
            [] { engine::Log::Error("Could not get banner"); });
        return;
    }
    engine::Log::Info("LOAD BANNER FROM CACHE: " + cached->ToJsonObject().dump());
    OnGotBannersSuccessfully(*cached);
}

void CloudAdsBannerController::OnGotBannersSuccessfully(const CloudAdsBannerCollection& collection) {
    engine::Log::Info(collection.ToJsonObject().dump());
    std::unique_ptr<CloudAdsBanner> chosen[] = {collection.GetBanner<HomeFullScreenAdsBanner>(Clicked),
                                                collection.GetBanner<HomeAdsBanner>(Clicked),
                                                collection.GetBanner<SupportAdsBanner>(Clicked)};
    // Matched to chosen by index, so both arrays must keep the same order: full screen, home,
    // support.
    CloudAdsBannerItemController* views[] = {fullScreenAdsBanner.get(), homeAdsBanner.get(), supportAdsBanner.get()};
    std::string ids;
    for (size_t i = 0; i < 3; ++i) {
        // An entry without an id is neither shown nor reported. Ids a, none and c give the list
        // a,c with no stray comma.
        if (chosen[i]->Id.empty()) continue;
        if (!ids.empty()) ids += ",";
        // Has to be read before the move below, which leaves chosen[i] null.
        ids += chosen[i]->Id;
        if (views[i] && !dynamic_cast<EmptyBanner*>(chosen[i].get())) views[i]->Show(std::move(chosen[i]));
    }
    if (!ids.empty()) Client()->ReportView({ids});
}

namespace {

// A hidden banner card: a panel with a background picture, an icon, its words, and on the
// big one a close button.
struct Card {
    engine::RectTransform* rect = nullptr;
    ImageLoader* icon = nullptr;
    ImageLoader* background = nullptr;
    engine::Text* text = nullptr;
    engine::Button* button = nullptr;
    engine::Button* close = nullptr;
};

Card MakeCard(engine::Object* parent, const char* name, engine::Vec2 at, engine::Vec2 size, int fontSize, bool big) {
    using engine::RectTransform;
    Card c;
    c.rect = ScreenStyle::Place(parent, name, {0.5f, 0}, at, size);
    ScreenStyle::Panel(c.rect->object(), ScreenStyle::kInk);
    auto loader = [&](const char* n, engine::Vec2 a, engine::Vec2 s) {
        RectTransform* r = RectTransform::Create(n, c.rect->object());
        r->anchorMin = r->anchorMax = a;
        r->sizeDelta = s;
        auto* image = r->object()->AddComponent<engine::Image>();
        // The picture lies over the card's button, so it must not catch the clicks meant for it.
        image->raycastTarget = false;
        image->color = engine::Color(1, 1, 1, 0);  // clear until its picture comes
        auto* l = r->object()->AddComponent<ImageLoader>();
        l->rawImage = image;
        return l;
    };
    // Leaves a rim of 4 on each side: a card of 500 by 68 gets a background of 492 by 60.
    c.background = loader("Background", {0.5f, 0.5f}, {size.x - 8, size.y - 8});
    // Taken from the shorter side so the square icon fits: 440 by 640 gives 242 on the big card,
    // 500 by 68 gives 54.4 on a small one.
    const float iconSize = std::min(size.x, size.y) * (big ? 0.55f : 0.8f);
    c.icon = loader("Icon", big ? engine::Vec2{0.5f, 0.4f} : engine::Vec2{0.12f, 0.5f}, {iconSize, iconSize});
    c.text = ScreenStyle::Label(c.rect->object(), "Content", "", fontSize, engine::Color(1, 1, 1, 1));
    RectTransform* textRect = RectTransform::Of(c.text->object());
    textRect->anchorMin = big ? engine::Vec2{0, 0.75f} : engine::Vec2{0.25f, 0};
    textRect->anchorMax = big ? engine::Vec2{1, 0.95f} : engine::Vec2{1, 1};
    // With no size of its own, the text fills exactly the area between its anchors: on the big
    // card a strip 128 high out of 640, on a small one of width 500 everything from 125 across.
    textRect->sizeDelta = {0, 0};
    c.text->raycastTarget = false;
    c.button = c.rect->object()->AddComponent<engine::Button>();
    if (big) {
        c.close = ScreenStyle::PillButton(c.rect->object(), "Close", {1, 0}, {-36, 36}, {56, 48}, "X",
                                          ScreenStyle::kViolet, 24);
        engine::Object* card = c.rect->object();
        c.close->onClick.AddSceneListener([card] { card->SetActive(false); });
    }
    // Hidden only after all the parts are in place; whoever fills the card switches it on.
    c.rect->object()->SetActive(false);
    return c;
}

}  // namespace

CloudAdsBannerController* CloudAdsBannerController::Create(engine::Object* root) {
    // Pairs a card with the item that fills it. The item sits on the card's own object, so when it
    // switches its object on or off the whole card follows.
    auto slot = [&](const char* name, engine::Vec2 at, engine::Vec2 size, int fontSize, bool big) {
        Card c = MakeCard(root, name, at, size, fontSize, big);
        auto* item = c.rect->object()->AddComponent<CloudAdsBannerItemController>();
        c.button->onClick.AddSceneListener([item] { item->OnClick(); });
        item->iconLoader = c.icon;
        item->backgroundLoader = c.background;
        item->content = c.text;
        return item;
    };
    // The server-fed full-screen slot, used instead of the feed when the remote value says so;
    // the slot itself stays active so it starts with the scene, its card shows with an entry.
    engine::RectTransform* holder = engine::RectTransform::Create("ServerBannerSlot", root);
    holder->Stretch();
    Card card = MakeCard(holder->object(), "ServerFullscreenBanner", {0, 480}, {440, 640}, 28, true);
    auto* server = holder->object()->AddComponent<BannerAds>();
    server->id = BannerAds::kHomeFullScreen;
    server->isLoadFromServer = true;
    server->gShow = card.rect->object();
    server->image = card.icon->rawImage;
    server->imageBg = card.background->rawImage;
    server->text = card.text;
    // No ImageLoader download is started for this card, so the pictures MakeCard left clear are
    // made opaque here.
    server->image.get()->color = server->imageBg.get()->color = engine::Color(1, 1, 1, 1);
    server->imageBg.get()->object()->SetActive(false);
    card.button->onClick.AddSceneListener([server] { server->OnClick(); });
    card.close->onClick.AddSceneListener([server] { server->Close(); });

    // A slot left empty here would be passed over when the banners are handed out.
    auto* controller = root->AddComponent<CloudAdsBannerController>();
    controller->homeAdsBanner = slot("HomeAdsBanner", {0, 132}, {500, 68}, 22, false);
    controller->supportAdsBanner = slot("SupportAdsBanner", {0, 200}, {420, 48}, 18, false);
    controller->fullScreenAdsBanner = slot("FullscreenAdsBanner", {0, 480}, {440, 640}, 28, true);
    return controller;
}
