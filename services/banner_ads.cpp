/*
 * Takes a slot from the shared entry list to pictures and text on screen. OnEnable starts the
 * request, and Keep puts the answer in the static listBanner. Update polls for that list each
 * frame, chooses this slot's entry and passes it to SetData, which gets the pictures through
 * ImageDownloader. OnClick opens the stored link, tells the event tracker and starts a dated hit
 * report. The list and the run flags are static, so one slot's request serves the others, while
 * handled belongs to one slot and ends its polling.
 */
#include "services/banner_ads.h"

#include <algorithm>
#include <ctime>
#include <memory>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/services/native_services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/game_constants.h"
#include "services/game_event_tracker.h"
#include "services/gs_rest_api.h"
#include "services/i_banner_ads_event.h"
#include "services/image_downloader.h"
#include "services/online_settings.h"
#include "services/remote_config.h"

namespace {

// The lambda takes unsigned char because std::tolower is undefined for the negative values a plain
// char can hold.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

struct Day {
    int year = 0, month = 0, day = 0;
};

// The device's local date.
Day Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 125 and 2 become 2025 and 3.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// The time service's date when it gave one; the day stays as it was otherwise.
void ReadDay(const HttpResult& result, Day& day) {
    const auto* ok = std::get_if<HttpOkResult>(&result);
    // Parsing here does not throw: a malformed body gives a value that is no object, so it ends in
    // the same warning as a failed request.
    const engine::Json j = ok ? engine::Json::parse(ok->bytes, nullptr, false) : engine::Json();
    if (!j.is_object() || !j.contains("year") || !j["year"].is_number_integer()) {
        engine::Log::Warning("Time service: no date, the device's is used");
        return;
    }
    day.year = j.value("year", day.year);
    day.month = j.value("month", day.month);
    day.day = j.value("day", day.day);
}

// An absent or empty list is not stored, so listBanner stays unset and the slots keep waiting
// instead of marking themselves handled.
void Keep(std::optional<BannerDataList> list) {
    if (list && list->list && !list->list->empty()) BannerAds::listBanner = *list->list;
}

}  // namespace

void BannerAds::ResetRun() {
    listBanner.reset();
    listWeekBanner.clear();
    requested = false;
    homeFullScreenShown = false;
}

std::optional<BannerData> BannerAds::ChooseEntry(const std::vector<BannerData>& list, const std::string& gameId,
                                                 const std::string& slotId) {
    // Separate passes make the order of preference stronger than the order of the list: with an
    // "Android" entry for the slot first and this game's entry second, the second one wins.
    for (const BannerData& e : list)
        if (e.gameId == gameId && e.adsId == slotId) return e;
    // The slot "result-week5" matches an entry whose week is "Week5"; that entry's gameId and
    // adsId are not looked at.
    const std::string lowered = Lower(slotId);
    for (const BannerData& e : list)
        if (Lower("result-" + e.week) == lowered) return e;
    for (const BannerData& e : list)
        if (e.gameId == "Android" && e.adsId == slotId) return e;
    return std::nullopt;
}

std::vector<BannerData> BannerAds::WeekBanners(const std::vector<BannerData>& list,
                                               const std::vector<std::string>& gameWeeks) {
    std::vector<BannerData> out;
    for (const BannerData& e : list) {
        // This is a substring test, so both "Android" and a package id ending in ".Android" pass.
        if (e.week.empty() || Lower(e.gameId).find("android") == std::string::npos) continue;
        if (std::find(gameWeeks.begin(), gameWeeks.end(), e.week) != gameWeeks.end()) continue;
        // Weeks compare exactly, case included. Entries for weeks A, B, A give A, B in list order.
        if (std::any_of(out.begin(), out.end(), [&](const BannerData& w) { return w.week == e.week; })) continue;
        out.push_back(e);
    }
    return out;
}

void BannerAds::OnEnable() {
    if (enabledOnce_) return;
    // Set before the conditions below, so a slot checks them once; enabling it again later does
    // not ask again. It can still use a list that another slot obtained.
    enabledOnce_ = true;
    RemoteConfig* rc = RemoteConfig::ins.get();
    if (GameConstants::PROMO_BANNER_SOURCE == 0 || !rc || !rc->isLoad || !isLoadFromServer ||
        GameConstants::IS_SHOW_PROMO_BANNER <= 0)
        return;
    if (!requested) {
        if (GameConstants::IS_GET_BANNER_FROM_REMOTE_CONFIG > 0 && GameConstants::IS_CALL_API > 0) {
            // Our remote configuration has answered already (isLoad): its "banner" value is the list.
            const std::string value = RemoteConfig::GetRemoteString("banner", "{}");
            engine::Log::Info(value);
            Keep(BannerDataList::FromJson(value));
        } else {
            // Keep touches only static data, so an answer that comes after this slot is gone still
            // has a valid place to go.
            GSHelper::Instance().RQGetAdsData(OnlineSettings::GameId(), id, Keep);
        }
    }
    // Set whatever the source gave, so a failed or empty answer is not asked for again until
    // ResetRun.
    requested = true;
}

