#include "engine/anim/animator.h"
#include "engine/anim/sprite_resolver.h"
#include "engine/app/application.h"
#include "engine/audio/background_music.h"
#include "engine/audio/mixer.h"
#include "engine/audio/song_player.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/prefs/prefs.h"
#include "engine/render/graphics.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/world_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/services.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_system.h"
#include "engine/web/web.h"

namespace engine {

// Each engine module hooks itself in here.
void InstallEngineModules(const AppConfig& config) {
    // Resources: cached things go with the scene that loaded them.
    SceneManager::OnSceneUnloaded([](const std::string&) { Resources::ReleaseScene(World::activeSceneId()); });

    // Render: a window, an offscreen surface when a headless run wants a screenshot, or nothing.
    if (!config.headless) {
        if (!Graphics::InitWindow(config.title, config.width, config.height)) Graphics::InitNull(config.width, config.height);
    } else if (!config.screenshot.empty()) {
        if (!Graphics::InitSurface(config.width, config.height)) Graphics::InitNull(config.width, config.height);
    } else {
        Graphics::InitNull(config.width, config.height);
    }
    if (!config.screenshot.empty()) {
        const std::string path = config.screenshot;
        Application::AddSystem(Phase::LateUpdate, [path] {
            if (Application::isLastFrame()) Graphics::CaptureAtEndOfFrame(path);
        });
    }
    Application::AddSystem(Phase::Render, [] { RenderSystem::RenderFrame(); });
    // Render: cameras draw sprites, quads and particles in the world pass.
    WorldRenderer::Install();

    // Prefs: the store in the data folder, saved when the game may be killed unseen (and closed, saving, at quit).
    Prefs::Open(Application::dataPath() + "/prefs.sqlite");
    Application::AddFocusHandler([](bool focused) {
        if (!focused) Prefs::Save();
    });

    // Web: transfers advance once a frame, before the game looks at them.
    Application::AddSystem(Phase::EarlyUpdate, [] { Web::Poll(); });

    // Services: ads, analytics, remote config, asset packs, native stand-ins and the console.
    Services::Install();

    // Audio: our mixer on one device (none headless: the frame loop drives it); it falls silent without focus.
    Mixer::Init(config.headless);
    Application::AddSystem(Phase::EarlyUpdate, [] {
        Mixer::Update();
        SongPlayer::DispatchEnds();
    });
    Application::AddFocusHandler([](bool focused) { Mixer::SetPaused(!focused); });

    // Tween: every tween steps once a frame, after components' Update and tasks.
    Application::AddSystem(Phase::Update, [] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });

    // Anim: animators step after tweens, so parameters set in any Update count this frame.
    Application::AddSystem(Phase::Update, [] { Animator::UpdateAll(); });

    // Physics: bodies move and triggers report once per fixed step, after components' FixedUpdate.
    Application::AddSystem(Phase::FixedUpdate, [] { Physics::Step(Time::fixedDeltaTime()); });

    // Input: fingers, keys, lane keys, mouse, wheel and text, applied first thing each frame.
    Input::Install();

    // UI: canvases laid out, pointer and keyboard events after input, drawn at the UI order.
    UiSystem::Install();
}

void ShutdownEngineModules() {
    // UI.
    UiSystem::Shutdown();
    // Input.
    Input::Shutdown();
    // Services: drop the stand-ins (their overlay textures go before the renderer).
    Services::Shutdown();
    Web::Shutdown();
    Prefs::Close();  // after the objects, so what they write on the way out is kept
    // Audio
    BackgroundMusic::Reset();
    Mixer::Shutdown();
    // Tween: nothing outlives the app, and no callback runs on the way out.
    Tweens::Clear();
    // Physics: no trigger pair or changed gravity carries into the next run.
    Physics::Reset();
    // Anim: the next run starts from the default sprite resolver.
    SpriteResolver::Set(nullptr);
    RenderSystem::Reset();
    WorldRenderer::Reset();
    SortingLayers::Reset();
    Resources::ClearCache();
    Graphics::Shutdown();
}

}  // namespace engine
