#include "scenes/start_up.h"

#include "services/ads/ads_manager.h"

#include "engine/core/world.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "foundation/session/song_data.h"
#include "play/debug_list.h"
#include "services/banner_ads.h"
#include "services/gs_rest_api.h"
#include "services/remote_config.h"
#include "ui/house_promotions.h"

namespace scenes {

void CreateLongLivedServices() {
    RemoteConfig::CreateInstance();
    // The backend's sender lives for the run, so the first banner slot's request goes out.
    if (!GSRestAPI::Instance) GSRestAPI::Create();
    BannerAds::gameWeekNames = [] {
        LevelController* session = LevelController::ins.get();
        return session ? session->GetListWeekName() : std::vector<std::string>{};
    };
    BannerAds::showAdBanner = [](bool show) {
        if (show) {
            AdsManager::Instance()->showBannerView(false);
        } else {
            AdsManager::Instance()->hideBannerView(true);
        }
    };
    // Ads load from the start, so the first ad a player asks for is ready.
    AdsManager::Instance();
#ifndef NDEBUG
    // The developers' console commands; a release build has neither them nor the console's key.
    DebugList::Instance();
#endif
    if (LevelController::ins && GameStatic::ins) return;
    // A missing or broken catalogue logs its line and leaves the lists empty;
    // the menus then show no weeks rather than failing.
    std::shared_ptr<SongData> catalogue = SongData::Load(kCataloguePath);
    if (!catalogue) catalogue = std::make_shared<SongData>();
    // Our own ads promote our own weeks and modes.
    HousePromotions::Install(*catalogue);
    engine::AwakeBatch batch;
    if (!LevelController::ins) {
        auto* session = engine::Object::Create("LevelController")->AddComponent<LevelController>();
        session->songData = catalogue;
    }
    if (!GameStatic::ins) {
        engine::Object* holder = engine::Object::Create("GameStatic");
        holder->DontDestroyOnLoad();
        holder->AddComponent<GameStatic>()->songData = catalogue;
    }
}

}  // namespace scenes