void BannerAds::Update() {
    if (handled || !listBanner) return;
    // Marked before the choice, so a slot that finds no entry is finished too and does not search
    // again each frame.
    handled = true;
    // Filled before this slot's own entry is looked up, so the week banners are there even when
    // the slot gets nothing.
    listWeekBanner = WeekBanners(*listBanner, gameWeekNames ? gameWeekNames() : std::vector<std::string>{});
    if (listBanner->empty()) return;
    const std::optional<BannerData> entry = ChooseEntry(*listBanner, OnlineSettings::GameId(), id);
    if (!entry) {
        if (engine::Object* shown = gShow.get()) shown->SetActive(false);
        return;
    }
    if (id == kHomeFullScreen) {
        // The flag is static and outlives the component, so another home slot in the same run
        // stops here and leaves the ad network's banner alone. It is set only once an entry was
        // found, so a list without one does not use up the showing.
        if (homeFullScreenShown) return;
        if (showAdBanner) showAdBanner(false);
        homeFullScreenShown = true;
    }
    if (engine::Object* shown = gShow.get()) shown->SetActive(true);
    SetData(*entry);
}

void BannerAds::LoadPicture(const std::string& pictureUrl, const std::string& name, engine::Handle<engine::Image> into,
                            bool show) {
    const std::string urlKey = "BannerPictureUrl_" + name;
    // Captures a handle and copies, not this: a download may finish after the slot or its image is
    // gone, and then the null check ends it.
    auto place = [into, name, show] {
        engine::Image* target = into.get();
        engine::SpritePtr sprite = ImageDownloader::loadSprite(name);
        if (!target || !sprite) return;
        target->SetSprite(sprite);
        // Alpha rises together with the sprite, so an image laid out transparent appears only once
        // it has a picture.
        target->color.a = 1;
        if (show) target->object()->SetActive(true);
    };
    // Fetched once: the same address again reads the stored picture.
    if (engine::Prefs::GetString(urlKey) == pictureUrl && ImageDownloader::isFileExist(name)) {
        place();
        return;
    }
    ImageDownloader::download(pictureUrl, name, "image", [urlKey, pictureUrl, place](bool ok) {
        if (!ok) return;
        // The address is remembered only after a successful download, so a failed one is fetched
        // again next time.
        engine::Prefs::SetString(urlKey, pictureUrl);
        place();
    });
}

void BannerAds::SetData(const BannerData& entry) {
    data = entry;
    url = entry.url;
    // The slot's id names its files; an id that is no plain name fetches nothing.
    const bool named = engine::Resources::IsValidId(id) && id.find('/') == std::string::npos;
    if (named && !entry.imageUrl.empty()) LoadPicture(entry.imageUrl, id, image, false);
    // The "bg" suffix keeps the two pictures in separate files and under separate preference keys:
    // slot "support" uses "support" and "supportbg". Only the background's object is also switched
    // on when its picture arrives.
    if (named && !entry.bgUrl.empty()) LoadPicture(entry.bgUrl, id + "bg", imageBg, true);
    if (engine::Text* t = text.get()) t->text = entry.text;
    // Update has set this already; a direct call to SetData needs it, or a later list would
    // replace the entry given here.
    handled = true;
}

void BannerAds::OnClick() {
    engine::NativeServices::Get().OpenUrl(url);
    GameEventTracker::Instance().bannerAdsEvent->OnBannerClicked(id);
    StartTask(ReportHit());
}

engine::Task BannerAds::ReportHit() {
    const std::string timeBase = OnlineSettings::Get(OnlineSettings::kTimeUrl);
    const std::string hitBase = OnlineSettings::Get(OnlineSettings::kHitUrl);
    // Starts as the device's date and keeps it when the time service is not configured or gives no
    // date. Shared ownership keeps it valid for the callback even if this coroutine is destroyed
    // first.
    auto date = std::make_shared<Day>(Today());
    if (OnlineSettings::Configured(timeBase)) {
        HttpPairs zone;
        zone.emplace_back(std::string("timeZone"), std::string("Europe/Amsterdam"));
        engine::Task ask = runner.Get(timeBase + "/api/Time/current/zone", HttpPairs(), std::move(zone),
                                      [date](const HttpResult& result) { ReadDay(result, *date); });
        // The report waits here because the date is part of its address. Month and day are not
        // padded, so 7 March ends in "-3-7".
        co_await std::move(ask);
    }
    if (!OnlineSettings::Configured(hitBase)) co_return;
    // Sent without waiting for the answer.
    StartTask(runner.Get(hitBase + "/hit/Tarvex/" + id + "-" + std::to_string(date->year) + "-" +
                             std::to_string(date->month) + "-" + std::to_string(date->day),
                         {}, std::nullopt, nullptr));
}

void BannerAds::Close() {
    // Before handled is set this slot has not hidden the ad network's banner, so there is nothing
    // to bring back.
    if (handled && id == kHomeFullScreen && showAdBanner) showAdBanner(true);
}
