// Cost of the physics a 3D mode leans on each frame: finger rays and landing
// spheres against a track of box colliders, and the fixed step with a few
// triggers and a falling body among them.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/physics/physics.h"

using namespace engine;

namespace {

constexpr int kTrackLayer = 8;
constexpr int kGroundLayer = 9;

// n boxes in five lanes, one every 4 units of depth, and a long ground box under them.
void MakeTrack(int n) {
    for (int i = 0; i < n; ++i) {
        Object* o = Object::Create("Tile");
        o->layer = kTrackLayer;
        o->transform().SetLocalPosition({static_cast<float>(i % 5 - 2) * 2, 0, static_cast<float>(i) * 4});
        o->AddComponent<BoxCollider>()->size = {2, 0.5f, 2};
    }
    Object* ground = Object::Create("Ground");
    ground->layer = kGroundLayer;
    ground->transform().SetLocalPosition({0, -1, static_cast<float>(n) * 2});
    ground->AddComponent<BoxCollider>()->size = {40, 1, static_cast<float>(n) * 4 + 100};
}

void BM_RayCastsAgainstTheTrack(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    MakeTrack(n);
    RaycastHit hit;
    int i = 0;
    for (auto _ : state) {
        const float x = static_cast<float>(i++ % 11 - 5);
        const Ray ray{{x, 6, -8}, Vec3{0, -0.5f, 0.86f}};
        benchmark::DoNotOptimize(Physics::Raycast(ray, hit, 100, Physics::LayerBit(kGroundLayer)));
        benchmark::DoNotOptimize(Physics::Raycast(ray, hit, 100));
    }
    state.SetItemsProcessed(state.iterations() * 2);
    World::Clear();
}
BENCHMARK(BM_RayCastsAgainstTheTrack)->Arg(8)->Arg(500);

void BM_LandingSphere(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    MakeTrack(n);
    int i = 0;
    for (auto _ : state) {
        const float z = static_cast<float>(i++ % n) * 4;
        benchmark::DoNotOptimize(Physics::OverlapSphere({0, 0.5f, z}, 0.5f, Physics::LayerBit(kTrackLayer)));
    }
    World::Clear();
}
BENCHMARK(BM_LandingSphere)->Arg(8)->Arg(500);

void BM_FixedStepWithTriggers(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    MakeTrack(n);
    for (int i = 0; i < 8; ++i) {
        Object* gate = Object::Create("Gate");
        gate->transform().SetLocalPosition({0, 1, static_cast<float>(i) * 10});
        gate->AddComponent<SphereCollider>()->isTrigger = true;
    }
    Object* ball = Object::Create("Ball");
    ball->AddComponent<SphereCollider>();
    auto* body = ball->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->SetVelocity({0, 0, 15});
    int steps = 0;
    for (auto _ : state) {
        Physics::Step(0.02f);
        if (++steps == 300) {  // back to the start of the track
            steps = 0;
            ball->transform().SetPosition({0, 1, 0});
        }
    }
    World::Clear();
    Physics::Reset();
}
BENCHMARK(BM_FixedStepWithTriggers)->Arg(8)->Arg(500);

}  // namespace
