// Per-frame cost of tweens and animators, the two things that step every frame
// for every note, character and bit of UI.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/sprite_resolver.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

// Gives the animators something to write to: Animator looks up an ISpriteTarget on its own object
// and hands it the sprite whenever the frame changes.
struct Target : Component, ISpriteTarget {
    void SetSprite(SpritePtr s) override { sprite = std::move(s); }
    SpritePtr GetSprite() const override { return sprite; }
    SpritePtr sprite;
};

void BM_TweensStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // Endless loops keep all n tweens alive however many iterations the benchmark library picks,
    // so each Update steps the same number.
    for (int i = 0; i < n; ++i)
        Tweens::To([] { return 0.0f; }, [](float v) { benchmark::DoNotOptimize(v); }, 1.0f, 1.0f)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    for (auto _ : state) Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * n);
    Tweens::Clear();
}
BENCHMARK(BM_TweensStep)->Arg(100)->Arg(1000)->Arg(10000);

void BM_ObjectTweensStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Object* o = Object::Create("o");
        // One leg lasts 0.5 s, which is 30 steps of 1/60 s, so a long run covers turnarounds as
        // well as plain steps.
        Tweens::LocalMove(o, {1, 2, 0}, 0.5f).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * n);
    // The tweens refer to the objects, so they go before the objects do.
    Tweens::Clear();
    World::Clear();
}
BENCHMARK(BM_ObjectTweensStep)->Arg(1000);

void BM_SequencesStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Sequence s = Tweens::NewSequence();
        // Four 0.25 s tweens, each followed by a callback, make a pass of 1 s. In 60 steps the
        // sequence crosses four tween ends and four callbacks, then loops.
        for (int k = 0; k < 4; ++k) s.Append(Tweens::Value(0, 1, 0.25f, [](float) {})).AppendCallback([] {});
        s.SetLoops(-1);
    }
    for (auto _ : state) Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * n);
    Tweens::Clear();
}
BENCHMARK(BM_SequencesStep)->Arg(1000);

void BM_AnimatorsAdvance(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // Any name resolves to a new sprite, so no image files are needed. This must be set before
    // SetController, which enters the default state and resolves its frames at once.
    SpriteResolver::Set([](std::string_view ref) {
        auto s = std::make_shared<Sprite>();
        s->name = std::string(ref);
        return SpritePtr(s);
    });
    std::string error;
    auto controller = AnimatorController::Parse(R"({
      "parameters": [{"name": "sing", "type": "trigger"}],
      "states": [
        {"name": "idle", "clip": {"frames": ["a", "b", "c", "d", "e", "f"], "fps": 24, "loop": true}},
        {"name": "sing", "clip": {"frames": ["s", "t", "u"], "fps": 24}}
      ],
      "transitions": [
        {"from": "idle", "to": "sing", "conditions": [{"parameter": "sing", "mode": "if"}]},
        {"from": "sing", "to": "idle", "hasExitTime": true}
      ]})",
                                                &error);
    std::vector<Animator*> animators;
    for (int i = 0; i < n; ++i) {
        Object* o = Object::Create("c");
        // Added before SetController so that the first frame already finds its target.
        o->AddComponent<Target>();
        auto* a = o->AddComponent<Animator>();
        a->SetController(controller);
        animators.push_back(a);
    }
    int frame = 0;
    for (auto _ : state) {
        // Twice per simulated second all animators get the trigger in the same frame. The sing
        // clip has 3 frames at 24 fps, 0.125 s or about 8 steps, so most steps are spent in idle.
        if (++frame % 30 == 0)
            for (Animator* a : animators) a->SetTrigger("sing");
        for (Animator* a : animators) a->Advance(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * n);
    World::Clear();
    // The resolver is global, so it is cleared rather than left for whatever runs next.
    SpriteResolver::Set(nullptr);
}
BENCHMARK(BM_AnimatorsAdvance)->Arg(100);

}  // namespace
