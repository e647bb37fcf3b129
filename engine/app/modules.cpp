#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/render_system.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"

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
    RenderSystem::Reset();
    Resources::ClearCache();
    Graphics::Shutdown();
}

}  // namespace engine
