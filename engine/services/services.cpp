#include "engine/services/services.h"

#include "engine/app/application.h"
#include "engine/render/render_system.h"
#include "engine/services/ad_network.h"
#include "engine/services/analytics_sink.h"
#include "engine/services/asset_pack_delivery.h"
#include "engine/services/console.h"
#include "engine/services/game_services.h"
#include "engine/services/haptics.h"
#include "engine/services/native_services.h"
#include "engine/services/overlay_text.h"
#include "engine/services/remote_config_source.h"
#include "engine/services/video_decoder.h"
#include "engine/services/video_player.h"

namespace engine {

void Services::Install() {
    Application::AddSystem(Phase::EarlyUpdate, [] { Update(); });
    Application::AddEventHandler([](const SDL_Event& e) {
        // An ad over the game takes its input before the console would.
        if (AdNetwork* ads = AdNetwork::Current()) ads->HandleEvent(e);
        if (AdNetwork* ads = AdNetwork::Fallback()) ads->HandleEvent(e);
        if (AssetPackDelivery* packs = AssetPackDelivery::Current()) packs->HandleEvent(e);
        Console::HandleEvent(e);
    });
    RenderSystem::AddPass(RenderSystem::kOverlayOrder, [] {
        if (AdNetwork* ads = AdNetwork::Current()) ads->Draw();
        if (AdNetwork* ads = AdNetwork::Fallback()) ads->Draw();
        if (AssetPackDelivery* packs = AssetPackDelivery::Current()) packs->Draw();
    });
    // The console sits over everything, ads too.
    RenderSystem::AddPass(RenderSystem::kOverlayOrder + 10, [] { Console::Draw(); });
}

void Services::Update() {
    // Only what is in use: asking would make a stand-in nobody wanted.
    if (AdNetwork* s = AdNetwork::Current()) s->Update();
    if (AdNetwork* s = AdNetwork::Fallback()) s->Update();
    if (RemoteConfigSource* s = RemoteConfigSource::Current()) s->Update();
    if (AssetPackDelivery* s = AssetPackDelivery::Current()) s->Update();
    if (GameServices* s = GameServices::Current()) s->Update();
    if (VideoPlayer* s = VideoPlayer::Current()) s->Update();
}

void Services::Shutdown() {
    if (AnalyticsSink* s = AnalyticsSink::Current()) s->Flush();
    AdNetwork::Set(nullptr);
    AdNetwork::SetFallback(nullptr);
    AnalyticsSink::Set(nullptr);
    RemoteConfigSource::Set(nullptr);
    AssetPackDelivery::Set(nullptr);
    NativeServices::Set(nullptr);
    Haptics::Set(nullptr);
    GameServices::Set(nullptr);
    VideoPlayer::Set(nullptr);
    VideoDecoder::Set(nullptr);
    Console::Reset();
    OverlayText::Shutdown();
}

}  // namespace engine
