// One whole frame of a busy world: every object has a SpriteRenderer and an Animator; the
// loop runs the update passes and submits the world pass to the null backend.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/sprite_resolver.h"
#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_renderer.h"

namespace {

using namespace engine;

struct WorldFrameScene {
    Camera* camera = nullptr;
    std::vector<Object*> objects;
    std::vector<SpriteRenderer*> renderers;
    std::vector<Animator*> animators;
};

// Four frames at 12 fps, looping, with a trigger that jumps to a second state:
// a small stand-in for a singing character.
std::shared_ptr<const AnimatorController> BenchController() {
    std::string error;
    auto c = AnimatorController::Parse(R"({
      "parameters": [{"name": "sing", "type": "trigger"}],
      "states": [
        {"name": "idle", "clip": {"frames": ["f0", "f1", "f2", "f3"], "fps": 12, "loop": true}},
        {"name": "sing", "clip": {"frames": ["f3", "f2"], "fps": 12}}
      ],
      "transitions": [
        {"from": "idle", "to": "sing", "conditions": [{"parameter": "sing", "mode": "if"}]},
        {"from": "sing", "to": "idle", "hasExitTime": true, "exitTime": 1}
      ]})", &error);
    return c;
}

// The scene the benchmark measures: a portrait camera and `count` sprites from
// one sheet spread over the view, on a few sorting orders. Add further
// components per object here so the figure stays comparable.
WorldFrameScene BuildWorldFrameScene(int count) {
    WorldFrameScene scene;
    AwakeBatch batch;
    Object* cam = Object::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetLocalPosition({0, 0, -10});
    scene.camera = cam->AddComponent<Camera>();
    scene.camera->orthographicSize = 4.8f;

    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 40, 255));
    TexturePtr sheet = Texture::FromSurface(s, "sheet");
    std::vector<SpritePtr> frames;
    for (int i = 0; i < 4; ++i) {
        auto f = std::make_shared<Sprite>();
        f->texture = sheet;
        f->rect = {static_cast<float>(i % 2) * 32, static_cast<float>(i / 2) * 32, 32, 32};
        frames.push_back(f);
    }
    SpriteResolver::Set([frames](std::string_view ref) -> SpritePtr {
        return ref.size() == 2 && ref[0] == 'f' ? frames[static_cast<size_t>(ref[1] - '0') % frames.size()] : nullptr;
    });
    auto controller = BenchController();
    const int columns = 50;
    for (int i = 0; i < count; ++i) {
        Object* o = Object::Create("Sprite");
        o->transform().SetLocalPosition(
            {-2.6f + 5.2f * static_cast<float>(i % columns) / columns,
             -4.6f + 9.2f * static_cast<float>(i / columns) / (count / columns + 1), 0});
        auto* r = o->AddComponent<SpriteRenderer>(frames[static_cast<size_t>(i) % frames.size()]);
        r->sortingOrder = i % 3;
        auto* a = o->AddComponent<Animator>();
        a->SetController(controller);
        if (i % 7 == 0) a->SetTrigger("sing");
        scene.animators.push_back(a);
        scene.objects.push_back(o);
        scene.renderers.push_back(r);
    }
    return scene;
}

void BM_WorldFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string dir = (std::filesystem::temp_directory_path() / "beatduel-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temp folder");
        return;
    }
    AppConfig config;
    config.headless = true;
    config.dataDir = dir;
    Application::ResetForTests();
    if (!Application::Init(config)) {
        state.SkipWithError("the engine did not start");
        return;
    }
    const WorldFrameScene scene = BuildWorldFrameScene(static_cast<int>(state.range(0)));
    Application::RunFrame();  // wakes and sorts once
    for (auto _ : state) Application::RunFrame();
    state.counters["drawn"] = WorldRenderer::lastStats().drawn;
    state.counters["batches"] = WorldRenderer::lastStats().batches;
    state.counters["triangles"] = static_cast<double>(Graphics::triangles());
    Application::Shutdown();
    Application::ResetForTests();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

BENCHMARK(BM_WorldFrame)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
