#include "engine/anim/animator.h"
#include "engine/anim/sprite_resolver.h"
#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "engine/render/render_system.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"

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

    // Tween: every tween steps once a frame, after components' Update and tasks.
    Application::AddSystem(Phase::Update, [] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });

    // Anim: animators step after tweens, so parameters set in any Update count this frame.
    Application::AddSystem(Phase::Update, [] { Animator::UpdateAll(); });
}

void ShutdownEngineModules() {
    // Tween: nothing outlives the app, and no callback runs on the way out.
    Tweens::Clear();
    // Anim: the next run starts from the default sprite resolver.
    SpriteResolver::Set(nullptr);
    RenderSystem::Reset();
    Resources::ClearCache();
    Graphics::Shutdown();
}

}  // namespace engine
