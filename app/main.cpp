// beatduel: the game binary. A window where there is a display, else headless.
#include <cstdio>

#include "engine/app/application.h"
#include "engine/scene/scene_manager.h"
#include "scenes/scenes.h"

int main(int argc, char** argv) {
    engine::AppConfig config;
    std::string error;
    if (!engine::Application::ParseArgs(argc, argv, config, error)) {
        std::fprintf(stderr, "beatduel: %s\n", error.c_str());
        std::fprintf(stderr,
                     "usage: beatduel [--headless] [--frames N] [--screenshot FILE] [--data-dir DIR] "
                     "[--assets DIR] [--scene NAME]\n");
        return 2;
    }
    if (!engine::Application::Init(config)) return 1;
    scenes::RegisterAll();
    const std::string first = config.firstScene.empty() ? scenes::FirstScene() : config.firstScene;
    if (!engine::SceneManager::LoadSceneNow(first)) {
        engine::Application::Shutdown();
        return 1;
    }
    int code = engine::Application::Run();
    engine::Application::Shutdown();
    return code;
}
