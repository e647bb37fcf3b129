/*
 * Keeps a list of draw callbacks sorted by order and runs them between the start and end of each
 * frame.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <vector>

#include "engine/render/graphics.h"

namespace engine {

namespace {
struct Pass {
    int order;
    std::function<void()> draw;
};
struct RenderState {
    std::vector<Pass> passes;
    Color clear = Color::Black();
};
RenderState& R() {
    static RenderState r;
    return r;
}
}  // namespace

void RenderSystem::AddPass(int order, std::function<void()> draw) {
    auto& p = R().passes;
    // Finds the place after equal orders, so passes with the same order draw in the sequence they
    // were added.
    auto at = std::upper_bound(p.begin(), p.end(), order, [](int o, const Pass& x) { return o < x.order; });
    p.insert(at, {order, std::move(draw)});
}

void RenderSystem::SetClearColor(Color c) { R().clear = c; }
Color RenderSystem::clearColor() { return R().clear; }

void RenderSystem::RenderFrame() {
    // Only None skips the frame; under Null the passes still run and their draws are counted.
    if (Graphics::backend() == Graphics::Backend::None) return;
    Graphics::BeginFrame(R().clear);
    for (size_t i = 0; i < R().passes.size(); ++i) R().passes[i].draw();
    Graphics::EndFrame();
}

void RenderSystem::Reset() {
    R().passes.clear();
    R().clear = Color::Black();
}

}  // namespace engine
