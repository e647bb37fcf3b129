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

namespace {

bool CoversTheGame() {
    const AdNetwork* first = AdNetwork::Current();
    const AdNetwork* second = AdNetwork::Fallback();
    return (first && first->isShowing()) || (second && second->isShowing()) || Console::isOpen();
}

// What starts something in the game; releases still pass, so nothing stays held.
bool IsPress(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
            return true;
        default:
            return false;
    }
}

}  // namespace

void Services::Install() {
    Application::AddSystem(Phase::EarlyUpdate, [] { Update(); });
    Application::AddEventFilter([](const SDL_Event& e) {
        // An ad over the game takes its input before the console would. What either
        // covers is theirs: the Escape that closes one, or a click on an ad's panel,
        // must not also reach the game below.
        const bool covered = CoversTheGame();
        if (AdNetwork* ads = AdNetwork::Current()) ads->HandleEvent(e);
        if (AdNetwork* ads = AdNetwork::Fallback()) ads->HandleEvent(e);
        if (AssetPackDelivery* packs = AssetPackDelivery::Current()) packs->HandleEvent(e);
        Console::HandleEvent(e);
        return (covered || CoversTheGame()) && IsPress(e);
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
