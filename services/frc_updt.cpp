#include "services/frc_updt.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/services/native_services.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/game_constants.h"
#include "services/game_event_tracker.h"
#include "services/i_banner_ads_event.h"
#include "services/online_settings.h"

void FrcUpdt::Awake() {
    if (GameConstants::IS_CALL_API <= 0 || live.get()) return;
    live = this;
    // Always the backend itself: the backup copy may be stale.
    const std::string address = OnlineSettings::BackendCallbackUrl();
    if (!OnlineSettings::Configured(address)) return;
    engine::WebRequestOptions options;
    options.method = "POST";
    options.url = address;
    options.body = GSHelper::AdsRequest(OnlineSettings::GameId(), kSlotId).dump();
    options.headers = {{"Content-Type", "application/json;charset=utf-8"}};
    // The task goes with this component: a reply after the scene ended finds nothing to build on.
    StartTask(runner.Send(std::move(options), [this](const HttpResult& result) {
        if (const auto* ok = std::get_if<HttpOkResult>(&result)) {
            OnReply(ok->bytes);
        } else {
            engine::Log::Warning("Error While Sending: " + std::get<HttpErrorResult>(result).Message);
        }
    }));
}

void FrcUpdt::OnReply(const std::string& text) {
    const std::optional<BannerDataList> reply = GSHelper::ReadAdsReply(text);
    if (!reply) return;
    if (reply->list) listBanner = *reply->list;
    if (!isActiveAndEnabled() || listBanner.empty() || shown) return;
    const std::string gameId = OnlineSettings::GameId();
    for (const BannerData& entry : listBanner) {
        if (entry.gameId == gameId && entry.adsId == kSlotId) {
            BuildScreen(entry);
            return;
        }
    }
}

void FrcUpdt::BuildScreen(const BannerData& entry) {
    using engine::RectTransform;
    url = entry.url;
    RectTransform::Of(object());
    engine::Canvas* canvas = object()->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 100;
    canvas->scaleMode = engine::Canvas::ScaleMode::ScaleWithScreenSize;

    RectTransform* cover = RectTransform::Create("Cover", object());
    cover->sizeDelta = {2000, 2000};
    auto* black = cover->object()->AddComponent<engine::Image>();
    black->color = engine::Color(0, 0, 0, 1);
    auto* button = cover->object()->AddComponent<engine::Button>();
    const std::string link = entry.url, adsId = entry.adsId;
    button->onClick.AddListener([link, adsId] {
        engine::NativeServices::Get().OpenUrl(link);
        GameEventTracker::Instance().bannerAdsEvent->OnBannerClicked(adsId);
    });

    RectTransform* label = RectTransform::Create("Text", cover->object());
    label->sizeDelta = {500, 100};
    auto* text = label->object()->AddComponent<engine::Text>();
    text->text = kNotice;
    text->alignment = engine::Alignment::Center;
    text->fontSize = 32;
    text->color = engine::Color(1, 1, 1, 1);
    text->raycastTarget = false;
    shown = true;
    engine::Log::Info("Forced update: " + link);
}
